# Builds for the 32-bit x86 runtime of an x86_64 Linux machine
# (Debian: g++-multilib).
include(${CMAKE_CURRENT_LIST_DIR}/compile-32-bit.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../Platform.cmake)
platform_facts(i386_linux KEY i386)
set(CMAKE_LIBRARY_ARCHITECTURE ${i386_linux_TRIPLET})
# What the build checks that the compiler makes (expect_target_platform()).
set(FASTPIX_HOSTCAPS_TARGET_PLATFORM i386)
