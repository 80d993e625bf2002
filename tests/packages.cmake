# Makes the Debian packages from this build and judges them: lintian must
# report no error and no warning, and check_packages.sh checks the split.
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-packages)
add_test(NAME deb.cpack
  COMMAND sh -c "rm -rf \"$0\" && \"$1\" -G DEB --config \"$2\" -B \"$0\""
    ${package_dir} ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}/CPackConfig.cmake)
set_tests_properties(deb.cpack PROPERTIES FIXTURES_SETUP debian_packages)

add_tool_test(deb.lintian PROGRAMS lintian PACKAGE lintian
  COMMAND sh -c "lintian --fail-on error,warning \"$0\"/*.deb" ${package_dir})
# dpkg-deb is part of Debian's essential set; readelf may be missing.
add_tool_test(deb.contents PROGRAMS readelf PACKAGE binutils
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_packages.sh ${package_dir}
    ${CPACK_DEBIAN_PACKAGE_ARCHITECTURE} ${CMAKE_LIBRARY_ARCHITECTURE} ${PROJECT_VERSION})
set_tests_properties(deb.lintian deb.contents PROPERTIES FIXTURES_REQUIRED debian_packages)
