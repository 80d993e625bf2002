# The libraries' ABI, types and all, against the baselines in abi/<arch>/,
# and eu-elflint over the built files.
#
# After a deliberate change (a soname bump or an added routine, never to make
# a test pass), regenerate the baselines with
#   cmake --build <build dir> --target abi-baselines
# and commit the result with the change. They are written from a build by
# GCC 12 (Debian 12's, as CI has it); abi.<name>.baseline fails, naming the
# file, when the committed one is not what such a build would write now.
# Another compiler describes the same ABI in other words: its build only
# compares.
set(baseline_compiler GNU 12)
list(GET baseline_compiler 0 baseline_compiler_id)
list(GET baseline_compiler 1 baseline_compiler_major)
string(REGEX MATCH "^[0-9]+" compiler_major ${CMAKE_CXX_COMPILER_VERSION})
if(CMAKE_CXX_COMPILER_ID STREQUAL baseline_compiler_id AND compiler_major EQUAL baseline_compiler_major)
  set(writes_baselines TRUE)
else()
  set(writes_baselines FALSE)
  message(STATUS "The ABI baselines are written by ${baseline_compiler_id} ${baseline_compiler_major}: "
    "this ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION} build only compares with them")
endif()
set(abi_dir ${PROJECT_SOURCE_DIR}/abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY})
set(abidw_options --no-corpus-path --no-comp-dir-path --no-show-locs)
list(JOIN abidw_options " " abidw_option_words)

set(write_baselines)
foreach(library IN LISTS libraries)
  set(baseline ${abi_dir}/lib${library}.so.0.abi)
  set(file $<TARGET_FILE:${library}::${library}>)
  add_tool_test(abi.${library} TOOLS ABIDIFF COMMAND ${ABIDIFF} --no-show-locs ${baseline} ${file})
  if(writes_baselines)
    add_tool_test(abi.${library}.baseline TOOLS ABIDW
      COMMAND sh ${scripts}/check_baseline.sh --baseline ${baseline} --library ${file}
        --abidw-options "${abidw_option_words}")
  endif()
  list(APPEND write_baselines COMMAND ${ABIDW} ${abidw_options} --out-file ${baseline} ${file})
  add_tool_test(elflint.${library} TOOLS EU_ELFLINT COMMAND ${EU_ELFLINT} --gnu-ld ${file})
endforeach()
add_custom_target(abi-baselines
  COMMAND ${CMAKE_COMMAND} -E make_directory ${abi_dir}
  ${write_baselines}
  DEPENDS ${libraries}
  COMMENT "Writing the ABI baselines in abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY}"
  VERBATIM)
