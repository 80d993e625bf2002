# add_libc_standin(<target> <output directory>)
#
# A shared library with soname libc.so.7 that provides memcpy, in place of
# FreeBSD's C library: the cross-build links against it, and the i386 Linux
# tests load FreeBSD-built libraries with it. It is never installed.
function(add_libc_standin target directory)
  add_library(${target} SHARED ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/memcpy.c)
  set_target_properties(${target} PROPERTIES
    OUTPUT_NAME c
    SOVERSION 7
    LIBRARY_OUTPUT_DIRECTORY ${directory})
  target_compile_options(${target} PRIVATE -ffreestanding -fno-builtin)
  target_link_options(${target} PRIVATE -nostdlib LINKER:-z,noexecstack)
endfunction()
