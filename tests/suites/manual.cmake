# Each manual page against its library: the names it documents, their
# synopses and their results, as the library gives them (report_results).
add_executable(report_results ${clients_dir}/report_results.c ${routines_table})
target_include_directories(report_results PRIVATE ${PROJECT_SOURCE_DIR} ${clients_dir})
target_link_libraries(report_results PRIVATE fastpix::fastpix hostcaps::hostcaps)
set(results ${CMAKE_CURRENT_BINARY_DIR}/results.txt)
add_test(NAME manual.results COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:report_results>
  -DOUTPUT=${results} -P ${scripts}/write_output.cmake)
set_tests_properties(manual.results PROPERTIES FIXTURES_SETUP library_results)
foreach(library IN LISTS libraries)
  get_target_property(page ${library} FASTPIX_HOSTCAPS_MANUAL)
  add_tool_test(manual.${library} TOOLS READELF MANDOC ${manual_renderers}
    COMMAND sh ${scripts}/check_manual_content.sh --page ${page}
      --library $<TARGET_FILE:${library}::${library}> --results ${results} --project fastpix-hostcaps)
  set_tests_properties(manual.${library} PROPERTIES FIXTURES_REQUIRED library_results)
endforeach()
