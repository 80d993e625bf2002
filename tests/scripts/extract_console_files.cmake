# cmake -DCONSOLE=<log> -DOUTPUT=<dir> -DBASE64=<base64> -P extract_console_files.cmake
#
# Writes into OUTPUT each file a FreeBSD job put on the serial console in
# base64 (b64encode -r) between "=== FILE <name> BEGIN" and
# "=== FILE <name> END", under its name. Fails if there is none.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
file(STRINGS ${CONSOLE} lines)
set(name "")
set(names)
foreach(line IN LISTS lines)
  string(REPLACE "\r" "" line "${line}")
  if(line MATCHES "^=== FILE (.+) BEGIN$")
    set(name ${CMAKE_MATCH_1})
    set(encoded "")
  elseif(name AND line STREQUAL "=== FILE ${name} END")
    file(WRITE ${OUTPUT}/${name}.b64 "${encoded}")
    execute_process(COMMAND ${BASE64} -d ${OUTPUT}/${name}.b64 OUTPUT_FILE ${OUTPUT}/${name}
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "FAIL: ${name}: cannot decode it")
    endif()
    file(REMOVE ${OUTPUT}/${name}.b64)
    list(APPEND names ${name})
    set(name "")
  elseif(name)
    string(APPEND encoded "${line}\n")
  endif()
endforeach()
if(NOT names)
  message(FATAL_ERROR "FAIL: the console holds no file")
endif()
message("ok:   the console gave ${names}")
