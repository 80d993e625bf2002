# The libraries' ABI, types and all, against the baselines in abi/<arch>/,
# and eu-elflint over the built files.
#
# After a deliberate change (a soname bump or an added routine, never to make
# a test pass), regenerate the baselines with
#   cmake --build <build dir> --target abi-baselines
# and commit the result with the change.
#
# A baseline is the ABI in the words of the toolset that wrote it: another
# compiler describes the same types in other DWARF, and each libabigail
# release writes its own format (2.2, Debian 12's, without hashes; 2.6,
# Debian 13's, with them). So each toolset that builds the libraries, the
# compiler's major version and libabigail's, has baselines of its own in
# abi/<platform>/<compiler>-<major>.abigail-<version>/. abi.<name> compares
# the build with its toolset's baseline, and abi.<name>.baseline fails,
# naming the file, when that baseline is not what the build writes now. A
# toolset without baselines has both tests skipped, which fails under CI.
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
set(toolset ${compiler}-${compiler_major}.abigail-${abigail_version})
set(abi_dir ${PROJECT_SOURCE_DIR}/abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY}/${toolset})
set(abidw_options --no-corpus-path --no-comp-dir-path --no-show-locs)
list(JOIN abidw_options " " abidw_option_words)

set(write_baselines)
foreach(library IN LISTS libraries)
  set(baseline ${abi_dir}/lib${library}.so.0.abi)
  set(file $<TARGET_FILE:${library}::${library}>)
  if(NOT ABIDW OR EXISTS ${baseline})
    add_tool_test(abi.${library} TOOLS ABIDIFF COMMAND ${ABIDIFF} --no-show-locs ${baseline} ${file})
    add_tool_test(abi.${library}.baseline TOOLS ABIDW
      COMMAND sh ${scripts}/check_baseline.sh --baseline ${baseline} --library ${file}
        --abidw-options "${abidw_option_words}")
  else()
    set(reason "needs abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY}/${toolset}/lib${library}.so.0.abi, \
the baseline of this compiler and libabigail: check the ABI against another toolset's baseline, \
then write it with abi/remake.sh")
    add_skipped_test(abi.${library} "${reason}")
    add_skipped_test(abi.${library}.baseline "${reason}")
  endif()
  # The same ABI as each other toolset's whose format this libabigail reads.
  file(GLOB others LIST_DIRECTORIES true RELATIVE ${abi_dir}/..
    ${abi_dir}/../*.abigail-${abigail_version})
  list(REMOVE_ITEM others ${toolset})
  foreach(other IN LISTS others)
    set(other_baseline ${abi_dir}/../${other}/lib${library}.so.0.abi)
    if(EXISTS ${other_baseline})
      add_tool_test(abi.${library}.as.${other} TOOLS ABIDIFF
        COMMAND ${ABIDIFF} --no-show-locs ${other_baseline} ${file})
    endif()
  endforeach()
  list(APPEND write_baselines COMMAND ${ABIDW} ${abidw_options} --out-file ${baseline} ${file})
  add_tool_test(elflint.${library} TOOLS EU_ELFLINT COMMAND ${EU_ELFLINT} --gnu-ld ${file})
endforeach()
add_custom_target(abi-baselines
  COMMAND ${CMAKE_COMMAND} -E make_directory ${abi_dir}
  ${write_baselines}
  DEPENDS ${libraries}
  COMMENT "Writing the ABI baselines in abi/${FASTPIX_HOSTCAPS_PLATFORM_KEY}/${toolset}"
  VERBATIM)
