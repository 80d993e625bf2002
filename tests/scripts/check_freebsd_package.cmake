# cmake -DPACKAGE=<file> -DBSDTAR=<bsdtar> -DNAME=<name> -DVERSION=<version>
#       -DABI=<abi> -DARCH=<arch> -DPREFIX=<prefix> -DEPOCH=<seconds>
#       [-DSHLIBS=<soname>,...] [-DLDCONFIG=ON] [-DDEPENDS=<package name>]
#       -P check_freebsd_package.cmake
#
# Checks a FreeBSD package as pkg(8) reads it: its file name; its members,
# +COMPACT_MANIFEST and +MANIFEST first, then the files under their names
# from the root in name order, all under PREFIX, owned by root:wheel (0:0)
# and dated EPOCH, files 0644 and links 0755; and its manifest: the fields pkg needs,
# with the name, version, ABI, architecture and prefix given, the flatsize
# as an integer, every member listed in its files and every listed file a
# member, each with its sum ("1$" and the sha256 of its content, or of a
# link's target), mode, owner and target, and the flatsize their sizes'
# total; the libraries it provides (SHLIBS), the scripts that update the
# loader's hints (LDCONFIG) or none, the package it depends on (DEPENDS) or
# none; a compact manifest that is the manifest without its files and
# scripts; and no FreeBSD_version annotation newer than the first release
# of the ABI's major version.
include(${CMAKE_CURRENT_LIST_DIR}/freebsd_package.cmake)

get_filename_component(what ${PACKAGE} NAME)
if(NOT EXISTS ${PACKAGE})
  message(FATAL_ERROR "FAIL: no package ${PACKAGE}")
endif()
read_package(package ${PACKAGE})
set(manifest "${package_MANIFEST}")

# The members.
list(LENGTH package_MEMBERS count)
if(count LESS 3)
  message(FATAL_ERROR "FAIL: ${what} holds [${package_MEMBERS}]: no manifests and files")
endif()
list(SUBLIST package_MEMBERS 0 2 leading)
expect("the leading members" "+COMPACT_MANIFEST;+MANIFEST" "${leading}")
list(SUBLIST package_MEMBERS 2 -1 members)
set(sorted ${members})
list(SORT sorted)
expect("the files in name order" "${sorted}" "${members}")
set(odd)
foreach(member IN LISTS members)
  if(NOT member MATCHES "^/" OR member MATCHES "^/?\\+")
    list(APPEND odd ${member})
  endif()
endforeach()
expect("files not named from the root" "" "${odd}")
# pkg delete removes a package's files, then each directory under its
# prefix that they leave empty: a file outside the prefix would leave its
# directories behind.
set(odd)
foreach(member IN LISTS members)
  string(FIND "${member}" "${PREFIX}/" at)
  if(NOT at EQUAL 0)
    list(APPEND odd ${member})
  endif()
endforeach()
expect("files outside the prefix ${PREFIX}" "" "${odd}")

set(odd)
foreach(member IN LISTS package_MEMBERS)
  member_attributes(attributes package ${member})
  foreach(key uname gname uid gid time type mode)
    attribute(${key} "${attributes}" ${key})
  endforeach()
  if(NOT "${uname}:${gname}:${uid}:${gid}:${time}" STREQUAL "root:wheel:0:0:${EPOCH}.0"
     OR NOT "${type}:${mode}" MATCHES "^(file:644|link:755)$")
    list(APPEND odd "${member} (${attributes})")
  endif()
endforeach()
expect("members other than root:wheel (0:0), dated ${EPOCH}, files 0644 and links 0755" "" "${odd}")

# The manifest's own fields.
string(JSON type ERROR_VARIABLE error TYPE "${manifest}")
if(NOT type STREQUAL "OBJECT")
  message(FATAL_ERROR "FAIL: +MANIFEST is not a JSON object: ${error}")
endif()
set(empty)
foreach(key origin name version comment desc maintainer www prefix abi arch licenselogic)
  json_value(value "${manifest}" ${key})
  if(value STREQUAL "")
    list(APPEND empty ${key})
  endif()
endforeach()
expect("fields missing or empty" "" "${empty}")
foreach(key_value "name|${NAME}" "version|${VERSION}" "abi|${ABI}" "arch|${ARCH}" "prefix|${PREFIX}")
  string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${key_value}")
  set(key ${CMAKE_MATCH_1})
  set(value ${CMAKE_MATCH_2})
  json_value(found "${manifest}" ${key})
  expect("${key}" "${value}" "${found}")
