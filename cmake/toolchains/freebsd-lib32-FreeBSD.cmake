# The 32-bit libraries of a FreeBSD amd64 host, built on the host itself by
# its own compiler: -m32 makes i386 code, which the host's clang links
# against its /usr/lib32. Nothing is cross-compiled: what the build makes
# runs here, under the host's 32-bit loader.
include(${CMAKE_CURRENT_LIST_DIR}/compile-32-bit.cmake)
set(FASTPIX_HOSTCAPS_TARGET_PLATFORM freebsd-i386)
