# The compilers and the linker of the i386 FreeBSD cross-build, found once,
# by full path: clang and clang++ (Debian: clang) and ld.lld (Debian: lld).
# Sets FREEBSD_CLANG, FREEBSD_CLANGXX and FREEBSD_LLD, and FREEBSD_COMPILERS_FOUND;
# without them, FREEBSD_COMPILERS_MISSING says what to install.
find_program(FREEBSD_CLANG clang)
find_program(FREEBSD_CLANGXX clang++)
find_program(FREEBSD_LLD ld.lld)
mark_as_advanced(FREEBSD_CLANG FREEBSD_CLANGXX FREEBSD_LLD)
if(FREEBSD_CLANG AND FREEBSD_CLANGXX AND FREEBSD_LLD)
  set(FREEBSD_COMPILERS_FOUND TRUE)
else()
  set(FREEBSD_COMPILERS_FOUND FALSE)
endif()
set(FREEBSD_COMPILERS_MISSING
  "the i386 FreeBSD cross-build needs clang, clang++ and ld.lld: install the Debian packages clang and lld")
