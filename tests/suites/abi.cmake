# The libraries' ABI, types and all, against the baselines in abi/, and
# eu-elflint over the built files.
#
# abi/<platform>/lib<name>.so.0.abi is the ABI as abidw writes it, types of
# parameters and results included, once for each platform, whatever the
# compiler. abi.<name> compares the build with it (abidiff), and fails on
# any change of a type, an added or removed routine too: another compiler,
# or another libabigail that reads the baseline's format, describes the same
# ABI, so an unchanged one passes under each. The baselines are written by
# the oldest libabigail that builds these libraries, Debian 12's, whose
# format every later release reads; abi/toolset names that toolset, the
# compiler and libabigail, and a build of that toolset also checks that
# each baseline is what it writes now (abi.<name>.baseline), so that a
# deliberate change carries no unrelated difference.
#
# After a deliberate change (a soname bump or an added routine, never to
# make a test pass), write them anew with sh abi/remake.sh and commit them
# with the change.
string(REGEX MATCH "^[0-9]+" compiler_major ${CMAKE_CXX_COMPILER_VERSION})
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(compiler gcc)
else()
  string(TOLOWER ${CMAKE_CXX_COMPILER_ID} compiler)
endif()
set(abigail_version unknown)
if(ABIDW)
  execute_process(COMMAND ${ABIDW} --version OUTPUT_VARIABLE abidw_says ERROR_QUIET)
  if(abidw_says MATCHES "([0-9]+\\.[0-9]+)")
    set(abigail_version ${CMAKE_MATCH_1})
  endif()
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/abi/toolset)
file(STRINGS ${PROJECT_SOURCE_DIR}/abi/toolset writer REGEX "^[a-z]")
set(abi_dir ${PROJECT_SOURCE_DIR}/abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY})
set(abidw_options --no-corpus-path --no-comp-dir-path --no-show-locs)
list(JOIN abidw_options " " abidw_option_words)

set(write_baselines)
foreach(library IN LISTS libraries)
  set(baseline ${abi_dir}/lib${library}.so.0.abi)
  set(file $<TARGET_FILE:${library}::${library}>)
  add_tool_test(abi.${library} TOOLS ABIDIFF COMMAND ${ABIDIFF} --no-show-locs ${baseline} ${file})
  if("${compiler}-${compiler_major}.abigail-${abigail_version}" STREQUAL writer)
    add_tool_test(abi.${library}.baseline TOOLS ABIDW
      COMMAND sh ${scripts}/check_baseline.sh --baseline ${baseline} --library ${file}
        --abidw-options "${abidw_option_words}")
  endif()
  list(APPEND write_baselines COMMAND ${ABIDW} ${abidw_options} --out-file ${baseline} ${file})
  add_tool_test(abi.${library}.elflint TOOLS EU_ELFLINT COMMAND ${EU_ELFLINT} --gnu-ld ${file})
endforeach()
add_custom_target(abi-baselines
  COMMAND ${CMAKE_COMMAND} -E make_directory ${abi_dir}
  ${write_baselines}
  DEPENDS ${libraries}
  COMMENT "Writing the ABI baselines in abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY}"
  VERBATIM)
