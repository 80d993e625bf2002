# The C clients, run here against the libraries just built; load_by_soname
# finds them by soname where the loader is told to look (FreeBSD's 32-bit
# loader on an amd64 host reads LD_32_LIBRARY_PATH).
add_clients(${routines_table})
set(search_path)
foreach(library IN LISTS libraries)
  list(APPEND search_path $<TARGET_FILE_DIR:${library}>)
endforeach()
list(JOIN search_path ":" search_path)
add_client_tests("" $<TARGET_FILE:fastpix::fastpix>
  LD_LIBRARY_PATH=${search_path} LD_32_LIBRARY_PATH=${search_path})