endforeach()
json_items(licenses "${manifest}" licenses)
expect("licenses" "MIT" "${licenses}")
string(JSON flatsize_type ERROR_VARIABLE error TYPE "${manifest}" flatsize)
json_value(flatsize "${manifest}" flatsize)
if(flatsize_type STREQUAL "NUMBER" AND flatsize MATCHES "^[0-9]+$")
  pass("flatsize is an integer: ${flatsize}")
else()
  fail("flatsize is [${flatsize}], a ${flatsize_type}, not an integer")
endif()

# Its files against the members.
json_items(listed "${manifest}" files)
set(missing ${members})
list(REMOVE_ITEM missing ${listed})
set(unpacked ${listed})
list(REMOVE_ITEM unpacked ${members})
expect("members the manifest's files leave out" "" "${missing}")
expect("files the manifest lists that are no member" "" "${unpacked}")
set(odd)
set(total 0)
foreach(member IN LISTS members)
  member_attributes(attributes package ${member})
  attribute(type "${attributes}" type)
  if(type STREQUAL "link")
    attribute(target "${attributes}" link)
    string(SHA256 sum "${target}")
    string(LENGTH "${target}" size)
  else()
    set(target "")
    attribute(sum "${attributes}" sha256digest)
    attribute(size "${attributes}" size)
  endif()
  attribute(mode "${attributes}" mode)
  math(EXPR total "${total} + ${size}")
  set(expected "1$${sum}|0${mode}|root|wheel|${target}")
  set(found "")
  foreach(key sum perm uname gname symlink_target)
    json_value(value "${manifest}" files ${member} ${key})
    string(APPEND found "|${value}")
  endforeach()
  string(REGEX REPLACE "^\\|" "" found "${found}")
  if(NOT found STREQUAL expected)
    list(APPEND odd "${member}: lists [${found}], holds [${expected}]")
  endif()
endforeach()
expect("files whose sum, mode, owner or target the manifest misstates" "" "${odd}")
expect("flatsize, the files' sizes and the links' targets' lengths" "${total}" "${flatsize}")

json_items(provided "${manifest}" shlibs_provided)
string(REPLACE "," ";" expected "${SHLIBS}")
list(SORT expected)
expect("shlibs_provided" "${expected}" "${provided}")

json_items(scripts "${manifest}" scripts)
if(LDCONFIG)
  expect("scripts" "post-deinstall;post-install" "${scripts}")
  foreach(script post-install post-deinstall)
    json_value(text "${manifest}" scripts ${script})
    if(text MATCHES "(^|[ /])service ldconfig restart( |$)")
      pass("${script} restarts ldconfig: [${text}]")
    else()
      fail("${script} does not restart ldconfig: [${text}]")
    endif()
  endforeach()
else()
  expect("scripts" "" "${scripts}")
endif()

json_items(depends "${manifest}" deps)
expect("dependencies" "${DEPENDS}" "${depends}")
if(DEPENDS)
  json_value(version "${manifest}" deps ${DEPENDS} version)
  json_value(origin "${manifest}" deps ${DEPENDS} origin)
  json_value(own_origin "${manifest}" origin)
  expect("${DEPENDS}'s version and origin" "${VERSION} ${own_origin}" "${version} ${origin}")
endif()

# The compact manifest, which pkg reads first: the manifest without its files
# and scripts.
json_items(keys "${manifest}")
list(REMOVE_ITEM keys files scripts)
json_items(compact_keys "${package_COMPACT_MANIFEST}")
expect("fields of +COMPACT_MANIFEST" "${keys}" "${compact_keys}")
set(odd)
foreach(key IN LISTS keys)
  json_value(full "${manifest}" ${key})
  json_value(compact "${package_COMPACT_MANIFEST}" ${key})
  if(NOT full STREQUAL compact)
    list(APPEND odd ${key})
  endif()
endforeach()
expect("fields +COMPACT_MANIFEST gives otherwise" "" "${odd}")

# pkg refuses no package for its FreeBSD_version, but it is what the package
# claims to need: the first release of the major version it is for.
string(REGEX MATCH "^FreeBSD:([0-9]+):" _ "${ABI}")
set(abi_major ${CMAKE_MATCH_1})
json_value(osversion "${manifest}" annotations FreeBSD_version)
if(osversion STREQUAL "")
  pass("no FreeBSD_version annotation")
elseif(osversion MATCHES "^${abi_major}00[0-9][0-9][0-9]$")
  pass("FreeBSD_version ${osversion}: the first release of FreeBSD ${abi_major}")
else()
  fail("FreeBSD_version ${osversion} is newer than FreeBSD ${abi_major}.0, or of another major version")
endif()

finish("${what} is a package as pkg reads it")
