# The client is told there is no MMX or SSE: 32-bit code must run without.
foreach(library IN LISTS libraries)
  add_tool_test(instructions.${library} TOOLS READELF OBJDUMP
    COMMAND sh ${scripts}/check_instructions.sh --library $<TARGET_FILE:${library}::${library}>)
endforeach()
