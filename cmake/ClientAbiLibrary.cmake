# add_client_abi_library(<name> EXPORT_MAP <file> PUBLIC_HEADER <file>
#                        MANUAL <page.3> DESCRIPTION <text> [IMPORTS_MEMCPY]
#                        SOURCES <file>...)
#
# Builds lib<name>.so.0 to the binary contract a client links against, with
# the settings of client_abi_settings(), checks each file it links against
# that contract (check_linked_library(): the export list, and no import but
# memcpy where IMPORTS_MEMCPY says so), names it <name>::<name> in the build
# tree as an installed package does, and adds <name> to the global property
# FASTPIX_HOSTCAPS_LIBRARIES, the one list of the project's libraries. The
# target records its export list and its manual page, each by its full path,
# and the target that makes the page, in its properties
# FASTPIX_HOSTCAPS_EXPORT_MAP, FASTPIX_HOSTCAPS_MANUAL and
# FASTPIX_HOSTCAPS_MANUAL_TARGET.
#
# Installs it as a system library: the runtime component <name>_runtime holds
# the library and its soname link; <name>_dev the development link, the header
# as <name>/<header>, the manual page with a link for every exported name, the
# CMake package <name>::<name> and <name>.pc.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)
include(CheckLinkerFlag)
include(${CMAKE_CURRENT_LIST_DIR}/ManualPages.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/CheckLinkedLibrary.cmake)
refuse_contract_breaking_flags()
# Packed relative relocations need a C library that reads them (glibc 2.36
# and later, which the linker then asks for by a version): a linker that
# packs them when told to is told not to.
check_linker_flag(CXX LINKER:-z,nopack-relative-relocs FASTPIX_HOSTCAPS_LINKER_UNPACKS)

# read_export_map(<file> <variable>)
#
# The names an export list makes global, in its order. What is read here is
# read when the build is configured: editing the list configures it again.
function(read_export_map file variable)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines REGEX "^ +[A-Za-z_0-9]+;$")
  list(TRANSFORM lines REPLACE "[ ;]" "")
  set(${variable} ${lines} PARENT_SCOPE)
endfunction()

# client_abi_settings(<target> <export map>)
#
# The compile and link settings every library a client binds shares: the
# export list is the whole interface, calls inside the library bind inside
# it, nothing runs at load, and the only library it needs is the C library.
# The benchmark's yardstick library is built with them too.
#
# A packager's flags come first on each compile and link line, and the
# last of two flags that disagree wins: these come after them, those of the
# link after the objects, where no packager's link flag follows.
function(client_abi_settings target export_map)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${export_map})
  # Nothing the libraries need lives in the build tree.
  set_property(TARGET ${target} PROPERTY SKIP_BUILD_RPATH ON)
  # Debug information describes the interface for the ABI checks and goes
  # into the debug packages; a stripped install leaves it out. It names each
  # source by its path in the project, from a compilation directory of ".",
  # so that the same sources give the same bytes wherever they are built and
  # a debugger finds them from the project's root (the last matching map
  # applies: the build tree may lie inside the source tree).
  #
  # Code generated at link time (-flto) is generated with the link's flags,
  # not these: the objects are made as machine code. The stack protector
  # would import its failure handler from the C library. memcpy is called
  # through its PLT slot (-fno-plt would bind it through the GOT instead).
  target_compile_options(${target} PRIVATE -Wall -Wextra
    $<$<COMPILE_LANGUAGE:CXX>:-fno-exceptions -fno-rtti>
    -fno-lto -fno-stack-protector -fplt
    -g "-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=" "-ffile-prefix-map=${PROJECT_BINARY_DIR}/="
    "-ffile-prefix-map=${CMAKE_CURRENT_BINARY_DIR}=."
    # GCC writes .debug_aranges, by which elfutils' tools (eu-addr2line,
    # eu-stack) find the source of an address; clang only when asked.
    $<$<CXX_COMPILER_ID:Clang>:-gdwarf-aranges>
    # GCC folds routines of identical bodies into one, and the debug
    # information of the others then gives their types to no address: the
    # ABI check would not see them.
    $<$<CXX_COMPILER_ID:GNU>:-fno-ipa-icf>)
  if(CMAKE_SIZEOF_VOID_P EQUAL 4)
    # The client is told that the processor has neither MMX nor SSE, so the
    # 32-bit code must run on such a processor: no MMX, SSE or x87
    # instruction, whatever the compiler's defaults. Nor an endbr32 at every
    # entry: control-flow protection stays off.
    target_compile_options(${target} PRIVATE
      -march=i686 -mno-mmx -mno-sse -mno-80387 -fcf-protection=none)
  endif()

  target_link_options(${target} PRIVATE
    "LINKER:--version-script=${export_map}"
    # What debuggers and debug packages match a stripped library by; GNU ld
    # on Debian adds it by default, lld only when asked.
    LINKER:--build-id=sha1
    # No crt start files: nothing of ours runs when the library is loaded.
    -nostartfiles)
  if(NOT FASTPIX_HOSTCAPS_SANITIZE)
    # Every symbol resolved at link time, and only from the C library: no C++
    # runtime and no libgcc_s. A sanitizer build keeps the default libraries
    # and leaves its runtime's symbols open: clang links that runtime into
    # the program only.
    target_link_options(${target} PRIVATE LINKER:-z,defs -nodefaultlibs)
  endif()
  # The link settings a packager's flags may undo (-Bsymbolic-functions,
  # -z lazy, -z norelro, -z execstack, --as-needed, -z pack-relative-relocs)
  # go after the objects, as link items, where they come last. The C library
  # stays needed even by a library that calls nothing in it.
  set(last_word -Wl,-Bsymbolic -Wl,-z,relro -Wl,-z,now -Wl,-z,noexecstack)
  if(FASTPIX_HOSTCAPS_LINKER_UNPACKS)
    list(APPEND last_word -Wl,-z,nopack-relative-relocs)
  endif()
  list(APPEND last_word -Wl,--no-as-needed)
  if(FASTPIX_HOSTCAPS_LIBC_STANDIN)
    # Linked by file, so that the installed package does not ask for the
    # stand-in by target.
    add_dependencies(${target} libc_standin)
    target_link_libraries(${target} PRIVATE ${last_word} $<TARGET_FILE:libc_standin>)
  else()
    target_link_libraries(${target} PRIVATE ${last_word} c)
  endif()
