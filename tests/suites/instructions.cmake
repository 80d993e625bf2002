# The client is told there is no MMX or SSE: 32-bit code must run without.
foreach(library IN LISTS libraries)
  add_instructions_test(instructions.${library} $<TARGET_FILE:${library}::${library}>)
endforeach()
