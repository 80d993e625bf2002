# Run by CPack after it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS):
# adds "Multi-Arch: same" after the Architecture field of each package's
# control file and builds the package again from the same files with
# dpkg-deb, the tool Debian's own packages are built with.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package}.tree)
  file(REMOVE_RECURSE ${tree})
  execute_process(COMMAND ${CPACK_FASTPIX_HOSTCAPS_DPKG_DEB} --raw-extract ${package} ${tree}
    COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${tree}/DEBIAN/control control)
  if(NOT control MATCHES "\nMulti-Arch:")
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2Multi-Arch: same\n" control "${control}")
    file(WRITE ${tree}/DEBIAN/control "${control}")
  endif()
  execute_process(COMMAND ${CPACK_FASTPIX_HOSTCAPS_DPKG_DEB} --root-owner-group --build ${tree} ${package}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${tree})
endforeach()
