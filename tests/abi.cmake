# The libraries' ABI, types and all, against the baselines in abi/<arch>/.
#
# After a deliberate change (a soname bump or an added routine, never to make
# this test pass), regenerate them with
#   cmake --build <build dir> --target abi-baselines
# and commit the result with the change.
if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(abi_arch x86_64)
else()
  set(abi_arch i386)
endif()
set(abi_dir ${PROJECT_SOURCE_DIR}/abi/${abi_arch})

set(write_baselines)
foreach(library fastpix hostcaps)
  set(baseline ${abi_dir}/lib${library}.so.0.abi)
  add_tool_test(abi.${library} TOOLS ABIDIFF
    COMMAND ${ABIDIFF} --no-show-locs ${baseline} $<TARGET_FILE:${library}::${library}>)
  list(APPEND write_baselines
    COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs
      --out-file ${baseline} $<TARGET_FILE:${library}::${library}>)
endforeach()
add_custom_target(abi-baselines
  COMMAND ${CMAKE_COMMAND} -E make_directory ${abi_dir}
  ${write_baselines}
  DEPENDS fastpix hostcaps
  COMMENT "Writing the ABI baselines in abi/${abi_arch}"
  VERBATIM)
