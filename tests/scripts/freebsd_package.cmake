# Included by the checks of FreeBSD packages (cmake -P): a package read as
# pkg(8) reads it, and its JSON manifest. bsdtar is ${BSDTAR}.
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)

# read_package(<prefix> <package file>)
#
# Sets <prefix>_MEMBERS, the members' names as the archive stores them, in
# its order; <prefix>_ATTRIBUTES, each member's name from the root without
# its leading slash, a space and its attributes as bsdtar describes them
# ("type=file mode=644 uname=root ...", with the content's sha256digest), in
# bsdtar's order; and <prefix>_MANIFEST and
# <prefix>_COMPACT_MANIFEST, the JSON texts of +MANIFEST and
# +COMPACT_MANIFEST. Fails the check if the file is no archive.
function(read_package prefix file)
  execute_process(COMMAND ${BSDTAR} -tf ${file} OUTPUT_VARIABLE names RESULT_VARIABLE status)
  execute_process(COMMAND ${BSDTAR} -cf - --format=mtree
      --options=!all,type,mode,uname,gname,uid,gid,time,size,link,sha256 @${file}
    OUTPUT_VARIABLE description RESULT_VARIABLE described)
  if(NOT status EQUAL 0 OR NOT described EQUAL 0)
    message(FATAL_ERROR "FAIL: bsdtar cannot read ${file}")
  endif()
  string(REGEX REPLACE "\n$" "" names "${names}")
  string(REPLACE "\n" ";" names "${names}")
  # One line a member, after the "#mtree" line: "./path key=value ...".
  string(REGEX MATCHALL "\n[^\n]+" lines "${description}")
  set(attributes)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^\n\./" "" line "${line}")
    list(APPEND attributes "${line}")
  endforeach()
  foreach(member MANIFEST COMPACT_MANIFEST)
    execute_process(COMMAND ${BSDTAR} -xOf ${file} +${member} OUTPUT_VARIABLE text)
    set(${prefix}_${member} "${text}" PARENT_SCOPE)
  endforeach()
  set(${prefix}_MEMBERS "${names}" PARENT_SCOPE)
  set(${prefix}_ATTRIBUTES "${attributes}" PARENT_SCOPE)
endfunction()

# member_attributes(<variable> <prefix> <member>): the attributes of the
# member so named, as read_package(<prefix>) read them.
function(member_attributes variable prefix member)
  string(REGEX REPLACE "^/" "" name "${member}")
  set(found "")
  foreach(line IN LISTS ${prefix}_ATTRIBUTES)
    string(FIND "${line}" "${name} " at)
    if(at EQUAL 0)
      string(LENGTH "${name} " length)
      string(SUBSTRING "${line}" ${length} -1 found)
      break()
    endif()
  endforeach()
  set(${variable} "${found}" PARENT_SCOPE)
endfunction()

# attribute(<variable> <attributes> <key>): one attribute's value, or empty.
function(attribute variable attributes key)
  if(" ${attributes} " MATCHES " ${key}=([^ ]*) ")
    set(${variable} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${variable} "" PARENT_SCOPE)
  endif()
endfunction()

# json_value(<variable> <json> <path>...): the value at <path> (a string as
# it is, anything else as JSON text), or empty if there is none.
function(json_value variable json)
  string(JSON value ERROR_VARIABLE error GET "${json}" ${ARGN})
  if(error)
    set(value "")
  endif()
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

# json_items(<variable> <json> <path>...): sorted, the keys of the object
# at <path> (none: the top) or the strings of the array there; empty if
# there is neither.
function(json_items variable json)
  set(items)
  string(JSON type ERROR_VARIABLE error TYPE "${json}" ${ARGN})
  if(type STREQUAL "OBJECT" OR type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" ${ARGN})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        if(type STREQUAL "OBJECT")
          string(JSON item MEMBER "${json}" ${ARGN} ${index})
        else()
          string(JSON item GET "${json}" ${ARGN} ${index})
        endif()
        list(APPEND items "${item}")
      endforeach()
    endif()
  endif()
  list(SORT items)
  set(${variable} "${items}" PARENT_SCOPE)
endfunction()
