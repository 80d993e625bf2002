# Builds the packages twice under reprotest's variations of the build
# environment (build path, environment, home, locale, PATH, time, time
# zone, umask, CPU count, ASLR), and fails on any byte that differs,
# printing diffoscope's report: the Debian packages from the source package,
# as dpkg-buildpackage builds it (their tests run in the package
# workflows), and both FreeBSD packages' workflows, each with its tests.
set(workflows package-freebsd-i386 package-freebsd-lib32)
set(artifacts build/package-freebsd-i386/*.pkg build/package-freebsd-lib32/*.pkg)
set(workflow_options)
foreach(workflow IN LISTS workflows)
  list(APPEND workflow_options --workflow ${workflow})
endforeach()
list(JOIN artifacts " " artifacts)
set(reprotest_options --source ${PROJECT_SOURCE_DIR} --cmake ${CMAKE_COMMAND} --git "${GIT}")
add_tool_test(reproducible.freebsd_packages TOOLS REPROTEST DIFFOSCOPE FAKETIME
  COMMAND sh ${scripts}/run_reprotest.sh ${reprotest_options} --store ${CMAKE_CURRENT_BINARY_DIR}/reprotest-freebsd
    ${workflow_options} --artifacts ${artifacts})
add_tool_test(reproducible.debian_packages TOOLS REPROTEST DIFFOSCOPE FAKETIME
  COMMAND sh ${scripts}/run_reprotest.sh ${reprotest_options} --store ${CMAKE_CURRENT_BINARY_DIR}/reprotest-debian
    --debian-source ${PROJECT_SOURCE_DIR}/packaging/sbuild.sh)
set_tests_properties(reproducible.freebsd_packages reproducible.debian_packages PROPERTIES TIMEOUT 3600)
