# cmake -DCONSOLE=<log> -DWORK=<dir> -DBSDTAR=<bsdtar> -DBASE64=<base64>
#       -DPACKAGES=<package file>,... -P compare_freebsd_packages.cmake
#
# Compares each of our packages with the one FreeBSD's pkg wrote anew from
# it once installed (`pkg create <name>`), which the FreeBSD job put on the
# serial console in base64 between "=== FILE <file name> BEGIN" and
# "=== FILE <file name> END": the same members, with the same types, modes,
# owners, sizes, targets and contents, and the same manifest, field by
# field, the files' sums, modes and owners, the scripts and shlibs_provided
# among them. Two things pkg writes otherwise, and they are left out: the
# members' dates (pkg dates its manifests 1970 and each file as it lies on
# disk) and their numeric owner and group (pkg writes 65534, nobody's, for
# both: it names owners by name, and installs them so).
include(${CMAKE_CURRENT_LIST_DIR}/freebsd_package.cmake)

# json_differences(<variable> <json> <other json> <path>...): the paths, from
# <path>, at which the two differ; objects are compared key by key, in any
# order.
function(json_differences variable one other)
  string(JSON type ERROR_VARIABLE error TYPE "${one}" ${ARGN})
  string(JSON other_type ERROR_VARIABLE error TYPE "${other}" ${ARGN})
  list(JOIN ARGN "." here)
  set(differences)
  if(NOT type STREQUAL other_type)
    list(APPEND differences "${here}")
  elseif(type STREQUAL "OBJECT")
    json_keys(keys "${one}" ${ARGN})
    json_keys(other_keys "${other}" ${ARGN})
    set(all ${keys} ${other_keys})
    list(REMOVE_DUPLICATES all)
    foreach(key IN LISTS all)
      json_differences(below "${one}" "${other}" ${ARGN} ${key})
      list(APPEND differences ${below})
    endforeach()
  else()
    json_value(value "${one}" ${ARGN})
    json_value(other_value "${other}" ${ARGN})
    if(NOT value STREQUAL other_value)
      list(APPEND differences "${here}")
    endif()
  endif()
  set(${variable} "${differences}" PARENT_SCOPE)
endfunction()

file(STRINGS ${CONSOLE} console)
file(MAKE_DIRECTORY ${WORK})
string(REPLACE "," ";" packages "${PACKAGES}")
foreach(ours IN LISTS packages)
  get_filename_component(name ${ours} NAME)
  # The lines of the file's block.
  set(inside FALSE)
  set(encoded "")
  foreach(line IN LISTS console)
    string(REPLACE "\r" "" line "${line}")
    if(line STREQUAL "=== FILE ${name} BEGIN")
      set(inside TRUE)
    elseif(line STREQUAL "=== FILE ${name} END")
      break()
    elseif(inside)
      string(APPEND encoded "${line}\n")
    endif()
  endforeach()
  if(encoded STREQUAL "")
    fail("${name}: pkg wrote no such package on the console")
    continue()
  endif()
  set(theirs ${WORK}/${name})
  file(WRITE ${theirs}.b64 "${encoded}")
  execute_process(COMMAND ${BASE64} -d ${theirs}.b64 OUTPUT_FILE ${theirs} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    fail("${name}: cannot decode the package pkg wrote")
    continue()
  endif()

  read_package(our ${ours})
  read_package(their ${theirs})
  expect("${name}: members" "${our_MEMBERS}" "${their_MEMBERS}")
  set(odd)
  foreach(member IN LISTS our_MEMBERS)
    if(member MATCHES "^\\+")
      continue()
    endif()
    member_attributes(our_attributes our ${member})
    member_attributes(their_attributes their ${member})
    foreach(attributes our_attributes their_attributes)
      string(REGEX REPLACE " (time|uid|gid)=[^ ]*" "" ${attributes} "${${attributes}}")
    endforeach()
    if(NOT our_attributes STREQUAL their_attributes)
      list(APPEND odd "${member}: [${our_attributes}] and pkg's [${their_attributes}]")
    endif()
  endforeach()
  expect("${name}: members pkg writes otherwise" "" "${odd}")
  foreach(manifest MANIFEST COMPACT_MANIFEST)
    json_differences(differences "${our_${manifest}}" "${their_${manifest}}")
    expect("${name}: fields of +${manifest} pkg writes otherwise" "" "${differences}")
  endforeach()
endforeach()
finish("pkg writes the installed packages as we wrote them")
