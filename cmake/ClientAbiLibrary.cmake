# add_client_abi_library(<name> EXPORT_MAP <file> PUBLIC_HEADER <file> SOURCES <file>...)
#
# Builds lib<name>.so.0 to the binary contract a client links against: the
# export list is the whole interface, calls inside the library bind inside it,
# nothing runs at load, and the only library it needs is the C library.
function(add_client_abi_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_MAP;PUBLIC_HEADER" "SOURCES")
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
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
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
  target_link_libraries(${name} PRIVATE ${CLIENT_ABI_LIBC})
endfunction()
