# Runs the FreeBSD cross-build's own bytes here. Its code is plain i386 code:
# copies of its libraries with the OS/ABI byte set to System V load on this
# i386 runtime, beside a stand-in libc.so.7 that provides memcpy@FBSD_1.0,
# and the same C clients run against them as against the native libraries.
set(runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/freebsd-bytes)

tools_missing(missing CLANG CLANGXX LLD)
if(missing)
  foreach(test loads_freebsd_copies memcpy_binds_to_libc_so_7 ${linked_clients} reload_test load_by_soname)
    add_test(NAME freebsd_bytes.${test} COMMAND true)
    disable_test(freebsd_bytes.${test} "${missing} (the FreeBSD cross-build)")
  endforeach()
  return()
endif()

set(freebsd_build ${CMAKE_CURRENT_BINARY_DIR}/freebsd-i386)
add_freebsd_build(freebsd_i386_libraries ${freebsd_build} ${PROJECT_SOURCE_DIR}/cmake/toolchains/freebsd-i386.cmake)

add_executable(set_elf_osabi ${clients_dir}/set_elf_osabi.c)
include(${PROJECT_SOURCE_DIR}/freebsd-standin/LibcStandin.cmake)
add_libc_standin(freebsd_bytes_libc ${runtime_dir})

set(copies)
foreach(library IN LISTS libraries)
  set(copy ${runtime_dir}/lib${library}.so.0)
  add_custom_command(OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -E copy ${freebsd_build}/${library}/lib${library}.so.0 ${copy}
    COMMAND set_elf_osabi ${copy} 0
    DEPENDS freebsd_i386_libraries set_elf_osabi
    COMMENT "Copying the FreeBSD lib${library}.so.0 as a System V object"
    VERBATIM)
  list(APPEND copies ${copy})
endforeach()
add_custom_target(freebsd_bytes ALL DEPENDS ${copies} freebsd_bytes_libc)

# The loader takes LD_LIBRARY_PATH before the clients' own run path, so the
# clients bind the copies; the first test shows that they do.
add_test(NAME freebsd_bytes.loads_freebsd_copies COMMAND fastpix_client)
set_tests_properties(freebsd_bytes.loads_freebsd_copies PROPERTIES
  ENVIRONMENT "LD_LIBRARY_PATH=${runtime_dir};LD_TRACE_LOADED_OBJECTS=1"
  PASS_REGULAR_EXPRESSION
    "libfastpix.so.0 => [^\n]*freebsd-bytes/libfastpix.so.0 [^\n]*\n[^\n]*libhostcaps.so.0 => [^\n]*freebsd-bytes/libhostcaps.so.0 .*libc.so.7 => [^\n]*freebsd-bytes/libc.so.7 ")
# Their memcpy@FBSD_1.0 binds to the stand-in's, as it binds to libc.so.7 on
# FreeBSD: glibc's memcpy is in other versions.
add_test(NAME freebsd_bytes.memcpy_binds_to_libc_so_7
  COMMAND sh ${scripts}/expect_binding.sh --library ${runtime_dir}/libfastpix.so.0
    --definer ${runtime_dir}/libc.so.7 --symbol memcpy --version FBSD_1.0
    --program $<TARGET_FILE:ind_table_test>)
set_tests_properties(freebsd_bytes.memcpy_binds_to_libc_so_7 PROPERTIES
  ENVIRONMENT "LD_LIBRARY_PATH=${runtime_dir}")
add_client_tests(freebsd_bytes. ${runtime_dir}/libfastpix.so.0 LD_LIBRARY_PATH=${runtime_dir})
