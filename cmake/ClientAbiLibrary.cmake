# add_client_abi_library(<name> EXPORT_MAP <file> PUBLIC_HEADER <file>
#                        DESCRIPTION <text> SOURCES <file>...)
#
# Builds lib<name>.so.0 to the binary contract a client links against: the
# export list is the whole interface, calls inside the library bind inside it,
# nothing runs at load, and the only library it needs is the C library.
#
# Installs it as a system library: the runtime component <name>_runtime holds
# the library and its soname link; <name>_dev the development link, the header
# as <name>/<header>, the CMake package <name>::<name> and <name>.pc.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

function(add_client_abi_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_MAP;PUBLIC_HEADER;DESCRIPTION" "SOURCES")
  set(export_map ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORT_MAP})

  add_library(${name} SHARED ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION 0
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    PUBLIC_HEADER ${arg_PUBLIC_HEADER}
    # Nothing the libraries need lives in the build tree.
    SKIP_BUILD_RPATH ON
    LINK_DEPENDS ${export_map})
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  # Debug information describes the interface for the ABI checks; installs
  # and packages strip it. It names sources relative to the project, not to
  # wherever the tree was built.
  target_compile_options(${name} PRIVATE -Wall -Wextra -fno-exceptions -fno-rtti
    -g "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=")

  target_link_options(${name} PRIVATE
    "LINKER:--version-script=${export_map}"
    LINKER:-Bsymbolic
    LINKER:-z,defs
    LINKER:-z,relro
    LINKER:-z,now
    LINKER:-z,noexecstack
    # The C library stays needed even by a library that calls nothing in it.
    LINKER:--no-as-needed
    # No crt start files: nothing of ours runs when the library is loaded.
    -nostartfiles)
  if(NOT SANITIZE)
    # Only the C library: no C++ runtime and no libgcc_s. Sanitizer builds
    # keep the default libraries so that the driver links their runtimes.
    target_link_options(${name} PRIVATE -nodefaultlibs)
  endif()
  if(LIBC_STANDIN)
    # Linked by file, so that the installed package does not ask for the
    # stand-in by target.
    add_dependencies(${name} libc_standin)
    target_link_libraries(${name} PRIVATE $<TARGET_FILE:libc_standin>)
  else()
    target_link_libraries(${name} PRIVATE c)
  endif()

  install(TARGETS ${name} EXPORT ${name}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      # A library is mapped, not run: no execute bits.
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
      COMPONENT ${name}_runtime
      NAMELINK_COMPONENT ${name}_dev
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name} COMPONENT ${name}_dev)

  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  install(EXPORT ${name}Targets NAMESPACE ${name}:: DESTINATION ${package_dir}
    COMPONENT ${name}_dev)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${package_dir})
  # Version 0 matches soname 0: any 0.x serves a client built against 0.y.
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${package_dir} COMPONENT ${name}_dev)

  # The .pc file finds the prefix from where it lies, so the tree can be
  # installed under any prefix.
  set(pkgconfig_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
  file(RELATIVE_PATH pkgconfig_to_prefix
    ${CMAKE_INSTALL_PREFIX}/${pkgconfig_dir} ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" pkgconfig_to_prefix "${pkgconfig_to_prefix}")
  set(pkgconfig_description ${arg_DESCRIPTION})
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc @ONLY)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc
    DESTINATION ${pkgconfig_dir} COMPONENT ${name}_dev)
endfunction()
