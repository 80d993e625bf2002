# Included by the toolchain files that make 32-bit x86 code on a 64-bit
# host with the host's own compiler: -m32 for every compile and link.
foreach(kind C CXX)
  set(CMAKE_${kind}_FLAGS_INIT -m32)
endforeach()
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS_INIT -m32)
endforeach()
