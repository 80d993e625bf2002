# Debian packages, made by `cpack -G DEB` from a build configured with
# DEBIAN_PACKAGES=ON and the prefix /usr (the `package` presets). Each library
# gets a runtime package named after its soname, lib<name>0, and lib<name>-dev.
set(FASTPIX_HOSTCAPS_PACKAGE_MAINTAINER "fastpix-hostcaps maintainers <maintainers@example.org>"
  CACHE STRING "Maintainer field of the Debian packages")
find_program(FASTPIX_HOSTCAPS_DPKG_DEB dpkg-deb REQUIRED)
mark_as_advanced(FASTPIX_HOSTCAPS_DPKG_DEB)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(debian_arch amd64)
  # memcpy is imported as memcpy@GLIBC_2.14 on x86_64 ...
  set(libc_for_memcpy "libc6 (>= 2.14)")
else()
  set(debian_arch i386)
  # ... and as memcpy@GLIBC_2.0 on i386.
  set(libc_for_memcpy "libc6 (>= 2.0)")
endif()
set(debian_release 1)
set(debian_version ${PROJECT_VERSION}-${debian_release})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fastpix-hostcaps)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${debian_release})
set(CPACK_DEBIAN_PACKAGE_SOURCE fastpix-hostcaps)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FASTPIX_HOSTCAPS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Each package's description carries its own synopsis line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
# The i386 packages must install beside the amd64 ones, as 32-bit clients on
# amd64 hosts need: every package is Multi-Arch: same, a field CPack 3.25
# cannot write, so a step after CPack adds it.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianMultiArch.cmake)
set(CPACK_FASTPIX_HOSTCAPS_DPKG_DEB ${FASTPIX_HOSTCAPS_DPKG_DEB})

# Compressed as Debian wants a changelog: maximally, without a timestamp.
set(debian_changelog ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${FASTPIX_HOSTCAPS_GZIP} -9n -c ${PROJECT_SOURCE_DIR}/packaging/debian/changelog > ${debian_changelog}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/debian/changelog
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})

# A runtime package's control files are written here rather than generated
# by CPack, whose shlibs generation also adds maintainer scripts that call
# ldconfig: Debian wants the ldconfig trigger instead.
set(control_dir ${PROJECT_BINARY_DIR}/debian-control)

set(CPACK_COMPONENTS_ALL)
foreach(library fastpix hostcaps)
  string(TOUPPER ${library} upper)
  set(runtime lib${library}0)
  set(dev lib${library}-dev)
  list(APPEND CPACK_COMPONENTS_ALL ${library}_runtime ${library}_dev)

  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_NAME ${runtime})
  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_SECTION libs)
  file(WRITE ${control_dir}/${runtime}/shlibs "lib${library} 0 ${runtime} (>= ${PROJECT_VERSION})\n")
  file(WRITE ${control_dir}/${runtime}/triggers "activate-noawait ldconfig\n")
  # The symbols file lists what the export list exports, each since this version.
  read_export_map(${PROJECT_SOURCE_DIR}/${library}/${library}.map exports)
  set(symbols "lib${library}.so.0 ${runtime} #MINVER#\n* Build-Depends-Package: ${dev}\n")
  foreach(symbol IN LISTS exports)
    string(APPEND symbols " ${symbol}@Base ${PROJECT_VERSION}\n")
  endforeach()
  file(WRITE ${control_dir}/${runtime}/symbols "${symbols}")
  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_CONTROL_EXTRA
    ${control_dir}/${runtime}/shlibs ${control_dir}/${runtime}/symbols ${control_dir}/${runtime}/triggers)
  set(CPACK_DEBIAN_${upper}_DEV_PACKAGE_NAME ${dev})
  set(CPACK_DEBIAN_${upper}_DEV_PACKAGE_SECTION libdevel)
  set(CPACK_DEBIAN_${upper}_DEV_PACKAGE_DEPENDS "${runtime} (= ${debian_version})")

  foreach(kind runtime dev)
    set(package ${${kind}})
    install(FILES packaging/debian/copyright ${debian_changelog}
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${package}
      COMPONENT ${library}_${kind})
    # These packages are built upstream, not uploaded to Debian, so their
    # first changelog entry has no ITP bug to close.
    file(WRITE ${control_dir}/${package}/lintian-overrides
      "# Built upstream, not uploaded to Debian: there is no ITP bug to close.\n"
      "${package}: initial-upload-closes-no-bugs\n")
    install(FILES ${control_dir}/${package}/lintian-overrides
      DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME ${package}
      COMPONENT ${library}_${kind})
  endforeach()
endforeach()

set(CPACK_DEBIAN_FASTPIX_RUNTIME_PACKAGE_DEPENDS ${libc_for_memcpy})
set(CPACK_DEBIAN_HOSTCAPS_RUNTIME_PACKAGE_DEPENDS libc6)
set(CPACK_COMPONENT_FASTPIX_RUNTIME_DESCRIPTION [[MMX image routines for clients of libfastpix.so.0
libfastpix.so.0 provides the sixteen MMX_ image routines that existing client
programs bind by name. Fifteen of them return at once, with no value or 0;
MMX_ind_setup_table copies the client's 262,144-byte index table into the
library's private storage.
.
It pairs with libhostcaps0, which tells the client that MMX is absent.]])
set(CPACK_COMPONENT_FASTPIX_DEV_DESCRIPTION [[MMX image routines for clients of libfastpix.so.0 - development files
The header fastpix/fastpix.h, the development link, and the CMake package
(fastpix::fastpix) and pkg-config file (fastpix) for building programs
against libfastpix.so.0.]])
set(CPACK_COMPONENT_HOSTCAPS_RUNTIME_DESCRIPTION [[fixed processor answers for clients of libhostcaps.so.0
libhostcaps.so.0 answers a client's processor questions with fixed values,
without examining the processor: GetCPUName gives the class 386, and Get_MMX
and Get_XMM report MMX and SSE absent.]])
set(CPACK_COMPONENT_HOSTCAPS_DEV_DESCRIPTION [[fixed processor answers for clients of libhostcaps.so.0 - development files
The header hostcaps/hostcaps.h, the development link, and the CMake package
(hostcaps::hostcaps) and pkg-config file (hostcaps) for building programs
against libhostcaps.so.0.]])

include(CPack)
