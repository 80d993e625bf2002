# Cross-builds for i386 FreeBSD 13 with clang and lld (Debian: clang, lld).
#
# No FreeBSD system is needed. The system root is our own stand-in: the one
# header declaration the sources use, and a libc.so.7 built from
# freebsd-standin/ that the libraries link against.
set(CMAKE_SYSTEM_NAME FreeBSD)
set(CMAKE_SYSTEM_VERSION 13.0)
set(CMAKE_SYSTEM_PROCESSOR i386)

set(freebsd_target i386-unknown-freebsd13.0)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET ${freebsd_target})
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET ${freebsd_target})
get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../freebsd-standin/sysroot ABSOLUTE)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -fuse-ld=lld)
endforeach()

# There is no crt1.o or libc to link a test program with: check the
# compilers by building a static library instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
foreach(kind LIBRARY INCLUDE PACKAGE)
  set(CMAKE_FIND_ROOT_PATH_MODE_${kind} ONLY)
endforeach()

set(LIBC_STANDIN ON CACHE BOOL "Link against the stand-in libc.so.7 of freebsd-standin/")