endfunction()

# FreeBSD keeps pkg-config files in libdata/pkgconfig, apart from the
# libraries; elsewhere they lie beside them. A lib32 tree keeps its own
# beside its 32-bit libraries, apart from any native package's.
if(CMAKE_SYSTEM_NAME STREQUAL "FreeBSD" AND CMAKE_INSTALL_LIBDIR STREQUAL "lib")
  set(FASTPIX_HOSTCAPS_PKGCONFIGDIR libdata/pkgconfig)
else()
  set(FASTPIX_HOSTCAPS_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endif()

# Directories an install creates are 0755 whatever the umask, as packages
# have them: after every other install rule of this project. The deferred
# call reads its arguments when it runs, at the end of the project's top
# directory, where PROJECT_SOURCE_DIR is still this project's.
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL
  install SCRIPT ${PROJECT_SOURCE_DIR}/cmake/InstallDirectoryModes.cmake ALL_COMPONENTS)

function(add_client_abi_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "IMPORTS_MEMCPY" "EXPORT_MAP;PUBLIC_HEADER;MANUAL;DESCRIPTION" "SOURCES")
  set(export_map ${CMAKE_CURRENT_SOURCE_DIR}/${arg_EXPORT_MAP})
  set_property(GLOBAL APPEND PROPERTY FASTPIX_HOSTCAPS_LIBRARIES ${name})
  set_property(GLOBAL APPEND PROPERTY FASTPIX_HOSTCAPS_MADE $<TARGET_FILE:${name}>)

  add_library(${name} SHARED ${arg_SOURCES})
  add_library(${name}::${name} ALIAS ${name})
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION 0
    CXX_STANDARD 17
    CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF
    PUBLIC_HEADER ${arg_PUBLIC_HEADER})
  # A program built beside the library, as one built against the installed
  # tree, includes its public header as <name>/<header>, and sees nothing
  # else of the sources, private headers least of all.
  get_filename_component(header ${arg_PUBLIC_HEADER} NAME)
  set(include_dir ${PROJECT_BINARY_DIR}/include)
  configure_file(${arg_PUBLIC_HEADER} ${include_dir}/${name}/${header} COPYONLY)
  target_include_directories(${name} INTERFACE
    $<BUILD_INTERFACE:${include_dir}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  client_abi_settings(${name} ${export_map})

  install(TARGETS ${name} EXPORT ${name}Targets
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
      # A library is mapped, not run: no execute bits.
      PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
      COMPONENT ${name}_runtime
      NAMELINK_COMPONENT ${name}_dev
    PUBLIC_HEADER DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/${name} COMPONENT ${name}_dev)

  read_export_map(${export_map} exports)
  # A sanitizer build links its runtime into the library: it is no library
  # to give a client.
  if(NOT FASTPIX_HOSTCAPS_SANITIZE)
    check_linked_library(${name} EXPORT_MAP ${export_map} IMPORTS_MEMCPY ${arg_IMPORTS_MEMCPY})
  endif()
  set(page ${CMAKE_CURRENT_SOURCE_DIR}/${arg_MANUAL})
  install_manual_page(${page} TARGET page_target COMPONENT ${name}_dev LINKS ${exports})
  set_target_properties(${name} PROPERTIES
    FASTPIX_HOSTCAPS_EXPORT_MAP ${export_map}
    FASTPIX_HOSTCAPS_MANUAL ${page}
    FASTPIX_HOSTCAPS_MANUAL_TARGET ${page_target})

  set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/${name})
  install(EXPORT ${name}Targets NAMESPACE ${name}:: DESTINATION ${package_dir}
    COMPONENT ${name}_dev)
  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/PackageConfig.cmake.in
    ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    INSTALL_DESTINATION ${package_dir})
  # SameMajorVersion: an installed 0.x meets a request for 0.y only when
  # x >= y, and never one for another major version. The check also refuses
  # a package built for the other word size.
  write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${name}Config.cmake
    ${CMAKE_CURRENT_BINARY_DIR}/${name}ConfigVersion.cmake
    DESTINATION ${package_dir} COMPONENT ${name}_dev)

  install_pkgconfig_file(${name} "${arg_DESCRIPTION}")
