# The facts of each platform the libraries are built for, stated once:
# what readelf reports of their files, the C library they need and the
# version node its memcpy is defined in, and the names Debian gives the
# architecture. Everything else derives from this table.
#
#   key           the platform, and the folder of its ABI baselines
#   system, bits  as CMake sees the build: CMAKE_SYSTEM_NAME, pointer size
#   class, machine, osabi  the ELF header as readelf (LC_ALL=C) names it
#   libc          the soname of the C library
#   memcpy        the version node of the C library's memcpy
#   arch, triplet Debian's architecture and multiarch directory ("-" for
#                 none)
set(FASTPIX_HOSTCAPS_PLATFORMS
  "x86_64|Linux|64|ELF64|Advanced Micro Devices X86-64|UNIX - System V|libc.so.6|GLIBC_2.14|amd64|x86_64-linux-gnu"
  "i386|Linux|32|ELF32|Intel 80386|UNIX - System V|libc.so.6|GLIBC_2.0|i386|i386-linux-gnu"
  "freebsd-i386|FreeBSD|32|ELF32|Intel 80386|UNIX - FreeBSD|libc.so.7|FBSD_1.0|-|-"
  "freebsd-x86_64|FreeBSD|64|ELF64|Advanced Micro Devices X86-64|UNIX - FreeBSD|libc.so.7|FBSD_1.0|-|-")

# platform_facts(<prefix> KEY <key> | DEBIAN_ARCH <arch> | SYSTEM <name> BITS <32|64>)
#
# Sets <prefix>_KEY, <prefix>_CLASS, <prefix>_MACHINE, <prefix>_OSABI,
# <prefix>_LIBC, <prefix>_MEMCPY_VERSION, <prefix>_DEBIAN_ARCH and
# <prefix>_TRIPLET for the platform of that key, of that Debian
# architecture, or of that system and word size.
function(platform_facts prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "KEY;DEBIAN_ARCH;SYSTEM;BITS" "")
  set(fields KEY SYSTEM BITS CLASS MACHINE OSABI LIBC MEMCPY_VERSION DEBIAN_ARCH TRIPLET)
  foreach(row IN LISTS FASTPIX_HOSTCAPS_PLATFORMS)
    string(REPLACE "|" ";" values "${row}")
    list(GET values 0 1 2 8 keys)
    list(POP_FRONT keys key system bits debian_arch)
    if((arg_KEY AND key STREQUAL arg_KEY) OR
       (arg_DEBIAN_ARCH AND debian_arch STREQUAL arg_DEBIAN_ARCH) OR
       (NOT arg_KEY AND NOT arg_DEBIAN_ARCH AND system STREQUAL arg_SYSTEM AND bits STREQUAL arg_BITS))
      foreach(field IN LISTS fields)
        list(POP_FRONT values value)
        if(value STREQUAL "-")
          set(value "")
        endif()
        set(${prefix}_${field} "${value}" PARENT_SCOPE)
      endforeach()
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "No platform ${arg_KEY}${arg_DEBIAN_ARCH}${arg_SYSTEM} ${arg_BITS} in cmake/Platform.cmake")
endfunction()

# expect_target_platform(<prefix>)
#
# A build whose toolchain file names the platform it builds for, in
# FASTPIX_HOSTCAPS_TARGET_PLATFORM (or a build given it, as the flags tests
# give theirs), stops when the compiler builds for another: packager's flags
# that replace the toolchain's (-m32) would make other libraries than asked.
function(expect_target_platform prefix)
  if(FASTPIX_HOSTCAPS_TARGET_PLATFORM AND NOT FASTPIX_HOSTCAPS_TARGET_PLATFORM STREQUAL ${prefix}_KEY)
    math(EXPR bits "${CMAKE_SIZEOF_VOID_P} * 8")
    message(FATAL_ERROR "This build is for ${FASTPIX_HOSTCAPS_TARGET_PLATFORM}, but the compiler, \
with the flags given, makes ${bits}-bit code for ${${prefix}_KEY} \
(CMAKE_C_FLAGS: ${CMAKE_C_FLAGS}; CMAKE_CXX_FLAGS: ${CMAKE_CXX_FLAGS}). \
Pass flags in CFLAGS and CXXFLAGS, which add to the toolchain's, not in CMAKE_C_FLAGS, which replaces them.")
  endif()
endfunction()
