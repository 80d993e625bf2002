# Builds for the 32-bit x86 runtime of an x86_64 Linux machine
# (Debian: g++-multilib).
foreach(kind C CXX)
  set(CMAKE_${kind}_FLAGS_INIT -m32)
endforeach()
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -m32)
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/Platform.cmake)
platform_facts(i386_linux KEY i386)
set(CMAKE_LIBRARY_ARCHITECTURE ${i386_linux_TRIPLET})
