# cmake -DSETTINGS=<file> -P MakeFreeBSDPackages.cmake
#
# Installs the build staged, moves the libraries' debug information into
# files of their own, and writes both trees as FreeBSD packages (see
# FreeBSDPackages.cmake, which writes SETTINGS). A package is what
# `pkg create` writes and `pkg add` reads: a tar stream whose first members
# are +COMPACT_MANIFEST and +MANIFEST, pkg's JSON manifest without and with
# the files and scripts, followed by the files under their absolute names,
# in name order, owned by root:wheel, files 0644 and links 0755, compressed
# with zstd. Every member and every file's mtime is SourceDateEpoch.cmake's
# one date, so that the same sources give the same bytes.
cmake_minimum_required(VERSION 3.25)
include(${SETTINGS})
include(${CMAKE_CURRENT_LIST_DIR}/SourceDateEpoch.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/SplitDebug.cmake)
source_date_epoch(epoch ${CHANGELOG})

set(root ${STAGE}/root)
set(debug_root ${STAGE}/debug)
file(REMOVE_RECURSE ${STAGE})
set(ENV{DESTDIR} ${root}/)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

file(GLOB libraries LIST_DIRECTORIES false "${root}${PREFIX}/${LIBDIR}/lib*.so.*")
foreach(library IN LISTS libraries)
  if(NOT IS_SYMLINK ${library})
    get_filename_component(name ${library} NAME)
    split_debug(${library} ${debug_root}/usr/lib/debug${PREFIX}/${LIBDIR}/${name}.debug ${OBJCOPY})
  endif()
endforeach()

# A JSON string, and a JSON array of strings: the values the manifests are
# put together of, with string(JSON), which takes each value as JSON text
# and so a text quoted as a JSON string (CMake has nothing that quotes one).
function(json_string variable text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${variable} "\"${text}\"" PARENT_SCOPE)
endfunction()
function(json_array variable)
  set(array "")
  foreach(item IN LISTS ARGN)
    json_string(item "${item}")
    string(APPEND array ",${item}")
  endforeach()
  string(REGEX REPLACE "^," "" array "${array}")
  set(${variable} "[${array}]" PARENT_SCOPE)
endfunction()

