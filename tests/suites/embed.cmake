# A parent project adds this one with add_subdirectory, links both libraries
# by their ALIAS names and runs its program; it finds nothing else of ours
# in its build. It is built like the install tests' programs, C++ settings
# added.
set(parent_build ${CMAKE_CURRENT_BINARY_DIR}/embed-parent)
add_test(NAME embed.fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${parent_build})
set_tests_properties(embed.fresh PROPERTIES FIXTURES_SETUP embed_fresh)
add_test(NAME embed.add_subdirectory
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${projects}/parent ${parent_build}
    ${build_like_this_one} -DFASTPIX_HOSTCAPS_SOURCE_DIR=${PROJECT_SOURCE_DIR}
    "-DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}" "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}"
    "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_SHARED_LINKER_FLAGS}"
    --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure)
set_tests_properties(embed.add_subdirectory PROPERTIES FIXTURES_REQUIRED embed_fresh)
