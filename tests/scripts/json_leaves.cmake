# cmake -DJSON=<file> -DOUTPUT=<file> -P json_leaves.cmake
#
# Writes every leaf of a JSON document to OUTPUT, a line each: its type
# (STRING, NUMBER, BOOLEAN, NULL, or OBJECT and ARRAY when empty), the keys
# and indexes that lead to it, and its value, separated by tabs, a newline
# in a value written as \n. A check in the shell reads a manifest so, with
# the JSON reader CMake has.
cmake_minimum_required(VERSION 3.25)
file(READ ${JSON} json)
string(JSON type ERROR_VARIABLE error TYPE "${json}")
if(error)
  message(FATAL_ERROR "FAIL: ${JSON} is no JSON document: ${error}")
endif()
set(leaves "")
# walk(<key or index>...): the leaves under that path.
function(walk)
  string(JSON type TYPE "${json}" ${ARGN})
  string(REPLACE ";" "\t" path "${ARGN}")
  if(type STREQUAL "OBJECT" OR type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" ${ARGN})
    if(count EQUAL 0)
      string(APPEND leaves "${type}\t${path}\t\n")
    else()
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        if(type STREQUAL "OBJECT")
          string(JSON key MEMBER "${json}" ${ARGN} ${index})
        else()
          set(key ${index})
        endif()
        walk(${ARGN} ${key})
      endforeach()
    endif()
  else()
    string(JSON value GET "${json}" ${ARGN})
    string(REPLACE "\n" "\\n" value "${value}")
    string(APPEND leaves "${type}\t${path}\t${value}\n")
  endif()
  set(leaves "${leaves}" PARENT_SCOPE)
endfunction()
walk()
file(WRITE ${OUTPUT} "${leaves}")
