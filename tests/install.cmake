# Installs the build into a scratch prefix and builds a small C program
# against the installed tree, once through find_package and once through
# pkg-config, and runs both.
set(install_work ${CMAKE_CURRENT_BINARY_DIR}/install-test)
set(install_prefix ${install_work}/prefix)
set(consumer_dir ${CMAKE_CURRENT_SOURCE_DIR}/consumer)

add_test(NAME install.tree
  COMMAND sh -c "rm -rf \"$0\" && \"$1\" --install \"$2\" --prefix \"$0\""
    ${install_prefix} ${CMAKE_COMMAND} ${PROJECT_BINARY_DIR})
set_tests_properties(install.tree PROPERTIES FIXTURES_SETUP installed_tree)

set(consumer_toolchain)
if(CMAKE_TOOLCHAIN_FILE)
  set(consumer_toolchain -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
add_test(NAME install.find_package
  COMMAND sh -c "rm -rf \"$0\" && \"$1\" -S \"$2\" -B \"$0\" -DCMAKE_PREFIX_PATH=\"$3\" $4 && \"$1\" --build \"$0\" && \"$0/consumer\""
    ${install_work}/find-package ${CMAKE_COMMAND} ${consumer_dir} ${install_prefix} "${consumer_toolchain}")

add_tool_test(install.pkg_config PROGRAMS pkg-config PACKAGE pkg-config
  COMMAND sh -c [[
    PKG_CONFIG_LIBDIR=$2/$3/pkgconfig
    export PKG_CONFIG_LIBDIR
    $1 $CFLAGS -o "$0" "$4" $(pkg-config --cflags --libs fastpix hostcaps) &&
      LD_LIBRARY_PATH=$(pkg-config --variable=libdir fastpix) "$0"
  ]] ${install_work}/pkg-config-consumer ${CMAKE_C_COMPILER} ${install_prefix} ${CMAKE_INSTALL_LIBDIR}
    ${consumer_dir}/consumer.c)
set_tests_properties(install.pkg_config PROPERTIES ENVIRONMENT "CFLAGS=${CMAKE_C_FLAGS}")
set_tests_properties(install.find_package install.pkg_config PROPERTIES
  FIXTURES_REQUIRED installed_tree)
