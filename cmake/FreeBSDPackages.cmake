# The FreeBSD build as packages that pkg(8) installs, checks and removes,
# written into the build directory by MakeFreeBSDPackages.cmake:
#
#   <name>-<version>.pkg      the tree under the prefix: libraries, headers,
#                             CMake and pkg-config files, manual pages
#   <debug name>-<version>.pkg  the libraries' debug files, where FreeBSD
#                             keeps them: /usr/lib/debug/<library>.debug
#
# The names are those FreeBSD gives the packages of its own base system: the
# plain name and -dbg for the host's own architecture (an i386 host), and
# -lib32 and -dbg-lib32 for the 32-bit compatibility of an amd64 host, which
# leaves the plain name to a package of amd64 libraries. Both flavours ship
# the same headers and manual pages under the prefix, so pkg installs one of
# them on a host, never both; no host needs both.
#
# All four packages have one origin, devel/fastpix-hostcaps, the port they
# would come from: FreeBSD tells a port's flavours apart by name and by the
# flavor annotation, not by origin, and a base system's -dbg package shares
# the origin of the package it serves.
#
# A package names the ABI of the hosts it installs on; pkg refuses it on a
# host of another major release. It is the major release the build is for:
# the toolchain file's (its default, or FASTPIX_HOSTCAPS_FREEBSD_RELEASE)
# when cross-building, the host's own when built on FreeBSD. The libraries'
# code is the same for all of them.
#
# Gives FASTPIX_HOSTCAPS_FREEBSD_PACKAGE and FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE,
# the two files; the target freebsd_packages that writes them; and what it
# runs, `cmake -DSETTINGS=<settings> -P <script>`:
# FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SETTINGS and
# FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SCRIPT.
function(add_freebsd_packages)
  # bsdtar, FreeBSD's tar, writes them.
  find_tools(BSDTAR REQUIRED)

  string(REGEX MATCH "^[0-9]+" major "${CMAKE_SYSTEM_VERSION}")
  if(NOT major MATCHES "^[1-9][0-9]*$")
    message(FATAL_ERROR "The FreeBSD major release is [${major}]: not a FreeBSD major release")
  endif()
  if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
    set(package_name fastpix-hostcaps-lib32)
    set(debug_package_name fastpix-hostcaps-dbg-lib32)
    set(abi FreeBSD:${major}:amd64)
    set(arch freebsd:${major}:x86:64)
    # pkg tags the libraries of the 32-bit compatibility apart from the host's.
    set(shlib_tag ":32")
    set(flavor lib32)
  else()
    set(package_name fastpix-hostcaps)
    set(debug_package_name fastpix-hostcaps-dbg)
    set(abi FreeBSD:${major}:i386)
    set(arch freebsd:${major}:x86:32)
    set(shlib_tag "")
    set(flavor "")
  endif()
  set(FASTPIX_HOSTCAPS_FREEBSD_PACKAGE ${PROJECT_BINARY_DIR}/${package_name}-${PROJECT_VERSION}.pkg)
  set(FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE ${PROJECT_BINARY_DIR}/${debug_package_name}-${PROJECT_VERSION}.pkg)
  set(FASTPIX_HOSTCAPS_FREEBSD_PACKAGE ${FASTPIX_HOSTCAPS_FREEBSD_PACKAGE} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE} PARENT_SCOPE)
  set(script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/MakeFreeBSDPackages.cmake)
  set(FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SCRIPT ${script} PARENT_SCOPE)
  set_property(GLOBAL APPEND PROPERTY FASTPIX_HOSTCAPS_MADE
    ${FASTPIX_HOSTCAPS_FREEBSD_PACKAGE} ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE})

  get_property(libraries GLOBAL PROPERTY FASTPIX_HOSTCAPS_LIBRARIES)
  set(shlibs_provided)
  foreach(library IN LISTS libraries)
    list(APPEND shlibs_provided lib${library}.so.0${shlib_tag})
  endforeach()
  # The maintainer as the ports name one: an address.
  string(REGEX REPLACE "^.*<(.*)>.*$" "\\1" maintainer "${FASTPIX_HOSTCAPS_PACKAGE_MAINTAINER}")

  set(settings ${PROJECT_BINARY_DIR}/freebsd-packages.cmake)
  set(FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SETTINGS ${settings} PARENT_SCOPE)
  file(CONFIGURE OUTPUT ${settings} @ONLY CONTENT [[
  set(BUILD_DIR [==[@PROJECT_BINARY_DIR@]==])
  set(STAGE [==[@PROJECT_BINARY_DIR@/freebsd-packages]==])
  set(PREFIX [==[@CMAKE_INSTALL_PREFIX@]==])
  set(LIBDIR [==[@CMAKE_INSTALL_LIBDIR@]==])
  set(BSDTAR [==[@BSDTAR@]==])
  set(OBJCOPY [==[@CMAKE_OBJCOPY@]==])
  set(CHANGELOG [==[@FASTPIX_HOSTCAPS_CHANGELOG@]==])
  set(PACKAGE [==[@FASTPIX_HOSTCAPS_FREEBSD_PACKAGE@]==])
  set(DEBUG_PACKAGE [==[@FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE@]==])
  set(NAME @package_name@)
  set(DEBUG_NAME @debug_package_name@)
  set(VERSION @PROJECT_VERSION@)
  set(ORIGIN devel/fastpix-hostcaps)
  set(COMMENT [==[@PROJECT_DESCRIPTION@]==])
  set(DESCRIPTION_FILE [==[@PROJECT_SOURCE_DIR@/packaging/freebsd/pkg-descr]==])
  set(MAINTAINER [==[@maintainer@]==])
  set(WWW [==[@PROJECT_HOMEPAGE_URL@]==])
  set(ABI @abi@)
  set(ARCH @arch@)
  set(OSVERSION @major@00000)
  set(FLAVOR "@flavor@")
  set(SHLIBS_PROVIDED "@shlibs_provided@")
  set(SHLIBS_REQUIRED @FASTPIX_HOSTCAPS_PLATFORM_LIBC@@shlib_tag@)
  ]])

  add_custom_target(freebsd_packages ALL
    COMMAND ${CMAKE_COMMAND} -DSETTINGS=${settings} -P ${script}
    BYPRODUCTS ${FASTPIX_HOSTCAPS_FREEBSD_PACKAGE} ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_PACKAGE}
    COMMENT "Writing the FreeBSD packages"
    VERBATIM)
  foreach(library IN LISTS libraries)
    get_target_property(page_target ${library} FASTPIX_HOSTCAPS_MANUAL_TARGET)
    add_dependencies(freebsd_packages ${library} ${page_target})
  endforeach()
endfunction()
add_freebsd_packages()
