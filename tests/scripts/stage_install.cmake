# cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -DWORK_DIR=<dir> [-DSTAGE=<dir>]
#       -DUMASK=<umask> -P stage_install.cmake
#
# Empties WORK_DIR, then installs the build into PREFIX, or staged under
# STAGE as DESTDIR, the way a package is made from a tree, under UMASK.
file(REMOVE_RECURSE "${WORK_DIR}")
if(STAGE)
  set(ENV{DESTDIR} "${STAGE}/")
endif()
execute_process(COMMAND sh -c "umask ${UMASK} && exec \"$0\" --install \"$1\" --prefix \"$2\""
    "${CMAKE_COMMAND}" "${BUILD_DIR}" "${PREFIX}"
  COMMAND_ERROR_IS_FATAL ANY)
