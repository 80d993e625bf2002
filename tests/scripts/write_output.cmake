# cmake -DPROGRAM=<program> -DOUTPUT=<file> -P write_output.cmake
#
# Runs a program and keeps what it prints, for the tests that read it.
execute_process(COMMAND "${PROGRAM}" OUTPUT_FILE "${OUTPUT}" COMMAND_ERROR_IS_FATAL ANY)
