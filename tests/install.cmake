# Installs the build into a scratch prefix and builds a small C program
# against the installed tree, once through find_package and once through
# pkg-config, with this build's own compilers, flags and build type, and
# runs both. The manual pages are looked up there as `man` finds them.
#
# Each test that builds a project of its own does so in a directory emptied
# first: a build directory left by another configuration would refuse it.
set(install_work ${CMAKE_CURRENT_BINARY_DIR}/install-test)
set(install_prefix ${install_work}/prefix)

add_test(NAME install.tree
  COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DPREFIX=${install_prefix}
    -DWORK_DIR=${install_work} -P ${CMAKE_CURRENT_SOURCE_DIR}/stage_install.cmake)
set_tests_properties(install.tree PROPERTIES FIXTURES_SETUP installed_tree)

# A program built like this build's own: its generator and configuration,
# its C compiler and flags, its toolchain.
set(build_like_this_one ${build_with_this_generator}
  --build-options
    -DCMAKE_BUILD_TYPE=$<CONFIG>
    -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
    "-DCMAKE_C_FLAGS=${CMAKE_C_FLAGS}"
    "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}")
if(CMAKE_TOOLCHAIN_FILE)
  list(APPEND build_like_this_one -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()

add_test(NAME install.find_package
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test
    ${CMAKE_CURRENT_SOURCE_DIR}/consumer ${install_work}/find-package
    ${build_like_this_one} -DCONSUMER_FINDS_WITH=find_package -DCMAKE_PREFIX_PATH=${install_prefix}
    --test-command consumer)
add_tool_test(install.pkg_config TOOLS PKG_CONFIG
  COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test
    ${CMAKE_CURRENT_SOURCE_DIR}/consumer ${install_work}/pkg-config
    ${build_like_this_one} -DCONSUMER_FINDS_WITH=pkg-config -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG}
    --test-command consumer)
set_property(TEST install.pkg_config APPEND PROPERTY ENVIRONMENT
  PKG_CONFIG_LIBDIR=${install_prefix}/${FASTPIX_HOSTCAPS_PKGCONFIGDIR})

# Every exported name finds its library's page, through man-db's man as on
# Linux and through mandoc's, which FreeBSD's man is built on.
add_tool_test(install.manual_pages TOOLS MAN MMAN
  COMMAND sh ${CMAKE_CURRENT_SOURCE_DIR}/check_manual_pages.sh ${install_prefix}/${CMAKE_INSTALL_MANDIR}
    fastpix ${CMAKE_CURRENT_SOURCE_DIR}/fastpix.exports hostcaps ${CMAKE_CURRENT_SOURCE_DIR}/hostcaps.exports)

set_tests_properties(install.find_package install.pkg_config install.manual_pages PROPERTIES
  FIXTURES_REQUIRED installed_tree)
