# The files the build reads when it is configured are files it depends on:
# editing one and building configures the build again, so that nothing
# derived from them is stale.
set(configure_read debian/changelog tests/expected/install.layouts)
foreach(library IN LISTS libraries)
  get_target_property(export_map ${library} FASTPIX_HOSTCAPS_EXPORT_MAP)
  file(RELATIVE_PATH export_map ${PROJECT_SOURCE_DIR} ${export_map})
  list(APPEND configure_read ${export_map})
endforeach()
list(JOIN configure_read "," configure_read)
set(reconfigure_generator -DGENERATOR=${CMAKE_GENERATOR})
if(CMAKE_MAKE_PROGRAM)
  list(APPEND reconfigure_generator -DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM})
endif()
add_test(NAME build.reconfigures
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DWORK=${CMAKE_CURRENT_BINARY_DIR}/reconfigure
    ${reconfigure_generator} -DGIT=${GIT} -DFILES=${configure_read} -P ${scripts}/check_reconfigure.cmake)
