# add_libc_standin(<target> <output directory>)
#
# A shared library with soname libc.so.7 that provides memcpy in FreeBSD's
# version node FBSD_1.0, in place of FreeBSD's C library: the cross-build
# links against it, and the i386 Linux tests load FreeBSD-built libraries
# with it. It is never installed.
function(add_libc_standin target directory)
  set(version_script ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/libc.map)
  add_library(${target} SHARED ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/memcpy.c)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME c
    SOVERSION 7
    LIBRARY_OUTPUT_DIRECTORY ${directory}
    LINK_DEPENDS ${version_script})
  target_compile_options(${target} PRIVATE -ffreestanding -fno-builtin)
  target_link_options(${target} PRIVATE -nostdlib LINKER:-z,noexecstack
    "LINKER:--version-script=${version_script}")
endfunction()
