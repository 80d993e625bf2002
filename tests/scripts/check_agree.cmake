# cmake -DWHAT=version -DVERSION=<version> -DCHANGELOG=<file> -P check_agree.cmake
# cmake -DWHAT=licence -DLICENSE=<file> -DCOPYRIGHT=<file> -P check_agree.cmake
#
# Where the build must state a fact twice, for two readers, the two agree:
# the project's version (CMakeLists.txt) is the upstream version of the
# changelog's newest entry (debian/changelog, which dpkg reads); the
# licence Debian's copyright file quotes, and its copyright line, are those
# of LICENSE, word for word.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)
if(WHAT STREQUAL "version")
  file(STRINGS ${CHANGELOG} entry LIMIT_COUNT 1)
  if(NOT entry MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\) ")
    fail("${CHANGELOG} begins with no entry: [${entry}]")
  endif()
  string(REGEX REPLACE "-[^-]*$" "" upstream "${CMAKE_MATCH_1}")
  expect("the changelog's upstream version" "${VERSION}" "${upstream}")
  finish("the project's version is the changelog's")
elseif(WHAT STREQUAL "licence")
  # LICENSE: a title, the copyright line, then the licence's paragraphs.
  file(STRINGS ${LICENSE} lines)
  list(FILTER lines INCLUDE REGEX ".")
  list(POP_FRONT lines title holder)
  string(REGEX REPLACE "^Copyright \\(c\\) " "" holder "${holder}")
  list(JOIN lines " " licence)
  # debian/copyright: the Files paragraph's Copyright field, and the text
  # under the last License field, its lines indented by one space and its
  # empty lines written " .".
  file(STRINGS ${COPYRIGHT} copyright)
  set(quoted)
  set(in_licence FALSE)
  set(stated_holder "")
  foreach(line IN LISTS copyright)
    if(line MATCHES "^Copyright: (.*)$")
      set(stated_holder "${CMAKE_MATCH_1}")
    elseif(line MATCHES "^License: [^ ]+$")
      set(in_licence TRUE)
      set(quoted)
    elseif(in_licence AND line MATCHES "^ (.*)$")
      if(NOT CMAKE_MATCH_1 STREQUAL ".")
        list(APPEND quoted "${CMAKE_MATCH_1}")
      endif()
    else()
      set(in_licence FALSE)
    endif()
  endforeach()
  list(JOIN quoted " " quoted)
  expect("the copyright holder debian/copyright names" "${holder}" "${stated_holder}")
  if(quoted STREQUAL licence)
    pass("debian/copyright quotes LICENSE's licence word for word")
  else()
    fail("debian/copyright's licence is not LICENSE's:\n  [${quoted}]\n  [${licence}]")
  endif()
  finish("the licence is LICENSE's wherever it is stated")
else()
  message(FATAL_ERROR "check_agree.cmake: WHAT is version or licence, not [${WHAT}]")
endif()
