# The sources' own texts: every shell script and every manual page.
file(GLOB shell_scripts CONFIGURE_DEPENDS ${scripts}/*.sh)
add_tool_test(sources.shellcheck TOOLS SHELLCHECK
  COMMAND ${SHELLCHECK} -x ${shell_scripts} ${PROJECT_SOURCE_DIR}/.ci/run ${PROJECT_SOURCE_DIR}/.ci/debian-13-host
    ${PROJECT_SOURCE_DIR}/packaging/sbuild.sh
    ${PROJECT_SOURCE_DIR}/debian/tests/build-against-dev ${PROJECT_SOURCE_DIR}/debian/tests/load-by-soname
    ${PROJECT_SOURCE_DIR}/debian/tests/clients ${PROJECT_SOURCE_DIR}/abi/remake.sh
    ${PROJECT_SOURCE_DIR}/cmake/check_library.sh ${PROJECT_SOURCE_DIR}/cmake/lib.sh)
set(pages)
foreach(library IN LISTS libraries)
  get_target_property(page ${library} FASTPIX_HOSTCAPS_MANUAL)
  list(APPEND pages ${page})
endforeach()
add_tool_test(sources.manual_lint TOOLS MANDOC COMMAND ${MANDOC} -Tlint -Wwarning ${pages})
# mandoc reports each finding; any line it prints is one.
set_tests_properties(sources.manual_lint PROPERTIES FAIL_REGULAR_EXPRESSION ".")

# One line installs what the build and every test need on Debian (the
# README's, and .ci/run's): tests/debian.packages holds every package a
# disabled test names, those the build names when a compiler or the Debian
# packages' builders are missing, the C library the i386 clients need,
# debhelper, with which reprotest builds the source package, and what
# .ci/run itself uses (locales for the other environment's locale,
# util-linux for unshare and setpriv); and nothing else.
set(asked_for)
foreach(package IN LISTS FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES ITEMS cmake g++ g++-multilib
    libbenchmark-dev libc6:i386 sbuild mmdebstrap uidmap arch-test zstd iproute2 debhelper locales util-linux)
  list(APPEND asked_for --name ${package})
endforeach()
add_test(NAME sources.debian_packages
  COMMAND sh ${scripts}/check_listed.sh --list ${CMAKE_CURRENT_SOURCE_DIR}/debian.packages ${asked_for}
    --asked-by "the tool table of cmake/Tools.cmake or tests/suites/sources.cmake")

# What names a program the tests run names a tool of the table: the test
# tools among debian/control's Build-Depends, and each program a check
# finds in the environment (CMAKE, CTEST and SOURCE_DATE_EPOCH are no tools
# of its).
set(table ${FASTPIX_HOSTCAPS_TOOL_VARIABLES})
list(TRANSFORM table PREPEND "--variable;")
set(packages ${FASTPIX_HOSTCAPS_DEBIAN_TOOL_PACKAGES})
list(TRANSFORM packages PREPEND "--package;")
file(GLOB checks ${scripts}/*.sh ${PROJECT_SOURCE_DIR}/cmake/*.sh)
list(TRANSFORM checks PREPEND "--script;")
add_test(NAME sources.tools
  COMMAND sh ${scripts}/check_tools.sh ${table} ${packages} --control ${PROJECT_SOURCE_DIR}/debian/control ${checks}
    --not-a-tool CMAKE --not-a-tool CTEST --not-a-tool SOURCE_DATE_EPOCH)

# What two readers need stated twice agrees: the version, and the licence.
add_test(NAME sources.version
  COMMAND sh ${scripts}/check_agree.sh --version ${PROJECT_VERSION} --changelog ${FASTPIX_HOSTCAPS_CHANGELOG})
add_test(NAME sources.licence
  COMMAND sh ${scripts}/check_agree.sh --license ${PROJECT_SOURCE_DIR}/LICENSE
    --copyright ${PROJECT_SOURCE_DIR}/debian/copyright)
# What dpkg reads of debian/ agrees with what the tests expect: each
# symbols file with its library's exports, and the packages' timestamp
# with the changelog's date as dpkg reads it.
foreach(library IN LISTS libraries)
  add_test(NAME sources.symbols.${library}
    COMMAND sh ${scripts}/check_agree.sh --symbols ${PROJECT_SOURCE_DIR}/debian/lib${library}0.symbols
      --exports ${expected}/${library}.exports)
endforeach()
add_tool_test(sources.epoch TOOLS DPKG_PARSECHANGELOG
  COMMAND sh ${scripts}/check_agree.sh --epoch-module ${PROJECT_SOURCE_DIR}/cmake/SourceDateEpoch.cmake
    --changelog ${FASTPIX_HOSTCAPS_CHANGELOG})
set_property(TEST sources.epoch APPEND PROPERTY ENVIRONMENT CMAKE=${CMAKE_COMMAND})
add_test(NAME sources.copy COMMAND sh ${scripts}/check_copy_source.sh)
add_tool_test(sources.copy_from_git TOOLS GIT
  COMMAND sh ${scripts}/check_copy_source.sh --git ${GIT} --gitignore ${PROJECT_SOURCE_DIR}/.gitignore)
