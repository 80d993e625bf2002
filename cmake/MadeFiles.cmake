# The build, and each test run, ends with a line that names the files it
# made for its users, those of the global property FASTPIX_HOSTCAPS_MADE,
# each from the source tree when the build tree lies in it: the build's last
# target, which waits for every other, prints it, and so does each test run
# after its summary (FASTPIX_HOSTCAPS_REPORT_MADE, the command).
set(FASTPIX_HOSTCAPS_MADE_LINE ${PROJECT_BINARY_DIR}/made-files.txt)
set(FASTPIX_HOSTCAPS_REPORT_MADE ${CMAKE_COMMAND} -E cat ${FASTPIX_HOSTCAPS_MADE_LINE})

# Once every directory has defined its targets.
function(report_made)
  get_property(made GLOBAL PROPERTY FASTPIX_HOSTCAPS_MADE)
  cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${PROJECT_BINARY_DIR}" NORMALIZE in_source_tree)
  if(in_source_tree)
    list(TRANSFORM made PREPEND "$<PATH:RELATIVE_PATH,")
    list(TRANSFORM made APPEND ",${PROJECT_SOURCE_DIR}>")
  endif()
  file(GENERATE OUTPUT ${FASTPIX_HOSTCAPS_MADE_LINE} CONTENT "Made $<JOIN:${made},, >\n")
  set(targets)
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(below DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    get_property(defined DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND directories ${below})
    foreach(target IN LISTS defined)
      get_target_property(excluded ${target} EXCLUDE_FROM_ALL)
      get_target_property(type ${target} TYPE)
      if(NOT excluded AND NOT type STREQUAL "INTERFACE_LIBRARY")
        list(APPEND targets ${target})
      endif()
    endforeach()
  endwhile()
  add_custom_target(made ALL COMMAND ${FASTPIX_HOSTCAPS_REPORT_MADE} VERBATIM)
  add_dependencies(made ${targets})
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL report_made)
