# The C clients of the libraries, for any project that has the targets
# fastpix::fastpix and hostcaps::hostcaps: this one's tests, built against
# the libraries it builds, and tests/projects/clients, built against
# installed ones. The including project sets `expected` to tests/expected.
set(clients_dir ${CMAKE_CURRENT_LIST_DIR})

# The clients linked against both libraries, each a test of its own; and
# reload_test and load_by_soname, which load the libraries themselves and
# so are linked against neither.
set(linked_clients fastpix_client hostcaps_client ind_table_test interposed_memcpy_test threads_test)
if(FASTPIX_HOSTCAPS_SANITIZE)
  # A sanitizer's runtime interposes memcpy itself (clang's from inside the
  # program), so a client's own memcpy is no longer the one libfastpix
  # binds to: that client proves its point without a sanitizer.
  list(REMOVE_ITEM linked_clients interposed_memcpy_test)
endif()

# The clients' table of routines and questions, from the expected exports:
# each name with its result, "none", a number, or "table" for the setup,
# which the clients test on their own.
function(write_routines_table file)
  set(noop_entries "")
  set(question_entries "")
  foreach(library fastpix hostcaps)
    set(exports ${expected}/${library}.exports)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${exports})
    file(STRINGS ${exports} rows REGEX "^[A-Za-z_]")
    foreach(row IN LISTS rows)
      if(NOT row MATCHES "^([A-Za-z_0-9]+) +([a-z]+|[0-9]+)$")
        message(FATAL_ERROR "${exports}: a row that is no name and result: ${row}")
      endif()
      set(name ${CMAKE_MATCH_1})
      set(result ${CMAKE_MATCH_2})
      if(library STREQUAL "hostcaps")
        string(APPEND question_entries "  { \"${name}\", ${name}, ${result} },\n")
      elseif(result STREQUAL "none")
        string(APPEND noop_entries "  ENTRY(${name}, RETURNS_NOTHING),\n")
      elseif(result STREQUAL "0")
        string(APPEND noop_entries "  ENTRY(${name}, RETURNS_ZERO),\n")
      elseif(NOT result STREQUAL "table")
        message(FATAL_ERROR "${exports}: ${name} returns ${result}, which no client tests")
      endif()
    endforeach()
  endforeach()
  configure_file(${clients_dir}/routines.c.in ${file} @ONLY)
endfunction()

# add_clients(<routines table>)
#
# Builds the C clients for this build's platform, with the table of
# routines that write_routines_table() wrote.
function(add_clients routines_table)
  add_library(client_support STATIC ${routines_table} ${clients_dir}/foreign_calls.c
    ${clients_dir}/guarded_block.c ${clients_dir}/time_limit.c)
  target_include_directories(client_support PUBLIC ${clients_dir})
  target_link_libraries(client_support PUBLIC fastpix::fastpix hostcaps::hostcaps)
  find_package(Threads REQUIRED)
  foreach(client IN LISTS linked_clients)
    add_executable(${client} ${clients_dir}/${client}.c)
    target_link_libraries(${client} PRIVATE client_support Threads::Threads)
  endforeach()
  add_executable(reload_test ${clients_dir}/reload_test.c ${clients_dir}/time_limit.c)
  target_include_directories(reload_test PRIVATE
    $<TARGET_PROPERTY:fastpix::fastpix,INTERFACE_INCLUDE_DIRECTORIES>)
  target_link_libraries(reload_test PRIVATE ${CMAKE_DL_LIBS})
  add_executable(load_by_soname ${clients_dir}/load_by_soname.c ${clients_dir}/time_limit.c)
  target_link_libraries(load_by_soname PRIVATE ${CMAKE_DL_LIBS})
endfunction()

# add_client_tests(<prefix> <libfastpix file> [<var=value>...])
#
# Runs the clients, with the given environment, against the libraries the
# loader finds there; load_by_soname loads them by soname, as the client
# does, and calls every export the expected lists name.
function(add_client_tests prefix fastpix_file)
  set(tests)
  foreach(client IN LISTS linked_clients)
    add_test(NAME ${prefix}${client} COMMAND ${client})
    list(APPEND tests ${prefix}${client})
  endforeach()
  add_test(NAME ${prefix}reload_test COMMAND reload_test ${fastpix_file})
  add_test(NAME ${prefix}load_by_soname COMMAND load_by_soname
    libfastpix.so.0 ${expected}/fastpix.exports libhostcaps.so.0 ${expected}/hostcaps.exports)
  list(APPEND tests ${prefix}reload_test ${prefix}load_by_soname)
  if(ARGN)
    set_tests_properties(${tests} PROPERTIES ENVIRONMENT "${ARGN}")
  endif()
endfunction()
