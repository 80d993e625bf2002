# The sources' own texts: every shell script and every manual page.
file(GLOB shell_scripts CONFIGURE_DEPENDS ${scripts}/*.sh)
add_tool_test(scripts.shellcheck TOOLS SHELLCHECK
  COMMAND ${SHELLCHECK} -x ${shell_scripts} ${PROJECT_SOURCE_DIR}/.ci/run)
set(pages)
foreach(library IN LISTS libraries)
  list(APPEND pages ${PROJECT_SOURCE_DIR}/${library}/${library}.3)
endforeach()
add_tool_test(manual.lint TOOLS MANDOC COMMAND ${MANDOC} -Tlint -Wwarning ${pages})
# mandoc reports each finding; any line it prints is one.
set_tests_properties(manual.lint PROPERTIES FAIL_REGULAR_EXPRESSION ".")
