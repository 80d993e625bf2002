# cmake -DSOURCE=<dir> -DDESTINATION=<dir> -DSTAMP=<file> [-DGIT=<git>] -P CopySource.cmake
#
# Copies the source tree as `git archive` gives it: the files git knows of
# and those it would add (none it ignores); without git or a repository
# (an unpacked source package), every file but those of .git/. Either way
# it leaves out build/, any other build tree at the top (a directory with
# a CMakeCache.txt, as debhelper's obj-<triplet>/) and DESTINATION: a
# build writes them while this copies, and they may hold the copy itself.
# STAMP holds a digest of every path and content, and is rewritten only
# when it changes, so that what depends on the copy is made again only
# when the sources change.
cmake_minimum_required(VERSION 3.25)
get_filename_component(source ${SOURCE} ABSOLUTE)
get_filename_component(destination ${DESTINATION} ABSOLUTE)
set(left_out .git build)
file(RELATIVE_PATH destination_in_source ${source} ${destination})
if(NOT destination_in_source MATCHES "^\\.\\./")
  list(APPEND left_out ${destination_in_source})
endif()
file(GLOB entries LIST_DIRECTORIES true RELATIVE ${source} "${source}/*" "${source}/.*")
foreach(entry IN LISTS entries)
  if(EXISTS ${source}/${entry}/CMakeCache.txt)
    list(APPEND left_out ${entry})
  endif()
endforeach()

set(paths)
if(GIT AND EXISTS ${source}/.git)
  execute_process(COMMAND ${GIT} -C ${source} ls-files --cached --others --exclude-standard
    OUTPUT_VARIABLE listed RESULT_VARIABLE status)
  if(status EQUAL 0)
    string(REGEX REPLACE "\n$" "" listed "${listed}")
    string(REPLACE "\n" ";" paths "${listed}")
  endif()
endif()
if(NOT paths)
  foreach(entry IN LISTS entries)
    if(NOT IS_DIRECTORY ${source}/${entry})
      list(APPEND paths ${entry})
    elseif(NOT entry IN_LIST left_out)
      # Not into a build tree, whose files may vanish while it is read.
      file(GLOB_RECURSE inside LIST_DIRECTORIES false RELATIVE ${source} "${source}/${entry}/*")
      list(APPEND paths ${inside})
    endif()
  endforeach()
endif()
set(kept)
foreach(path IN LISTS paths)
  set(keep TRUE)
  foreach(directory IN LISTS left_out)
    string(FIND "${path}/" "${directory}/" at)
    if(at EQUAL 0)
      set(keep FALSE)
    endif()
  endforeach()
  if(keep)
    list(APPEND kept ${path})
  endif()
endforeach()
set(paths ${kept})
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
