# cmake -DLOG=<file> -DSTATUS=<file> -P record_run.cmake -- <command>...
#
# Runs the command, keeping what it prints in LOG and its exit status in
# STATUS, and succeeds whatever the command did: a build step whose result
# tests report.
cmake_minimum_required(VERSION 3.25)
set(command)
set(after_separator FALSE)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(index RANGE ${last})
  if(after_separator)
    list(APPEND command "${CMAKE_ARGV${index}}")
  elseif(CMAKE_ARGV${index} STREQUAL "--")
    set(after_separator TRUE)
  endif()
endforeach()
execute_process(COMMAND ${command} OUTPUT_FILE ${LOG} ERROR_FILE ${LOG} RESULT_VARIABLE status)
file(WRITE ${STATUS} "${status}\n")
