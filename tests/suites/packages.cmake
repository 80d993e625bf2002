# Makes the Debian packages from this build and judges them: lintian must
# report no error and no warning, check_packages.sh checks what they hold,
# the debug packages must serve a debugger, and dpkg's own tools must agree
# with what the packages declare. On amd64 the i386 packages are made too,
# and both are installed side by side into a scratch dpkg root, as on an
# amd64 host that runs 32-bit clients.
set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/debian-packages)
set(arch ${expected_debian_arch})
add_test(NAME deb.cpack
  COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DCONFIG=${PROJECT_BINARY_DIR}/CPackConfig.cmake
    -DOUTPUT=${package_dir} -P ${scripts}/make_packages.cmake)
set_tests_properties(deb.cpack PROPERTIES FIXTURES_SETUP debian_packages)

set(packages)
foreach(library IN LISTS libraries)
  foreach(package lib${library}0 lib${library}-dev lib${library}0-dbgsym)
    list(APPEND packages ${package_dir}/${package}_${debian_version}_${arch}.deb)
  endforeach()
endforeach()
add_tool_test(deb.lintian TOOLS LINTIAN
  COMMAND ${LINTIAN} --fail-on error,warning ${packages})
add_tool_test(deb.contents TOOLS READELF DPKG_DEB TAR PKG_CONFIG
  COMMAND sh ${scripts}/check_packages.sh --packages ${package_dir} --arch ${arch}
    --libdir ${expected_libdir} --pkgconfigdir ${expected_pkgconfigdir} --version ${PROJECT_VERSION}
    --debian-version ${debian_version} --build-type $<LOWER_CASE:$<CONFIG>>
    ${library_options} --expected ${expected} --install-list ${PROJECT_SOURCE_DIR}/packaging/install.files
    --package-list ${PROJECT_SOURCE_DIR}/packaging/debian/package.files --epoch ${changelog_epoch})
# With only a runtime package and its debug package, a debugger finds each
# routine in its source.
add_tool_test(deb.debug_info TOOLS DPKG_DEB EU_ADDR2LINE READELF
  COMMAND sh ${scripts}/check_debug_info.sh --packages ${package_dir} --arch ${arch}
    --debian-version ${debian_version} --libdir usr/${expected_libdir} --version ${PROJECT_VERSION} ${debug_probes})
# dpkg's own tools: the symbols files as dpkg-gensymbols writes them, the
# changelog's date as dpkg-parsechangelog reads it, which the packages are
# dated by, and the dependencies dpkg-shlibdeps computes, which it can only
# where dpkg has the C library of the packages' architecture (multiarch
# gives it for i386 on amd64).
set(dpkg_tools_options --packages ${package_dir} --arch ${arch} --debian-version ${debian_version}
  ${library_options} --changelog ${FASTPIX_HOSTCAPS_CHANGELOG} --epoch ${changelog_epoch})
add_tool_test(deb.dpkg_tools TOOLS DPKG_DEB DPKG_GENSYMBOLS DPKG_PARSECHANGELOG
  COMMAND sh ${scripts}/check_dpkg_tools.sh --check symbols ${dpkg_tools_options})
set(libc_status "")
if(DPKG)
  execute_process(COMMAND ${DPKG} -s libc6:${arch} OUTPUT_VARIABLE libc_status ERROR_QUIET)
endif()
list(APPEND package_checks deb.dpkg_tools)
if(libc_status MATCHES "Status: install ok installed")
  add_tool_test(deb.shlibdeps TOOLS DPKG_DEB DPKG_SHLIBDEPS
    COMMAND sh ${scripts}/check_dpkg_tools.sh --check depends ${dpkg_tools_options})
  list(APPEND package_checks deb.shlibdeps)
else()
  add_skipped_test(deb.shlibdeps "needs dpkg to know the C library of ${arch}: \
dpkg --add-architecture ${arch}, then install the Debian package libc6:${arch}")
endif()

# The same bytes whatever the umask of the user who makes them.
list(JOIN packages "," made)
foreach(umask 027 077)
  add_test(NAME deb.umask_${umask}
    COMMAND ${CMAKE_COMMAND} -DUMASK=${umask} -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/debian-packages-umask-${umask}
      -DFILES=${made} -P ${scripts}/same_under_umask.cmake --
      ${CMAKE_CPACK_COMMAND} -G DEB --config ${PROJECT_BINARY_DIR}/CPackConfig.cmake
        -B ${CMAKE_CURRENT_BINARY_DIR}/debian-packages-umask-${umask})
  list(APPEND package_checks deb.umask_${umask})
endforeach()
set_tests_properties(deb.lintian deb.contents deb.debug_info ${package_checks} PROPERTIES
  FIXTURES_REQUIRED debian_packages)

if(NOT FASTPIX_HOSTCAPS_PLATFORM_KEY STREQUAL "x86_64")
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
      -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCMAKE_INSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}
      -DFASTPIX_HOSTCAPS_DEBIAN_PACKAGES=ON
      -DBUILD_TESTING=OFF
    --test-command ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND}
      -DCONFIG=${i386_build}/CPackConfig.cmake -DOUTPUT=${i386_package_dir}
      -P ${scripts}/make_packages.cmake)
set_tests_properties(deb.i386_packages PROPERTIES
  FIXTURES_REQUIRED i386_fresh FIXTURES_SETUP i386_debian_packages)

# Where each architecture's libraries lie, as the tests expect them, and
# what readelf must say of them there.
platform_facts(amd64 KEY x86_64)
platform_facts(i386 KEY i386)
expected_row(amd64_layout install.layouts linux-usr-x86_64)
expected_row(i386_layout install.layouts linux-usr-i386)
list(GET amd64_layout 0 amd64_libdir)
list(GET i386_layout 0 i386_libdir)
list(GET i386_layout 2 i386_arch)
add_tool_test(deb.coinstall TOOLS DPKG DPKG_DEB READELF
  COMMAND sh ${scripts}/check_coinstall.sh --root ${CMAKE_CURRENT_BINARY_DIR}/coinstall-root
    --packages ${package_dir} --foreign-packages ${i386_package_dir} --foreign-arch ${i386_arch}
    ${library_options}
    --place "${amd64_libdir}|${amd64_CLASS}|${amd64_MACHINE}"
    --place "${i386_libdir}|${i386_CLASS}|${i386_MACHINE}")
set_tests_properties(deb.coinstall PROPERTIES FIXTURES_REQUIRED "debian_packages;i386_debian_packages")
