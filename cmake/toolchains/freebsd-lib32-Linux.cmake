# The 32-bit libraries of a FreeBSD amd64 host, built on Linux: the same
# bytes as for an i386 host, cross-built (freebsd-i386.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/freebsd-i386.cmake)
