# The programs the build and the tests run that a machine may lack, as each
# host names them and the package that brings them there ("base": FreeBSD's
# base system has it; "-": nothing there needs it). Each is found once, by
# full path, into the cache variable of the first column, which every user
# of the program reads. The Debian packages are all in tests/debian.packages.
# FreeBSD's own readelf prints other words than GNU's: LLVM's, which
# FreeBSD's toolchain has, prints the same. Three kinds are found elsewhere,
# each once: what the build itself needs in every build, a parent project's
# too, where this table is not read (CMake's own readelf and objdump for the
# check of each library it links, gzip for the manual pages); and the
# cross-build's clang, clang++ and ld.lld (FreeBSDCompilers.cmake), which
# the FreeBSD toolchain file needs before any project, and so this table,
# exists. CLANG below is the compiler of a flag set, found by its own name.
#
# Gives: the cache variable of each row, and
#   tool_facts(<tool> <program variable> <package variable>)
#       the program and the package of that row on this host
#   FASTPIX_HOSTCAPS_TOOL_HOST              Debian or FreeBSD
#   FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES   the Debian packages of every row
#
#   variable            Debian: program     package             FreeBSD: program    package
set(FASTPIX_HOSTCAPS_TOOLS
  READELF               readelf             binutils            llvm-readelf        base
  OBJDUMP               objdump             binutils            objdump             base
  GCC                   gcc                 gcc                 -                   -
  GXX                   g++                 g++                 -                   -
  CLANG                 clang               clang               clang               base
  CLANGXX               clang++             clang               clang++             base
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
if(CMAKE_HOST_SYSTEM_NAME STREQUAL "FreeBSD")
  set(FASTPIX_HOSTCAPS_TOOL_HOST FreeBSD)
else()
  set(FASTPIX_HOSTCAPS_TOOL_HOST Debian)
endif()

# tool_facts(<tool> <program variable> <package variable>)
function(tool_facts tool program_variable package_variable)
  set(rows ${FASTPIX_HOSTCAPS_TOOLS})
  while(rows)
    list(POP_FRONT rows variable debian_program debian_package freebsd_program freebsd_package)
    if(variable STREQUAL tool)
      if(FASTPIX_HOSTCAPS_TOOL_HOST STREQUAL "FreeBSD")
        set(${program_variable} ${freebsd_program} PARENT_SCOPE)
        set(${package_variable} ${freebsd_package} PARENT_SCOPE)
      else()
        set(${program_variable} ${debian_program} PARENT_SCOPE)
        set(${package_variable} ${debian_package} PARENT_SCOPE)
      endif()
      return()
    endif()
  endwhile()
  message(FATAL_ERROR "No tool ${tool} in cmake/Tools.cmake")
endfunction()

function(find_tools)
  set(rows ${FASTPIX_HOSTCAPS_TOOLS})
  set(debian_packages)
  while(rows)
    list(POP_FRONT rows variable debian_program debian_package freebsd_program freebsd_package)
    list(APPEND debian_packages ${debian_package})
    tool_facts(${variable} program package)
    if(NOT program STREQUAL "-")
      find_program(${variable} ${program})
      mark_as_advanced(${variable})
    endif()
  endwhile()
  list(REMOVE_DUPLICATES debian_packages)
  set(FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES ${debian_packages} PARENT_SCOPE)
endfunction()
find_tools()
