# The stand-in's proof of fidelity: the same sources built against the
# stand-in system root of freebsd-standin/ give the same stripped libraries,
# byte for byte, as this build against a real FreeBSD system root.
set(standin_build ${CMAKE_CURRENT_BINARY_DIR}/standin-build)
add_freebsd_build(standin_libraries ${standin_build} ${CMAKE_TOOLCHAIN_FILE}
  -DFASTPIX_HOSTCAPS_FREEBSD_SYSROOT= -DFASTPIX_HOSTCAPS_FREEBSD_LIB32=${FASTPIX_HOSTCAPS_FREEBSD_LIB32})

set(compared)
foreach(library IN LISTS libraries)
  list(APPEND compared --library lib${library}.so.${PROJECT_VERSION}:${PROJECT_BINARY_DIR}/${library}:${standin_build}/${library})
endforeach()
add_tool_test(freebsd_sysroot.standin_fidelity TOOLS READELF
  COMMAND sh ${scripts}/compare_libraries.sh --objcopy ${CMAKE_OBJCOPY} ${compared})
