# Installs the FreeBSD build staged under a scratch directory (DESTDIR), as
# a FreeBSD package is made, and checks the tree against the list that such
# a package would carry: the plain tree of an i386 host, or the lib32 tree
# of an amd64 host.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/freebsd-stage)
set(staged_prefix ${stage}${CMAKE_INSTALL_PREFIX})

add_test(NAME install.freebsd_stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_INSTALL_PREFIX}
    -DWORK_DIR=${stage} -DSTAGE=${stage} -P ${CMAKE_CURRENT_SOURCE_DIR}/stage_install.cmake)
set_tests_properties(install.freebsd_stage PROPERTIES FIXTURES_SETUP freebsd_stage)

set(tree_check sh ${CMAKE_CURRENT_SOURCE_DIR}/check_tree.sh ${staged_prefix})
set(tree_values VERSION=${PROJECT_VERSION} BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  add_tool_test(install.freebsd_lib32_tree TOOLS PKG_CONFIG
    COMMAND ${tree_check} ${PROJECT_SOURCE_DIR}/packaging/freebsd/lib32.files ${tree_values}
      --content libdata/ldconfig32/fastpix-hostcaps ${CMAKE_INSTALL_PREFIX}/lib32)
  set(tree_test install.freebsd_lib32_tree)
else()
  add_tool_test(install.freebsd_tree TOOLS PKG_CONFIG
    COMMAND ${tree_check} ${PROJECT_SOURCE_DIR}/packaging/freebsd/i386.files ${tree_values})
  set(tree_test install.freebsd_tree)
endif()
set_tests_properties(${tree_test} PROPERTIES FIXTURES_REQUIRED freebsd_stage)
