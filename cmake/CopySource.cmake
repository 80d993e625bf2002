# cmake -DSOURCE=<dir> -DDESTINATION=<dir> -DSTAMP=<file> [-DGIT=<git>] -P CopySource.cmake
#
# Copies the source tree as `git archive` gives it: the files git knows of
# and those it would add (none it ignores); without git or a repository
# (an unpacked source package), every file but those of .git/, build/,
# DESTINATION and any other build tree at the top (a directory with a
# CMakeCache.txt, as debhelper's obj-<triplet>/), which a build writes
# while this copies and which may hold DESTINATION itself.
# STAMP holds a digest of every path and content, and is rewritten only
# when it changes, so that what depends on the copy is made again only
# when the sources change.
cmake_minimum_required(VERSION 3.25)
set(paths)
if(GIT AND EXISTS ${SOURCE}/.git)
  execute_process(COMMAND ${GIT} -C ${SOURCE} ls-files --cached --others --exclude-standard
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(status EQUAL 0)
    string(REGEX REPLACE "\n$" "" listed "${listed}")
    string(REPLACE "\n" ";" paths "${listed}")
  endif()
endif()
if(NOT paths)
  file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE} "${SOURCE}/*" "${SOURCE}/.*")
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${SOURCE}/${entry})
      list(APPEND paths ${entry})
    elseif(NOT entry MATCHES "^(\\.git|build)$" AND NOT EXISTS ${SOURCE}/${entry}/CMakeCache.txt)
      file(GLOB_RECURSE inside LIST_DIRECTORIES false RELATIVE ${SOURCE} "${SOURCE}/${entry}/*")
      list(APPEND paths ${inside})
    endif()
  endforeach()
  get_filename_component(destination ${DESTINATION} ABSOLUTE)
  get_filename_component(source ${SOURCE} ABSOLUTE)
  file(RELATIVE_PATH inside_source ${source} ${destination})
  if(NOT inside_source MATCHES "^\\.\\./")
    set(kept)
    foreach(path IN LISTS paths)
      string(FIND "${path}/" "${inside_source}/" at)
      if(NOT at EQUAL 0)
        list(APPEND kept ${path})
      endif()
    endforeach()
    set(paths ${kept})
  endif()
endif()
list(SORT paths)

file(REMOVE_RECURSE ${DESTINATION})
set(digests "")
foreach(path IN LISTS paths)
  # A file git still lists may be gone from the tree.
  if(NOT EXISTS ${SOURCE}/${path} OR IS_DIRECTORY ${SOURCE}/${path})
    continue()
  endif()
  get_filename_component(directory ${DESTINATION}/${path} DIRECTORY)
  file(COPY ${SOURCE}/${path} DESTINATION ${directory})
  file(SHA256 ${SOURCE}/${path} digest)
  string(APPEND digests "${digest}  ${path}\n")
endforeach()
string(SHA256 digest "${digests}")
file(CONFIGURE OUTPUT ${STAMP} CONTENT "${digest}\n")
