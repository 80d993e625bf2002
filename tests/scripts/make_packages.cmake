# cmake -DCPACK=<cpack> -DCONFIG=<CPackConfig.cmake> -DOUTPUT=<dir> -P make_packages.cmake
#
# Makes the Debian packages of a build afresh in OUTPUT.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${OUTPUT}"
  COMMAND_ERROR_IS_FATAL ANY)
