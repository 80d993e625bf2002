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

# json_keys(<variable> <json> <path>...): the keys of the object at <path>
# (none: the top), sorted; empty if there is no such object.
function(json_keys variable json)
  set(keys)
  string(JSON type ERROR_VARIABLE error TYPE "${json}" ${ARGN})
  if(type STREQUAL "OBJECT")
    string(JSON count LENGTH "${json}" ${ARGN})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        string(JSON key MEMBER "${json}" ${ARGN} ${index})
        list(APPEND keys "${key}")
      endforeach()
    endif()
  endif()
  list(SORT keys)
  set(${variable} "${keys}" PARENT_SCOPE)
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

# json_strings(<variable> <json> <path>...): the strings of the array at
# <path>, sorted; empty if there is no such array.
function(json_strings variable json)
  set(strings)
  string(JSON type ERROR_VARIABLE error TYPE "${json}" ${ARGN})
  if(type STREQUAL "ARRAY")
    string(JSON count LENGTH "${json}" ${ARGN})
    if(count GREATER 0)
      math(EXPR last "${count} - 1")
      foreach(index RANGE ${last})
        string(JSON item GET "${json}" ${ARGN} ${index})
        list(APPEND strings "${item}")
      endforeach()
    endif()
  endif()
  list(SORT strings)
  set(${variable} "${strings}" PARENT_SCOPE)
endfunction()