# write_package(<tree> <package file> <name> <prefix> <comment> <description> [<field>...])
#
# Writes the package of the files and links under <tree>, all of which lie
# under <prefix>: pkg removes the directories the package emptied up to
# there, and no further. Each <field> is
# "key:JSON value"; a "scripts" field goes into +MANIFEST only.
function(write_package tree package_file name prefix comment description)
  # Written and packed in a directory of the package's own.
  get_filename_component(package ${package_file} NAME)
  set(work ${STAGE}/${package}.d)
  file(MAKE_DIRECTORY ${work})

  file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE ${tree} "${tree}/*")
  list(SORT paths)
  set(files "{}")
  # In a list of members a leading slash begins a command: a name from the
  # root is written with its slash escaped.
  set(members "")
  set(flatsize 0)
  foreach(path IN LISTS paths)
    set(file ${tree}/${path})
    set(entry "{}")
    # pkg sums a link by its target, and counts the target's length in the
    # package's size.
    if(IS_SYMLINK ${file})
      file(READ_SYMLINK ${file} target)
      string(SHA256 sum "${target}")
      string(LENGTH "${target}" size)
      json_string(target_json "${target}")
      string(JSON entry SET "${entry}" perm [["0755"]])
      string(JSON entry SET "${entry}" symlink_target "${target_json}")
      string(APPEND members "\\057${path} type=link mode=0755 link=${target}\n")
    else()
      file(SHA256 ${file} sum)
      file(SIZE ${file} size)
      string(JSON entry SET "${entry}" perm [["0644"]])
      file(RELATIVE_PATH contents ${work} ${file})
      string(APPEND members "\\057${path} type=file mode=0644 contents=${contents}\n")
    endif()
    math(EXPR flatsize "${flatsize} + ${size}")
    string(JSON entry SET "${entry}" sum "\"1$${sum}\"")
    string(JSON entry SET "${entry}" uname [["root"]])
    string(JSON entry SET "${entry}" gname [["wheel"]])
    string(JSON entry SET "${entry}" mtime ${epoch})
    string(JSON files SET "${files}" "/${path}" "${entry}")
  endforeach()

  set(compact "{}")
  foreach(key_value "name|${name}" "origin|${ORIGIN}" "version|${VERSION}" "comment|${comment}"
      "maintainer|${MAINTAINER}" "www|${WWW}" "abi|${ABI}" "arch|${ARCH}" "prefix|${prefix}"
      "desc|${description}")
    string(REGEX MATCH "^([^|]*)\\|(.*)$" _ "${key_value}")
    json_string(value "${CMAKE_MATCH_2}")
    string(JSON compact SET "${compact}" ${CMAKE_MATCH_1} "${value}")
  endforeach()
  string(JSON compact SET "${compact}" flatsize ${flatsize})
  string(JSON compact SET "${compact}" licenselogic [["single"]])
  string(JSON compact SET "${compact}" licenses [=[["MIT"]]=])
  string(JSON compact SET "${compact}" categories [=[["devel"]]=])
  set(manifest "${compact}")
  foreach(field IN LISTS ARGN)
    string(REGEX MATCH "^([^:]*):(.*)$" _ "${field}")
    if(NOT CMAKE_MATCH_1 STREQUAL "scripts")
      string(JSON compact SET "${compact}" ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
    string(JSON manifest SET "${manifest}" ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  endforeach()
  string(JSON manifest SET "${manifest}" files "${files}")

  file(WRITE ${work}/+COMPACT_MANIFEST "${compact}\n")
  file(WRITE ${work}/+MANIFEST "${manifest}\n")
  file(WRITE ${work}/members.mtree "#mtree\n"
    "/set uname=root gname=wheel uid=0 gid=0 time=${epoch}.0\n"
    "+COMPACT_MANIFEST type=file mode=0644 contents=+COMPACT_MANIFEST\n"
    "+MANIFEST type=file mode=0644 contents=+MANIFEST\n"
    "${members}")
  execute_process(
    COMMAND ${BSDTAR} --create --file=${package_file} --absolute-paths --format=ustar
      --zstd --options=zstd:compression-level=19 @members.mtree
    WORKING_DIRECTORY ${work}
    COMMAND_ERROR_IS_FATAL ANY)
  message(STATUS "Wrote ${package_file}")
endfunction()

file(READ ${DESCRIPTION_FILE} description)
# Its first line says who reads it, and is no part of the description.
string(REGEX REPLACE "^#[^\n]*\n" "" description "${description}")
string(STRIP "${description}" description)
set(annotations "\"FreeBSD_version\":\"${OSVERSION}\"")
if(FLAVOR)
  string(APPEND annotations ",\"flavor\":\"${FLAVOR}\"")
endif()

# The tree. rc.d/ldconfig adds the directories of the libraries to the
# loader's hints, the 32-bit ones through libdata/ldconfig32: run after
# installing and after removing the package, as the ports' @ldconfig does,
# it makes the loader find the libraries at once, and forget them.
# pkg gives the root it installs into in PKG_ROOTDIR; the hints of another
# root than this host's are made when that system starts, and this host's
# are no business of its.
set(ldconfig [=["[ \"${PKG_ROOTDIR:-/}\" != / ] || /usr/sbin/service ldconfig restart > /dev/null"]=])
json_array(required ${SHLIBS_REQUIRED})
json_array(provided ${SHLIBS_PROVIDED})
write_package(${root} ${PACKAGE} ${NAME} ${PREFIX} "${COMMENT}" "${description}"
  "shlibs_required:${required}" "shlibs_provided:${provided}" "annotations:{${annotations}}"
  "scripts:{\"post-install\":${ldconfig},\"post-deinstall\":${ldconfig}}")

# The debug files, for the package of the same version.
write_package(${debug_root} ${DEBUG_PACKAGE} ${DEBUG_NAME} /usr/lib/debug
  "Debug files of the libraries of ${NAME}"
  "Debug information for the libraries of ${NAME}, where debuggers look for it."
  "deps:{\"${NAME}\":{\"origin\":\"${ORIGIN}\",\"version\":\"${VERSION}\"}}"
  "annotations:{${annotations}}")
