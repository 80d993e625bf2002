# Installs the FreeBSD build staged under a scratch directory (DESTDIR), as
# a FreeBSD package is made, and checks the tree against the file list: the
# plain tree of an i386 host, or the lib32 tree of an amd64 host with the
# file that adds its directory to the 32-bit loader's hints.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/freebsd-stage)
add_test(NAME install.freebsd_stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_INSTALL_PREFIX}
    -DWORK_DIR=${stage} -DSTAGE=${stage} -P ${scripts}/stage_install.cmake)
set_tests_properties(install.freebsd_stage PROPERTIES FIXTURES_SETUP freebsd_stage)

set(freebsd_tree_options --list ${PROJECT_SOURCE_DIR}/packaging/install.files --part runtime --part dev
  ${library_options} --expected ${expected} --set LIBDIR=${CMAKE_INSTALL_LIBDIR}
  --set PKGCONFIGDIR=${FASTPIX_HOSTCAPS_PKGCONFIGDIR} --set VERSION=${PROJECT_VERSION}
  --set BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  list(APPEND freebsd_tree_options --part lib32
    --content "libdata/ldconfig32/fastpix-hostcaps ${CMAKE_INSTALL_PREFIX}/lib32")
  set(tree_test install.freebsd_lib32_tree)
else()
  set(tree_test install.freebsd_tree)
endif()
add_tool_test(${tree_test} TOOLS PKG_CONFIG
  COMMAND sh ${scripts}/check_tree.sh --tree ${stage}${CMAKE_INSTALL_PREFIX} ${freebsd_tree_options})
set_tests_properties(${tree_test} PROPERTIES FIXTURES_REQUIRED freebsd_stage)

if(NOT FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE)
  return()
endif()
# The archives the build writes (cmake/FreeBSDArchives.cmake): the tree is
# exactly its list under the prefix, the debug archive exactly the
# libraries' debug files; every member in name order, owned by root:wheel
# (0:0), 0755 or 0644, dated alike. With only the two, a debugger finds each
# routine in its source.
string(REGEX REPLACE "^/" "" relative_prefix ${CMAKE_INSTALL_PREFIX})
set(archive_options --group wheel --epoch ${changelog_epoch})
add_tool_test(archive.tree TOOLS TAR PKG_CONFIG
  COMMAND sh ${scripts}/check_tree.sh --archive ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE} --under ${relative_prefix}
    ${freebsd_tree_options} ${archive_options})
add_tool_test(archive.debug_files TOOLS TAR
  COMMAND sh ${scripts}/check_tree.sh --archive ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_ARCHIVE}
    --list ${PROJECT_SOURCE_DIR}/packaging/freebsd/debug.files --part debug ${archive_options}
    ${library_options} --expected ${expected} --set PREFIX=${relative_prefix} --set LIBDIR=${CMAKE_INSTALL_LIBDIR}
    --set VERSION=${PROJECT_VERSION})
add_tool_test(archive.debug_info TOOLS TAR EU_ADDR2LINE READELF
  COMMAND sh ${scripts}/check_debug_info.sh --archive ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE}
    --debug-archive ${FASTPIX_HOSTCAPS_FREEBSD_DEBUG_ARCHIVE} --libdir ${relative_prefix}/${CMAKE_INSTALL_LIBDIR}
    --version ${PROJECT_VERSION} ${debug_probes})
