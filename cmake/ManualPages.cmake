# install_manual_page(<page.N> TARGET <variable> COMPONENT <component> LINKS <name>...)
#
# Installs a manual page under CMAKE_INSTALL_MANDIR/manN, compressed as both
# Debian and FreeBSD ship pages (gzip -9n: smallest, and without a time
# stamp, so that every build gives the same bytes), with a symbolic link
# <name>.N.gz to it for each name, so that `man <name>` finds it. Sets
# <variable> to the target that compresses it.
include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)
find_tools(GZIP REQUIRED)

function(install_manual_page page)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "TARGET;COMPONENT" "LINKS")
  get_filename_component(file ${page} NAME)
  string(REGEX REPLACE "^.*\\.([0-9])$" "\\1" section ${file})
  set(directory ${CMAKE_CURRENT_BINARY_DIR}/man${section})
  set(compressed ${directory}/${file}.gz)

  add_custom_command(OUTPUT ${compressed}
    COMMAND ${GZIP} -9n -c ${page} > ${compressed}
    DEPENDS ${page}
    VERBATIM)
  add_custom_target(manual_${file} ALL DEPENDS ${compressed})
  set(${arg_TARGET} manual_${file} PARENT_SCOPE)

  file(MAKE_DIRECTORY ${directory})
  set(links)
  foreach(name IN LISTS arg_LINKS)
    file(CREATE_LINK ${file}.gz ${directory}/${name}.${section}.gz SYMBOLIC)
    list(APPEND links ${directory}/${name}.${section}.gz)
  endforeach()
  install(FILES ${compressed} ${links}
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section} COMPONENT ${arg_COMPONENT})
endfunction()
