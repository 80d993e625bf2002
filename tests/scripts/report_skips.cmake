# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST): prints why each
# test of this run was skipped, as skipped.sh wrote it down in LOG.
if(EXISTS "${LOG}")
  file(STRINGS "${LOG}" reasons)
  list(SORT reasons)
  foreach(reason IN LISTS reasons)
    message("${reason}")
  endforeach()
endif()
