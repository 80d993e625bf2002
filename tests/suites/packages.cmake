# Makes the Debian packages from this build and judges them: lintian must
# report no error and no warning, and check_packages.sh checks the split.
# On amd64 the i386 packages are made too, and both are installed side by
# side into a scratch dpkg root, as on an amd64 host that runs 32-bit
# clients.
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-packages)
add_test(NAME deb.cpack
  COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake
    -DOUTPUT=${package_dir} -P ${CMAKE_CURRENT_SOURCE_DIR}/make_packages.cmake)
set_tests_properties(deb.cpack PROPERTIES FIXTURES_SETUP debian_packages)

set(packages)
foreach(library fastpix hostcaps)
  foreach(package lib${library}0 lib${library}-dev)
    list(APPEND packages ${package_dir}/${package}_${debian_version}_${CPACK_DEBIAN_PACKAGE_ARCHITECTURE}.deb)
  endforeach()
endforeach()
add_tool_test(deb.lintian TOOLS LINTIAN
  COMMAND ${LINTIAN} --fail-on error,warning ${packages})
add_tool_test(deb.contents TOOLS READELF DPKG_DEB
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_packages.sh ${package_dir}
    ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} ${CMAKE_LIBRARY_ARCHITECTURE} ${PROJECT_VERSION}
    ${debian_version} $<LOWER_CASE:$<CONFIG>> ${CMAKE_CURRENT_SOURCE_DIR}/fastpix.exports ${CMAKE_CURRENT_SOURCE_DIR}/hostcaps.exports)
set_tests_properties(deb.lintian deb.contents PROPERTIES FIXTURES_REQUIRED debian_packages)

if(NOT CPACK_DEBIAN_PACKAGE_ARCHITECTURE STREQUAL "amd64")
  return()
endif()

# The i386 packages of the same sources, made by a build of their own.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_FLAGS -m32)
set(CMAKE_REQUIRED_LINK_OPTIONS -m32)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("#include <string.h>\nint main() { return (int)strlen(\"\"); }" builds_for_i386)
unset(CMAKE_REQUIRED_FLAGS)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
if(NOT builds_for_i386)
  add_skipped_test(deb.coinstall "needs a compiler for i386: install the Debian package g++-multilib")
  return()
endif()

set(i386_build ${CMAKE_CURRENT_BINARY_DIR}/i386-packages-build)
set(i386_package_dir ${CMAKE_CURRENT_BINARY_DIR}/i386-debian-packages)
add_test(NAME deb.i386_fresh COMMAND ${CMAKE_COMMAND} -E rm -rf ${i386_build})
set_tests_properties(deb.i386_fresh PROPERTIES FIXTURES_SETUP i386_fresh)
add_test(NAME deb.i386_packages
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${PROJECT_SOURCE_DIR} ${i386_build}
    ${build_with_this_generator}
    --build-options
      -DCMAKE_TOOLCHAIN_FILE=${PROJECT_SOURCE_DIR}/cmake/i386-linux.cmake
      -DCMAKE_BUILD_TYPE=$<CONFIG>
      -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
      -DFASTPIX_HOSTCAPS_DEBIAN_PACKAGES=ON
      -DBUILD_TESTING=OFF
    --test-command ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
      -DCONFIG=${i386_build}/CPackConfig.cmake -DOUTPUT=${i386_package_dir}
      -P ${CMAKE_CURRENT_SOURCE_DIR}/make_packages.cmake)
set_tests_properties(deb.i386_packages PROPERTIES
  FIXTURES_REQUIRED i386_fresh FIXTURES_SETUP i386_debian_packages)

add_tool_test(deb.coinstall TOOLS DPKG DPKG_DEB READELF
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_coinstall.sh ${CMAKE_CURRENT_BINARY_DIR}/coinstall-root
    ${package_dir} ${i386_package_dir})
set_tests_properties(deb.coinstall PROPERTIES FIXTURES_REQUIRED "debian_packages;i386_debian_packages")
