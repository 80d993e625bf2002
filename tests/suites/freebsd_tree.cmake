# Installs the FreeBSD build staged under a scratch directory (DESTDIR), as
# a FreeBSD package is made, and checks the tree against the file list: the
# plain tree of an i386 host, or the lib32 tree of an amd64 host with the
# file that adds its directory to the 32-bit loader's hints.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/freebsd-stage)
add_test(NAME freebsd_tree.stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_INSTALL_PREFIX}
    -DWORK_DIR=${stage} -DSTAGE=${stage} -DUMASK=022 -P ${scripts}/stage_install.cmake)
set_tests_properties(freebsd_tree.stage PROPERTIES FIXTURES_SETUP freebsd_stage)

set(tree_list_options --list ${expected}/install.files ${tree_parts}
  ${library_options} --expected ${expected} --set LIBDIR=${expected_libdir}
  --set PKGCONFIGDIR=${expected_pkgconfigdir} --set VERSION=${PROJECT_VERSION}
  --set BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  list(APPEND tree_list_options
    --content "libdata/ldconfig32/fastpix-hostcaps ${CMAKE_INSTALL_PREFIX}/${expected_libdir}")
  set(tree_test freebsd_tree.lib32_tree)
else()
  set(tree_test freebsd_tree.tree)
endif()
add_test(NAME ${tree_test}
  COMMAND sh ${scripts}/check_tree.sh --tree ${stage}${CMAKE_INSTALL_PREFIX} ${tree_list_options})
add_tool_test(freebsd_tree.pc_files TOOLS PKG_CONFIG
  COMMAND sh ${scripts}/check_pc_files.sh --tree ${stage}${CMAKE_INSTALL_PREFIX} ${library_options})
set_tests_properties(${tree_test} freebsd_tree.pc_files PROPERTIES FIXTURES_REQUIRED freebsd_stage)
