# Builds the Debian packages of both architectures and both FreeBSD
# packages twice, each build with its own tests, under reprotest's
# variations of the build environment (build path, environment, home,
# locale, PATH, time, time zone, umask, CPU count, ASLR), and fails on any
# byte that differs, printing diffoscope's report.
set(workflows package package-i386 package-freebsd-i386 package-freebsd-lib32)
set(artifacts build/package/*.deb build/package-i386/*.deb build/package-freebsd-i386/*.pkg
  build/package-freebsd-lib32/*.pkg)
set(workflow_options)
foreach(workflow IN LISTS workflows)
  list(APPEND workflow_options --workflow ${workflow})
endforeach()
list(JOIN artifacts " " artifacts)
add_tool_test(reproducible.packages TOOLS REPROTEST DIFFOSCOPE FAKETIME
  COMMAND sh ${scripts}/run_reprotest.sh --source ${PROJECT_SOURCE_DIR} --store ${CMAKE_CURRENT_BINARY_DIR}/reprotest
    --cmake ${CMAKE_COMMAND} --git "${GIT}" ${workflow_options} --artifacts ${artifacts})
set_tests_properties(reproducible.packages PROPERTIES TIMEOUT 3600)
