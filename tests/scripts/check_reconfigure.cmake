# cmake -DSOURCE=<dir> -DWORK=<dir> -DGENERATOR=<generator> [-DMAKE_PROGRAM=<program>]
#       [-DGIT=<git>] -DFILES=<path>,... -P check_reconfigure.cmake
#
# Shows that editing a file the build reads when it is configured makes the
# next build configure it again: in a copy of the source tree, configured
# and built once, a build with nothing changed configures nothing, and
# after each of FILES (paths in the tree) is touched the build configures.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)
file(REMOVE_RECURSE ${WORK})
set(DESTINATION ${WORK}/source)
set(STAMP ${WORK}/source.stamp)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/CopySource.cmake)
set(build ${WORK}/build)
set(generator -G ${GENERATOR})
if(MAKE_PROGRAM)
  list(APPEND generator -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -S ${DESTINATION} -B ${build} ${generator}
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# build(<variable>): builds, and says whether the build configured again.
function(build variable)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${build} OUTPUT_VARIABLE output ERROR_VARIABLE output
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message("${output}")
    message(FATAL_ERROR "FAIL: the copy does not build")
  endif()
  if(output MATCHES "-- Configuring done")
    set(${variable} "configures again" PARENT_SCOPE)
  else()
    set(${variable} "configures nothing" PARENT_SCOPE)
  endif()
endfunction()

build(first)
build(unchanged)
expect("a build with nothing changed" "configures nothing" "${unchanged}")
string(REPLACE "," ";" files "${FILES}")
foreach(file IN LISTS files)
  # Later than anything the last build wrote, whatever the clock's grain.
  execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1.1)
  file(TOUCH ${DESTINATION}/${file})
  build(after)
  expect("a build after ${file} changed" "configures again" "${after}")
endforeach()
finish("editing what the build reads when configured configures it again")
