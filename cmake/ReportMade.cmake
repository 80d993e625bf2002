# cmake -DLIST=<file> -DSOURCE_DIR=<dir> -P ReportMade.cmake
#
# Prints the line that ends a build and a test run: the files the build
# made for its users, as LIST names them, each from the source tree where
# it lies in it (build/default/fastpix/libfastpix.so.0.1.0).
cmake_minimum_required(VERSION 3.25)
# Read whole: file(STRINGS) would drop the bytes of non-ASCII letters.
file(READ ${LIST} files)
string(REGEX REPLACE "\n$" "" files "${files}")
string(REPLACE "\n" ";" files "${files}")
set(named "")
foreach(file IN LISTS files)
  if(EXISTS ${file})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    if(NOT relative MATCHES "^\\.\\./")
      set(file ${relative})
    endif()
    string(APPEND named ", ${file}")
  endif()
endforeach()
string(REGEX REPLACE "^, " "" named "${named}")
# Nothing made yet (ctest -N before a build): nothing to name.
if(named)
  message("Made ${named}")
endif()
