# cmake -DOURS=<package file>,... -DTHEIRS=<dir> -DBSDTAR=<bsdtar>
#       [-DREBUILT=<member>,...] -P compare_freebsd_packages.cmake
#
# Compares each of our packages with the package of the same name in
# THEIRS, made elsewhere from the same sources: by FreeBSD's pkg, which
# wrote it anew from our package once installed (`pkg create <name>`), or by
# a build on FreeBSD itself. They must hold the same members, with the same
# types, modes, owners, sizes, targets and contents, and the same manifest,
# field by field, the files' sums, modes and owners, the scripts and
# shlibs_provided among them. Two things pkg writes otherwise, and they are
# left out: the members' dates (pkg dates its manifests 1970 and each file
# as it lies on disk) and their numeric owner and group (pkg writes 65534,
# nobody's, for both: it names owners by name, and installs them so).
# REBUILT names the members another compiler or another CMake makes
# otherwise: their sizes and contents, their sums and the package's flatsize
# may differ, and are reported.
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
    json_items(keys "${one}" ${ARGN})
    json_items(other_keys "${other}" ${ARGN})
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

string(REPLACE "," ";" packages "${OURS}")
string(REPLACE "," ";" rebuilt "${REBUILT}")
foreach(ours IN LISTS packages)
  get_filename_component(name ${ours} NAME)
  set(theirs ${THEIRS}/${name})
  if(NOT EXISTS ${theirs})
    fail("${name}: there is no such package in ${THEIRS}")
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
    set(left_out "time|uid|gid")
    if(member IN_LIST rebuilt)
      string(APPEND left_out "|size|sha256digest")
      if(NOT our_attributes STREQUAL their_attributes)
        message("      ${member} is another build's: [${our_attributes}], [${their_attributes}]")
      endif()
    endif()
    foreach(attributes our_attributes their_attributes)
      string(REGEX REPLACE " (${left_out})=[^ ]*" "" ${attributes} " ${${attributes}}")
    endforeach()
    if(NOT our_attributes STREQUAL their_attributes)
      list(APPEND odd "${member}: [${our_attributes}] and [${their_attributes}]")
    endif()
  endforeach()
  expect("${name}: members written otherwise" "" "${odd}")
  set(allowed)
  if(rebuilt)
    set(allowed flatsize)
    foreach(member IN LISTS rebuilt)
      list(APPEND allowed files.${member}.sum)
    endforeach()
  endif()
  foreach(manifest MANIFEST COMPACT_MANIFEST)
    json_differences(differences "${our_${manifest}}" "${their_${manifest}}")
    foreach(difference IN LISTS differences)
      if(difference IN_LIST allowed)
        message("      ${difference} is another build's")
      endif()
    endforeach()
    list(REMOVE_ITEM differences ${allowed})
    expect("${name}: fields of +${manifest} written otherwise" "" "${differences}")
  endforeach()
endforeach()
finish("the packages hold the same, and say the same of it")
