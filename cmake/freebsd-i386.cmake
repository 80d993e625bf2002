# Cross-builds for i386 FreeBSD 13 with clang and lld (Debian: clang, lld).
#
# No FreeBSD system is needed. The system root is our own stand-in: the one
# header declaration the sources use, and a libc.so.7 built from
# freebsd-standin/ that the libraries link against.
set(CMAKE_SYSTEM_NAME FreeBSD)
set(CMAKE_SYSTEM_VERSION 13.0)
set(CMAKE_SYSTEM_PROCESSOR i386)

# The compilers and the linker are found once, by full path, and used by it;
# a build that adds this one as a part of its own passes them in.
find_program(CMAKE_C_COMPILER clang)
find_program(CMAKE_CXX_COMPILER clang++)
find_program(FREEBSD_LLD ld.lld)
if(NOT CMAKE_C_COMPILER OR NOT CMAKE_CXX_COMPILER OR NOT FREEBSD_LLD)
  message(FATAL_ERROR "The i386 FreeBSD cross-build needs clang, clang++ and ld.lld: "
    "install the Debian packages clang and lld")
endif()

set(freebsd_target i386-unknown-freebsd13.0)
set(CMAKE_C_COMPILER_TARGET ${freebsd_target})
set(CMAKE_CXX_COMPILER_TARGET ${freebsd_target})
get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../freebsd-standin/sysroot ABSOLUTE)
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT --ld-path=${FREEBSD_LLD})
endforeach()

# There is no crt1.o or libc to link a test program with: check the
# compilers by building a static library instead.
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
foreach(kind LIBRARY INCLUDE PACKAGE)
  set(CMAKE_FIND_ROOT_PATH_MODE_${kind} ONLY)
endforeach()

set(FASTPIX_HOSTCAPS_LIBC_STANDIN ON CACHE BOOL "Link against the stand-in libc.so.7 of freebsd-standin/")