endfunction()

# install_written_file(<name> DESTINATION <dir> COMPONENT <component> CODE <code>)
#
# Installs a file <name> that each install writes, for it holds what only
# the install knows, as where it goes: <code>, run when installing, writes
# it to ${written}, a path in the build tree of that install's own, so that
# installs of one build to other places, side by side, never share it.
function(install_written_file name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;COMPONENT;CODE" "")
  install(CODE "
    string(MD5 destination \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(written \"${CMAKE_CURRENT_BINARY_DIR}/installs/\${destination}/${name}\")
    ${arg_CODE}
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${arg_DESTINATION}\" TYPE FILE FILES \"\${written}\")"
    COMPONENT ${arg_COMPONENT})
endfunction()

# install_pkgconfig_file(<name> <description>)
#
# <name>.pc. In a tree that may be installed under any prefix, the file finds
# the prefix from where it lies. A build configured for the system's prefix,
# /usr, as distributions build their packages, names it (prefix=/usr), so
# that pkg-config can leave out the system directories and print just
# -l<name>; it is the prefix of the install, written when installing.
function(install_pkgconfig_file name description)
  set(pkgconfig_description ${description})
  string(COMPARE EQUAL "${CMAKE_INSTALL_PREFIX}" /usr names_its_prefix)
  if(names_its_prefix)
    set(pkgconfig_prefix "@install_prefix@")
  else()
    file(RELATIVE_PATH pkgconfig_to_prefix
      ${CMAKE_INSTALL_PREFIX}/${FASTPIX_HOSTCAPS_PKGCONFIGDIR} ${CMAKE_INSTALL_PREFIX})
    string(REGEX REPLACE "/$" "" pkgconfig_to_prefix "${pkgconfig_to_prefix}")
    set(pkgconfig_prefix "\${pcfiledir}/${pkgconfig_to_prefix}")
  endif()
  set(pc_file ${CMAKE_CURRENT_BINARY_DIR}/${name}.pc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/library.pc.in ${pc_file} @ONLY)
  if(names_its_prefix)
    # pkg-config reads a space in a value as the end of a word unless it is
    # escaped.
    install_written_file(${name}.pc DESTINATION ${FASTPIX_HOSTCAPS_PKGCONFIGDIR} COMPONENT ${name}_dev CODE "
      string(REPLACE \" \" \"\\\\ \" install_prefix \"\${CMAKE_INSTALL_PREFIX}\")
      configure_file(\"${pc_file}\" \"\${written}\" @ONLY)")
  else()
    install(FILES ${pc_file} DESTINATION ${FASTPIX_HOSTCAPS_PKGCONFIGDIR} COMPONENT ${name}_dev)
  endif()
endfunction()
