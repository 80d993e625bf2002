# The FreeBSD build's tree as archives to unpack on a FreeBSD host, which
# the build writes into the build directory:
#
#   fastpix-hostcaps-<version>-<flavour>.tar.gz      the tree under the prefix
#   fastpix-hostcaps-dbg-<version>-<flavour>.tar.gz  the libraries' debug files
#
# <flavour> is freebsd-i386, or freebsd-lib32 for the 32-bit compatibility of
# an amd64 host. Both hold paths from the root (usr/local/...), as
# `tar -C / -xzf` unpacks them; the debug files lie where FreeBSD keeps them,
# usr/lib/debug/<path of the library>.debug. GNU tar writes them: members in
# name order, owner root and group wheel (0 and 0), directories and
# executables 0755 and other files 0644, every member dated by
# SourceDateEpoch.cmake, and gzip without a name or time, so that the same
# sources give the same bytes.
find_program(FASTPIX_HOSTCAPS_TAR NAMES gtar tar REQUIRED)
mark_as_advanced(FASTPIX_HOSTCAPS_TAR)
execute_process(COMMAND ${FASTPIX_HOSTCAPS_TAR} --version OUTPUT_VARIABLE tar_version ERROR_QUIET)
if(NOT tar_version MATCHES "GNU tar")
  message(FATAL_ERROR "The FreeBSD archives need GNU tar (Debian: tar; FreeBSD: gtar), "
    "not ${FASTPIX_HOSTCAPS_TAR}")
endif()

if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  set(flavour freebsd-lib32)
else()
  set(flavour freebsd-i386)
endif()
set(FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE
  ${PROJECT_BINARY_DIR}/fastpix-hostcaps-${PROJECT_VERSION}-${flavour}.tar.gz)
set(FASTPIX_HOSTCAPS_FREEBSD_DEBUG_ARCHIVE
  ${PROJECT_BINARY_DIR}/fastpix-hostcaps-dbg-${PROJECT_VERSION}-${flavour}.tar.gz)

get_property(libraries GLOBAL PROPERTY FASTPIX_HOSTCAPS_LIBRARIES)
add_custom_target(freebsd_archives ALL
  COMMAND ${CMAKE_COMMAND}
    -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSTAGE=${PROJECT_BINARY_DIR}/freebsd-archives
    -DPREFIX=${CMAKE_INSTALL_PREFIX} -DLIBDIR=${CMAKE_INSTALL_LIBDIR}
    -DARCHIVE=${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE} -DDEBUG_ARCHIVE=${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_ARCHIVE}
    -DTAR=${FASTPIX_HOSTCAPS_TAR} -DGZIP=${FASTPIX_HOSTCAPS_GZIP} -DOBJCOPY=${CMAKE_OBJCOPY}
    -DCHANGELOG=${FASTPIX_HOSTCAPS_CHANGELOG}
    -P ${CMAKE_CURRENT_LIST_DIR}/MakeFreeBSDArchives.cmake
  BYPRODUCTS ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE} ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_ARCHIVE}
  COMMENT "Writing the FreeBSD archives"
  VERBATIM)
foreach(library IN LISTS libraries)
  add_dependencies(freebsd_archives ${library} manual_${library}.3)
endforeach()
