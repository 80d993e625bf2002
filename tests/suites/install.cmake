# Installs the build into a scratch prefix and checks the tree against the
# file list; builds a small C program against the installed tree, once
# through find_package and once through pkg-config, with this build's own
# compilers, flags and build type, and runs both. The manual pages are
# looked up there as `man` finds them.
#
# Each test that builds a project of its own does so in a directory emptied
# first: a build directory left by another configuration would refuse it.
set(install_work ${CMAKE_CURRENT_BINARY_DIR}/install-test)
set(install_prefix ${install_work}/prefix)

# Directories 0755 and files 0644 whatever the installing user's umask:
# the tree the other tests use is installed under 022, and two more under
# 027 and 077 are checked too.
foreach(umask 022 027 077)
  if(umask STREQUAL "022")
    set(suffix "")
    set(work ${install_work})
  else()
    set(suffix _umask_${umask})
    set(work ${install_work}-umask-${umask})
  endif()
  set(prefix ${work}/prefix)
  add_test(NAME install.tree${suffix}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${prefix}
      -DWORK_DIR=${work} -DUMASK=${umask} -P ${scripts}/stage_install.cmake)
  set_tests_properties(install.tree${suffix} PROPERTIES FIXTURES_SETUP installed_tree${suffix})

  # The tree is exactly its list, in whatever multiarch directory the build
  # installs to, with the lib32 tree's entry for the loader's hints.
  set(lists --list ${expected}/install.files)
  if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
    # The entry names the libraries' directory under the prefix installed to.
    list(APPEND lists --content "libdata/ldconfig32/fastpix-hostcaps ${prefix}/${expected_libdir}")
  endif()
  add_test(NAME install.files${suffix}
    COMMAND sh ${scripts}/check_tree.sh --tree ${prefix} ${lists}
      ${tree_parts} ${library_options} --expected ${expected}
      --set LIBDIR=${expected_libdir} --set PKGCONFIGDIR=${expected_pkgconfigdir}
      --set VERSION=${PROJECT_VERSION} --set BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
  set_tests_properties(install.files${suffix} PROPERTIES FIXTURES_REQUIRED installed_tree${suffix})
endforeach()

add_tool_test(install.pc_files TOOLS PKG_CONFIG
  COMMAND sh ${scripts}/check_pc_files.sh --tree ${install_prefix} ${library_options})

add_test(NAME install.find_package
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test
    ${projects}/consumer ${install_work}/find-package
    ${build_like_this_one} -DCONSUMER_FINDS_WITH=find_package -DCMAKE_PREFIX_PATH=${install_prefix}
    --test-command consumer)
add_tool_test(install.pkg_config TOOLS PKG_CONFIG
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test
    ${projects}/consumer ${install_work}/pkg-config
    ${build_like_this_one} -DCONSUMER_FINDS_WITH=pkg-config -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG}
    --test-command consumer)
set_property(TEST install.pkg_config APPEND PROPERTY ENVIRONMENT
  PKG_CONFIG_LIBDIR=${install_prefix}/${expected_pkgconfigdir})

# Every exported name finds its library's page, through each man of this
# host (manual_readers).
add_tool_test(install.manual_pages TOOLS ${manual_readers}
  COMMAND sh ${scripts}/check_manual_pages.sh --mandir ${install_prefix}/share/man
    ${library_options} --expected ${expected})

set_tests_properties(install.pc_files install.find_package install.pkg_config install.manual_pages PROPERTIES
  FIXTURES_REQUIRED installed_tree)
