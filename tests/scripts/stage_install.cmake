# cmake -DBUILD_DIR=<build> -DPREFIX=<prefix> -DWORK_DIR=<dir> [-DSTAGE=<dir>] -P stage_install.cmake
#
# Empties WORK_DIR, then installs the build into PREFIX, or staged under
# STAGE as DESTDIR, the way a package is made from a tree.
file(REMOVE_RECURSE "${WORK_DIR}")
if(STAGE)
  set(ENV{DESTDIR} "${STAGE}/")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  COMMAND_ERROR_IS_FATAL ANY)
