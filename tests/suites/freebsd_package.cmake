# The packages the build writes (cmake/FreeBSDPackages.cmake), as pkg reads
# them: the tree's package holds exactly the tree under the prefix, the
# debug package exactly the libraries' debug files; with only the two, a
# debugger finds each routine in its source. The tree's list is the one
# freebsd_tree.cmake checks the installed tree against (tree_list_options).
set(shlibs)
foreach(library IN LISTS libraries)
  list(APPEND shlibs --shlib lib${library}.so.0${tree_package_TAG})
endforeach()
set(package_options --version ${PROJECT_VERSION} --epoch ${changelog_epoch} --cmake ${CMAKE_COMMAND})
add_tool_test(freebsd_package.manifest TOOLS BSDTAR
  COMMAND sh ${scripts}/check_freebsd_package.sh ${package_options} --package ${tree_package_FILE}
    --name ${tree_package_NAME} --abi ${tree_package_ABI} --arch ${tree_package_ARCH}
    --prefix ${tree_package_PREFIX} ${shlibs} --ldconfig yes)
add_tool_test(freebsd_package.debug_manifest TOOLS BSDTAR
  COMMAND sh ${scripts}/check_freebsd_package.sh ${package_options} --package ${debug_package_FILE}
    --name ${debug_package_NAME} --abi ${debug_package_ABI} --arch ${debug_package_ARCH}
    --prefix ${debug_package_PREFIX} --depends ${tree_package_NAME})
add_tool_test(freebsd_package.tree TOOLS BSDTAR
  COMMAND sh ${scripts}/check_tree.sh --package ${tree_package_FILE} --under ${relative_prefix}
    ${tree_list_options})
add_tool_test(freebsd_package.pc_files TOOLS BSDTAR PKG_CONFIG
  COMMAND sh ${scripts}/check_pc_files.sh --package ${tree_package_FILE} ${library_options})
add_tool_test(freebsd_package.debug_tree TOOLS BSDTAR
  COMMAND sh ${scripts}/check_tree.sh --package ${debug_package_FILE}
    --list ${expected}/freebsd-debug.files --part debug
    ${library_options} --expected ${expected} --set PREFIX=${relative_prefix} --set LIBDIR=${expected_libdir}
    --set VERSION=${PROJECT_VERSION})
# The same bytes whatever the umask of the user who makes them: the build's
# settings, but staged and written in a directory of the test's own.
get_filename_component(tree_package ${tree_package_FILE} NAME)
get_filename_component(debug_package ${debug_package_FILE} NAME)
foreach(umask 027 077)
  set(remade ${CMAKE_CURRENT_BINARY_DIR}/packages-umask-${umask})
  file(CONFIGURE OUTPUT ${remade}.cmake CONTENT "include([==[${FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SETTINGS}]==])
set(STAGE [==[${remade}/stage]==])
set(PACKAGE [==[${remade}/${tree_package}]==])
set(DEBUG_PACKAGE [==[${remade}/${debug_package}]==])
")
  add_test(NAME freebsd_package.umask_${umask}
    COMMAND sh ${scripts}/same_under_umask.sh --umask ${umask} --output ${remade}
      --file ${tree_package_FILE} --file ${debug_package_FILE}
      --command ${CMAKE_COMMAND} --command -DSETTINGS=${remade}.cmake
      --command -P --command ${FASTPIX_HOSTCAPS_FREEBSD_PACKAGES_SCRIPT})
endforeach()
add_tool_test(freebsd_package.debug_info TOOLS BSDTAR EU_ADDR2LINE READELF
  COMMAND sh ${scripts}/check_debug_info.sh --package ${tree_package_FILE} --debug-package ${debug_package_FILE}
    --libdir ${relative_prefix}/${expected_libdir} --version ${PROJECT_VERSION} ${debug_probes})
