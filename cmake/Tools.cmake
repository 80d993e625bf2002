# The programs the build and the tests run that a machine may lack, as each
# host names them and the package that brings them there ("base": FreeBSD's
# base system has it; "-": nothing there needs it). Each is found by full
# path into the cache variable of the first column, which every user of the
# program reads, and only where it is needed: the manual pages' gzip in
# every build, a parent project's too; the FreeBSD cross-build's clang,
# clang++ and ld.lld by its toolchain file, before any project; every row in
# a build of this project on its own. CMake finds what it needs itself, the
# readelf and objdump of the check of each library the build links among
# them. The Debian packages are all in tests/debian.packages. FreeBSD's own
# readelf prints other words than GNU's: LLVM's, which FreeBSD's toolchain
# has, prints the same.
#
# Gives:
#   find_tools(<variable>... [REQUIRED])  finds the rows' programs
#   tool_row(<variable> <program variable> <package variable>)
#       this host's program and package of a row
#   FASTPIX_HOSTCAPS_TOOL_VARIABLES        the first column
#   FASTPIX_HOSTCAPS_TOOL_HOST             Debian or FreeBSD, whose columns count
#   FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES  the Debian packages of every row
#   variable            Debian: program     package             FreeBSD: program    package
set(FASTPIX_HOSTCAPS_TOOLS
  GZIP                  gzip                gzip                gzip                base
  CLANG                 clang               clang               clang               base
  CLANGXX               clang++             clang               clang++             base
  LLD                   ld.lld              lld                 ld.lld              base
  GCC                   gcc                 gcc                 -                   -
  GXX                   g++                 g++                 -                   -
  READELF               readelf             binutils            llvm-readelf        base
  OBJDUMP               objdump             binutils            objdump             base
  EU_ELFLINT            eu-elflint          elfutils            -                   -
  EU_ADDR2LINE          eu-addr2line        elfutils            eu-addr2line        elfutils
  ABIDIFF               abidiff             abigail-tools       -                   -
  ABIDW                 abidw               abigail-tools       -                   -
  PKG_CONFIG            pkg-config          pkgconf             pkg-config          pkgconf
  LINTIAN               lintian             lintian             -                   -
  SBUILD                sbuild              sbuild              -                   -
  MMDEBSTRAP            mmdebstrap          mmdebstrap          -                   -
  DPKG_SOURCE           dpkg-source         dpkg-dev            -                   -
  DPKG_PARSECHANGELOG   dpkg-parsechangelog dpkg-dev            -                   -
  DPKG_ARCHITECTURE     dpkg-architecture   dpkg-dev            -                   -
  AUTOPKGTEST           autopkgtest         autopkgtest         -                   -
  PIUPARTS              piuparts            piuparts            -                   -
  MANDOC                mandoc              mandoc              mandoc              base
  MANDOC_MAN            mman                mandoc              man                 base
  MAN_DB                man                 man-db              -                   -
  SHELLCHECK            shellcheck          shellcheck          shellcheck          hs-ShellCheck
  DPKG                  dpkg                dpkg                -                   -
  DPKG_DEB              dpkg-deb            dpkg                -                   -
  GIT                   git                 git                 git                 git
  TAR                   tar                 tar                 -                   -
  BSDTAR                bsdtar              libarchive-tools    bsdtar              base
  REPROTEST             reprotest           reprotest           -                   -
  DIFFOSCOPE            diffoscope          diffoscope-minimal  -                   -
  FAKETIME              faketime            faketime            -                   -)
set(FASTPIX_HOSTCAPS_TOOL_HOST Debian)
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "FreeBSD")
  set(FASTPIX_HOSTCAPS_TOOL_HOST FreeBSD)
endif()
set(rows ${FASTPIX_HOSTCAPS_TOOLS})
set(FASTPIX_HOSTCAPS_TOOL_VARIABLES)
set(FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES)
while(rows)
  list(POP_FRONT rows variable Debian_program Debian_package FreeBSD_program FreeBSD_package)
  list(APPEND FASTPIX_HOSTCAPS_TOOL_VARIABLES ${variable})
  list(APPEND FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES ${Debian_package})
  # This host's program and package of each row.
  set(FASTPIX_HOSTCAPS_TOOL_${variable} ${${FASTPIX_HOSTCAPS_TOOL_HOST}_program} ${${FASTPIX_HOSTCAPS_TOOL_HOST}_package})
endwhile()
list(REMOVE_DUPLICATES FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES)

function(tool_row variable program_variable package_variable)
  if(NOT DEFINED FASTPIX_HOSTCAPS_TOOL_${variable})
    message(FATAL_ERROR "${variable} is no tool of the table in cmake/Tools.cmake")
  endif()
  list(GET FASTPIX_HOSTCAPS_TOOL_${variable} 0 1 row)
  list(POP_FRONT row ${program_variable} ${package_variable})
  return(PROPAGATE ${program_variable} ${package_variable})
endfunction()

function(find_tools)
  cmake_parse_arguments(PARSE_ARGV 0 arg "REQUIRED" "" "")
  set(required)
  if(arg_REQUIRED)
    set(required REQUIRED)
  endif()
  foreach(variable IN LISTS arg_UNPARSED_ARGUMENTS)
    tool_row(${variable} program package)
    if(NOT program STREQUAL "-")
      find_program(${variable} ${program} ${required})
      mark_as_advanced(${variable})
    endif()
  endforeach()
endfunction()
