# Included by ctest when it reads the tests (TEST_INCLUDE_FILES), after the
# build has run a FreeBSD job whose steps ran ctest: adds a test here for
# each test ctest ran there, <PREFIX>.<workflow>.<test>, which passes,
# fails or is skipped as it did there (guest_test.sh). Set before: CONSOLE,
# the console's log; PREFIX; STEPS, the job's steps that ran workflows
# ("workflow.<name>"); SH, SCRIPT, guest_test.sh.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
if(EXISTS "${CONSOLE}")
  file(STRINGS "${CONSOLE}" lines REGEX "^(=== STEP |.* Test +#[0-9]+: )")
  set(step "")
  foreach(line IN LISTS lines)
    string(REPLACE "\r" "" line "${line}")
    if(line MATCHES "^=== STEP (.+) BEGIN$")
      set(step ${CMAKE_MATCH_1})
    elseif(line MATCHES "^=== STEP ")
      set(step "")
    elseif(step IN_LIST STEPS AND line MATCHES "^ *[0-9]+/[0-9]+ Test +#[0-9]+: ([^ ]+) ")
      set(test ${CMAKE_MATCH_1})
      string(REGEX REPLACE "^workflow\\." "" workflow ${step})
      set(name ${PREFIX}.${workflow}.${test})
      add_test(${name} "${SH}" "${SCRIPT}" --console "${CONSOLE}" --step ${step} --test ${test})
      set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77
        ENVIRONMENT_MODIFICATION "LC_ALL=set:C.UTF-8;LANGUAGE=unset:")
    endif()
  endforeach()
endif()
cmake_policy(POP)
