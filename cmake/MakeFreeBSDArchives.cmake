# cmake -DBUILD_DIR=<build> -DSTAGE=<dir> -DPREFIX=<prefix> -DLIBDIR=<libdir>
#       -DARCHIVE=<file> -DDEBUG_ARCHIVE=<file> -DTAR=<GNU tar> -DGZIP=<gzip>
#       -DOBJCOPY=<objcopy> -DCHANGELOG=<changelog> -P MakeFreeBSDArchives.cmake
#
# Installs the build staged under STAGE, moves the libraries' debug
# information into files of their own, and writes both trees as archives
# (see FreeBSDArchives.cmake).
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

foreach(tree_and_archive "root|${ARCHIVE}" "debug|${DEBUG_ARCHIVE}")
  string(REPLACE "|" ";" tree_and_archive "${tree_and_archive}")
  list(GET tree_and_archive 0 tree)
  list(GET tree_and_archive 1 archive)
  execute_process(
    COMMAND ${TAR} --create --file=- --directory=${STAGE}/${tree} --format=ustar --sort=name
      --mtime=@${epoch} --owner=root:0 --group=wheel:0 --mode=u+rw,go=rX,a-s usr
    COMMAND ${GZIP} -9n
    OUTPUT_FILE ${archive}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
