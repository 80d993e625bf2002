# Cross-builds for i386 FreeBSD with clang and lld (Debian: clang, lld).
#
# The release is freebsd_default_release below unless
# FASTPIX_HOSTCAPS_FREEBSD_RELEASE names another: the target triple follows
# from it, and so do the FreeBSD packages' major release and ABI
# (FreeBSDPackages.cmake). A build directory keeps the release it was first
# configured for.
#
# The system root is FASTPIX_HOSTCAPS_FREEBSD_SYSROOT when it is given: a
# FreeBSD system's headers, start files and libraries (an i386 system's, or
# an amd64 system's with its lib32, which clang takes for a 32-bit target),
# against whose libc.so.7 the libraries link and the clients are built as
# FreeBSD programs. Without it, no FreeBSD system is needed: the root is our
# own stand-in, the one header declaration the sources use and a libc.so.7
# built from freebsd-standin/, enough to build and link the libraries.
set(freebsd_default_release 14.2)
set(FASTPIX_HOSTCAPS_FREEBSD_RELEASE "" CACHE STRING
  "The FreeBSD release to build for (empty: ${freebsd_default_release})")
set(CMAKE_SYSTEM_NAME FreeBSD)
if(FASTPIX_HOSTCAPS_FREEBSD_RELEASE)
  set(CMAKE_SYSTEM_VERSION ${FASTPIX_HOSTCAPS_FREEBSD_RELEASE})
else()
  set(CMAKE_SYSTEM_VERSION ${freebsd_default_release})
endif()
if(NOT CMAKE_SYSTEM_VERSION MATCHES "^[1-9][0-9]*\\.[0-9]+$")
  message(FATAL_ERROR "FASTPIX_HOSTCAPS_FREEBSD_RELEASE is ${CMAKE_SYSTEM_VERSION}: "
    "not a FreeBSD release (${freebsd_default_release})")
endif()
# CMake keeps the system's version of a build directory's first configure
# (CMakeSystem.cmake), from which the packages' ABI follows: another release
# takes a build directory of its own, or this one configured anew.
if(DEFINED CACHE{FASTPIX_HOSTCAPS_FREEBSD_CONFIGURED_RELEASE}
    AND NOT FASTPIX_HOSTCAPS_FREEBSD_CONFIGURED_RELEASE STREQUAL CMAKE_SYSTEM_VERSION)
  message(FATAL_ERROR "This build directory was configured for FreeBSD "
    "${FASTPIX_HOSTCAPS_FREEBSD_CONFIGURED_RELEASE}, and is now asked for ${CMAKE_SYSTEM_VERSION}: "
    "configure it anew (cmake --fresh), or use another build directory.")
endif()
set(FASTPIX_HOSTCAPS_FREEBSD_CONFIGURED_RELEASE ${CMAKE_SYSTEM_VERSION} CACHE INTERNAL
  "The FreeBSD release this build directory was first configured for")
set(CMAKE_SYSTEM_PROCESSOR i386)
# What the build checks that the compiler makes (expect_target_platform()).
set(FASTPIX_HOSTCAPS_TARGET_PLATFORM freebsd-i386)

# The compilers and the linker are the tool table's CLANG, CLANGXX and LLD,
# found once, by full path; a build that adds this one as a part of its own
# passes them in.
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
find_tools(CLANG CLANGXX LLD REQUIRED)
set(CMAKE_C_COMPILER ${CLANG})
set(CMAKE_CXX_COMPILER ${CLANGXX})
set(freebsd_target i386-unknown-freebsd${CMAKE_SYSTEM_VERSION})
set(CMAKE_C_COMPILER_TARGET ${freebsd_target})
set(CMAKE_CXX_COMPILER_TARGET ${freebsd_target})
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT --ld-path=${LLD})
endforeach()

set(FASTPIX_HOSTCAPS_FREEBSD_SYSROOT "" CACHE PATH
  "A FreeBSD system root to build against (empty: the stand-in of freebsd-standin/)")
# The checks of the compilers build projects of their own, which see the
# toolchain file but not this cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES FASTPIX_HOSTCAPS_FREEBSD_SYSROOT FASTPIX_HOSTCAPS_FREEBSD_RELEASE
  CLANG CLANGXX LLD)
if(FASTPIX_HOSTCAPS_FREEBSD_SYSROOT)
  if(NOT EXISTS ${FASTPIX_HOSTCAPS_FREEBSD_SYSROOT}/usr/include/string.h)
    message(FATAL_ERROR "FASTPIX_HOSTCAPS_FREEBSD_SYSROOT=${FASTPIX_HOSTCAPS_FREEBSD_SYSROOT} "
      "is no FreeBSD system root: it has no usr/include/string.h")
  endif()
  set(CMAKE_SYSROOT ${FASTPIX_HOSTCAPS_FREEBSD_SYSROOT})
  # Its C libraries are all a program here needs: the libraries link no C++
  # runtime, and the only C++ program, the compiler's check, needs none.
  string(APPEND CMAKE_EXE_LINKER_FLAGS_INIT " -nostdlib++")
  set(standin OFF)
else()
  get_filename_component(CMAKE_SYSROOT ${CMAKE_CURRENT_LIST_DIR}/../../freebsd-standin/sysroot ABSOLUTE)
  # There is no crt1.o or libc to link a test program with: check the
  # compilers by building a static library instead.
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(standin ON)
endif()
set(FASTPIX_HOSTCAPS_LIBC_STANDIN ${standin} CACHE INTERNAL
  "Whether the build links against the stand-in libc.so.7 of freebsd-standin/, having no system root")
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
foreach(kind LIBRARY INCLUDE PACKAGE)
  set(CMAKE_FIND_ROOT_PATH_MODE_${kind} ONLY)
endforeach()
