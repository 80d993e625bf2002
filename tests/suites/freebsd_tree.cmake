# Installs the FreeBSD build staged under a scratch directory (DESTDIR), as
# a FreeBSD package is made, and checks the tree against the file list: the
# plain tree of an i386 host, or the lib32 tree of an amd64 host with the
# file that adds its directory to the 32-bit loader's hints.
set(stage ${CMAKE_CURRENT_BINARY_DIR}/freebsd-stage)
add_test(NAME install.freebsd_stage
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${CMAKE_INSTALL_PREFIX}
    -DWORK_DIR=${stage} -DSTAGE=${stage} -DUMASK=022 -P ${scripts}/stage_install.cmake)
set_tests_properties(install.freebsd_stage PROPERTIES FIXTURES_SETUP freebsd_stage)

set(tree_list_options --list ${expected}/install.files ${tree_parts}
  ${library_options} --expected ${expected} --set LIBDIR=${expected_libdir}
  --set PKGCONFIGDIR=${expected_pkgconfigdir} --set VERSION=${PROJECT_VERSION}
  --set BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  list(APPEND tree_list_options
    --content "libdata/ldconfig32/fastpix-hostcaps ${CMAKE_INSTALL_PREFIX}/${expected_libdir}")
  set(tree_test install.freebsd_lib32_tree)
else()
  set(tree_test install.freebsd_tree)
endif()
add_test(NAME ${tree_test}
  COMMAND sh ${scripts}/check_tree.sh --tree ${stage}${CMAKE_INSTALL_PREFIX} ${tree_list_options})
add_tool_test(install.freebsd_pc_files TOOLS PKG_CONFIG
  COMMAND sh ${scripts}/check_pc_files.sh --tree ${stage}${CMAKE_INSTALL_PREFIX} ${library_options})
set_tests_properties(${tree_test} install.freebsd_pc_files PROPERTIES FIXTURES_REQUIRED freebsd_stage)

if(NOT FASTPIX_HOSTCAPS_FREEBSD_PACKAGE)
  return()
endif()
# The packages the build writes (cmake/FreeBSDPackages.cmake), as pkg reads
# them: the tree's package holds exactly the tree under the prefix, the
# debug package exactly the libraries' debug files; with only the two, a
# debugger finds each routine in its source.
set(shlibs)
foreach(library IN LISTS libraries)
  list(APPEND shlibs --shlib lib${library}.so.0${tree_package_TAG})
endforeach()
set(package_options --version ${PROJECT_VERSION} --epoch ${changelog_epoch} --cmake ${CMAKE_COMMAND})
add_tool_test(package.manifest TOOLS BSDTAR
  COMMAND sh ${scripts}/check_freebsd_package.sh ${package_options} --package ${tree_package_FILE}
    --name ${tree_package_NAME} --abi ${tree_package_ABI} --arch ${tree_package_ARCH}
    --prefix ${tree_package_PREFIX} ${shlibs} --ldconfig yes)
add_tool_test(package.debug_manifest TOOLS BSDTAR
  COMMAND sh ${scripts}/check_freebsd_package.sh ${package_options} --package ${debug_package_FILE}
    --name ${debug_package_NAME} --abi ${debug_package_ABI} --arch ${debug_package_ARCH}
    --prefix ${debug_package_PREFIX} --depends ${tree_package_NAME})
add_tool_test(package.tree TOOLS BSDTAR
  COMMAND sh ${scripts}/check_tree.sh --package ${tree_package_FILE} --under ${relative_prefix}
    ${tree_list_options})
add_tool_test(package.pc_files TOOLS BSDTAR PKG_CONFIG
  COMMAND sh ${scripts}/check_pc_files.sh --package ${tree_package_FILE} ${library_options})
add_tool_test(package.debug_tree TOOLS BSDTAR
  COMMAND sh ${scripts}/check_tree.sh --package ${debug_package_FILE}
    --list ${expected}/freebsd-debug.files --part debug
    ${library_options} --expected ${expected} --set PREFIX=${relative_prefix} --set LIBDIR=${expected_libdir}
    --set VERSION=${PROJECT_VERSION})
# The same bytes whatever the umask of the user who makes them.
foreach(umask 027 077)
  add_test(NAME package.umask_${umask}
    COMMAND sh ${scripts}/same_under_umask.sh --umask ${umask} --output ${CMAKE_CURRENT_BINARY_DIR}/packages-umask-${umask}
      --file ${tree_package_FILE} --file ${debug_package_FILE}
      --command ${CMAKE_COMMAND} --command -DSETTINGS=${FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SETTINGS}
      --command -DOUTPUT=${CMAKE_CURRENT_BINARY_DIR}/packages-umask-${umask}
      --command -P --command ${FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SCRIPT})
endforeach()
add_tool_test(package.debug_info TOOLS BSDTAR EU_ADDR2LINE READELF
  COMMAND sh ${scripts}/check_debug_info.sh --package ${tree_package_FILE} --debug-package ${debug_package_FILE}
    --libdir ${relative_prefix}/${expected_libdir} --version ${PROJECT_VERSION} ${debug_probes})
