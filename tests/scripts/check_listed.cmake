# cmake -DLIST=<file> -DNAMES=<name>,... -P check_listed.cmake
#
# Checks that a list of names, one a line, holds each of NAMES: that the
# one line which installs what the tests need installs every package a
# test or the build may ask for.
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)
file(STRINGS ${LIST} listed REGEX "^[^#]")
string(REPLACE "," ";" names "${NAMES}")
set(missing)
foreach(name IN LISTS names)
  if(NOT name IN_LIST listed)
    list(APPEND missing ${name})
  endif()
endforeach()
get_filename_component(what ${LIST} NAME)
expect("packages asked for that ${what} leaves out" "" "${missing}")
finish("${what} holds every package asked for")
