# cmake -DSOURCE=<dir> -DDESTINATION=<dir> -DSTAMP=<file> [-DGIT=<git>] -P CopySource.cmake
#
# Copies the source tree as `git archive` gives it: the files git knows of
# and those it would add (none it ignores), without build trees or .git;
# without git or a repository, every file but those of build/ and .git/.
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
  file(GLOB_RECURSE paths LIST_DIRECTORIES false RELATIVE ${SOURCE} "${SOURCE}/*")
  list(FILTER paths EXCLUDE REGEX "^(build|\\.git)/")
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
