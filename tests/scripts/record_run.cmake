# cmake -DLOG=<file> -DSTATUS=<file> -P record_run.cmake -- <command>...
#
# Runs the command, keeping what it prints in LOG and its exit status in
# STATUS, and succeeds whatever the command did: a build step whose result
# tests report.
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)
arguments_after_separator(command)
execute_process(COMMAND ${command} OUTPUT_FILE ${LOG} ERROR_FILE ${LOG} RESULT_VARIABLE status)
file(WRITE ${STATUS} "${status}\n")
