# The files the build reads when it is configured are files it depends on:
# each is among the inputs CMake's file API reports for a configure of the
# tree, so that editing one configures the build again and nothing derived
# from it is stale.
set(configure_read --file debian/changelog --file tests/expected/install.layouts
  --file tests/expected/fastpix.exports)
foreach(library IN LISTS libraries)
  get_target_property(export_map ${library} FASTPIX_HOSTCAPS_EXPORT_MAP)
  file(RELATIVE_PATH export_map ${PROJECT_SOURCE_DIR} ${export_map})
  list(APPEND configure_read --file ${export_map})
endforeach()
set(generator --generator ${CMAKE_GENERATOR})
if(CMAKE_MAKE_PROGRAM)
  list(APPEND generator --make-program ${CMAKE_MAKE_PROGRAM})
endif()
add_test(NAME build.reconfigures
  COMMAND sh ${scripts}/check_reconfigure.sh --source ${PROJECT_SOURCE_DIR} --work ${CMAKE_CURRENT_BINARY_DIR}/reconfigure
    --cmake ${CMAKE_COMMAND} ${generator} ${configure_read})
