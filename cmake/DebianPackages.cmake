# Debian packages, made by `cpack -G DEB` from a build configured with
# DEBIAN_PACKAGES=ON and the prefix /usr (the `package` presets). Each library
# gets a runtime package named after its soname, lib<name>0, lib<name>-dev,
# and lib<name>0-dbgsym with the runtime library's debug information. CPack
# lays out the files and writes the control files; DebianPostBuild.cmake then
# finishes each package as debhelper would.
find_program(FASTPIX_HOSTCAPS_DPKG_DEB dpkg-deb REQUIRED)
mark_as_advanced(FASTPIX_HOSTCAPS_DPKG_DEB)

set(debian_arch ${FASTPIX_HOSTCAPS_PLATFORM_DEBIAN_ARCH})
set(debian_release 1)
set(debian_version ${PROJECT_VERSION}-${debian_release})
# The C library each runtime package needs, as dpkg-shlibdeps computes it:
# the newest version node among its imports (libfastpix imports memcpy),
# or, for a library that imports nothing, the C library's oldest.
string(REPLACE "GLIBC_" "" memcpy_libc_version ${FASTPIX_HOSTCAPS_PLATFORM_MEMCPY_VERSION})
string(REPLACE "GLIBC_" "" first_libc_version ${FASTPIX_HOSTCAPS_PLATFORM_FIRST_VERSION})
set(fastpix_depends "libc6 (>= ${memcpy_libc_version})")
set(hostcaps_depends "libc6 (>= ${first_libc_version})")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME fastpix-hostcaps)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${debian_release})
set(CPACK_DEBIAN_PACKAGE_SOURCE fastpix-hostcaps)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${FASTPIX_HOSTCAPS_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${debian_arch})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# Installed with DESTDIR, so that the install rules see the prefix the
# packages install into (/usr), not CPack's staging directory.
set(CPACK_SET_DESTDIR ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Each package's description carries its own synopsis line.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
# Stripping, the debug packages, Multi-Arch: same (which CPack 3.25 cannot
# write), modes and timestamps: see DebianPostBuild.cmake.
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/DebianPostBuild.cmake)
set(CPACK_FASTPIX_HOSTCAPS_DPKG_DEB ${FASTPIX_HOSTCAPS_DPKG_DEB})
set(CPACK_FASTPIX_HOSTCAPS_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_FASTPIX_HOSTCAPS_READELF ${CMAKE_READELF})
set(CPACK_FASTPIX_HOSTCAPS_CHANGELOG ${FASTPIX_HOSTCAPS_CHANGELOG})
set(CPACK_FASTPIX_HOSTCAPS_MODULES ${PROJECT_SOURCE_DIR}/cmake)

# Compressed as Debian wants a changelog: maximally, without a timestamp.
set(debian_changelog ${PROJECT_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${debian_changelog}
  COMMAND ${FASTPIX_HOSTCAPS_GZIP} -9n -c ${FASTPIX_HOSTCAPS_CHANGELOG} > ${debian_changelog}
  DEPENDS ${FASTPIX_HOSTCAPS_CHANGELOG}
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${debian_changelog})

# A runtime package's control files are written here rather than generated
# by CPack, whose shlibs generation also adds maintainer scripts that call
# ldconfig: Debian wants the ldconfig trigger instead.
set(control_dir ${PROJECT_BINARY_DIR}/debian-control)

get_property(libraries GLOBAL PROPERTY FASTPIX_HOSTCAPS_LIBRARIES)
set(CPACK_COMPONENTS_ALL)
foreach(library IN LISTS libraries)
  string(TOUPPER ${library} upper)
  set(runtime lib${library}0)
  set(dev lib${library}-dev)
  list(APPEND CPACK_COMPONENTS_ALL ${library}_runtime ${library}_dev)

  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_NAME ${runtime})
  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_${upper}_RUNTIME_PACKAGE_DEPENDS ${${library}_depends})
  file(WRITE ${control_dir}/${runtime}/shlibs "lib${library} 0 ${runtime} (>= ${PROJECT_VERSION})\n")
  file(WRITE ${control_dir}/${runtime}/triggers "activate-noawait ldconfig\n")
  # The symbols file lists what the export list exports, each since this
  # version, sorted as dpkg-gensymbols writes them.
  read_export_map(${PROJECT_SOURCE_DIR}/${library}/${library}.map exports)
  list(TRANSFORM exports APPEND "@Base ${PROJECT_VERSION}")
  list(SORT exports)
  list(JOIN exports "\n " symbols)
  file(WRITE ${control_dir}/${runtime}/symbols
    "lib${library}.so.0 ${runtime} #MINVER#\n* Build-Depends-Package: ${dev}\n ${symbols}\n")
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

set(CPACK_COMPONENT_FASTPIX_RUNTIME_DESCRIPTION [[MMX image routines for clients of libfastpix.so.0
libfastpix.so.0 provides the MMX_ image routines that existing client
programs bind by name. All but one return at once, with no value or 0;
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
