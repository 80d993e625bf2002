# The Debian packages, built as Debian builds them: the source package of
# this tree (debian/), then sbuild in clean buildd chroots of one suite, one
# build each architecture, side by side (packaging/sbuild.sh). The packages'
# own build runs the project's tests inside its chroot; what this build
# adds are the tests of what it made (tests/suites/deb.cmake).
#
# Gives the tests:
#   FASTPIX_HOSTCAPS_DEBIAN_SUITE          the suite built for
#   FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES  the architectures built for
#   FASTPIX_HOSTCAPS_DEBIAN_VERSION        the packages' version, the changelog's
#   FASTPIX_HOSTCAPS_DEBIAN_DSC            the source package's .dsc
#   FASTPIX_HOSTCAPS_DEBIAN_OUTPUT         where <arch>/ holds each build's packages and .changes
#   FASTPIX_HOSTCAPS_SBUILD                packaging/sbuild.sh, which also makes the chroots
set(FASTPIX_HOSTCAPS_DEBIAN_SUITE "" CACHE STRING
  "The Debian suite the packages are built for (empty: this machine's own)")
set(FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES "" CACHE STRING
  "The architectures the packages are built for (empty: this machine's own, and i386 beside amd64)")

function(add_debian_packages)
  # Programs of the tool table; sbuild.sh runs them from the PATH, and
  # mmdebstrap needs uidmap, arch-test and zstd beside them.
  find_tools(SBUILD MMDEBSTRAP DPKG_SOURCE DPKG_PARSECHANGELOG DPKG_ARCHITECTURE REQUIRED)

  set(sbuild ${PROJECT_SOURCE_DIR}/packaging/sbuild.sh)

  if(FASTPIX_HOSTCAPS_DEBIAN_SUITE)
    set(suite ${FASTPIX_HOSTCAPS_DEBIAN_SUITE})
  else()
    file(STRINGS /etc/os-release suite REGEX "^VERSION_CODENAME=")
    string(REPLACE "VERSION_CODENAME=" "" suite "${suite}")
  endif()
  if(FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES)
    set(architectures ${FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES})
  else()
    execute_process(COMMAND ${DPKG_ARCHITECTURE} -qDEB_BUILD_ARCH
      OUTPUT_VARIABLE architectures OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    # The client is a 32-bit program: an amd64 host runs it through i386.
    if(architectures STREQUAL "amd64")
      list(APPEND architectures i386)
    endif()
  endif()

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${FASTPIX_HOSTCAPS_CHANGELOG})
  # The changelog's source, version and distribution, as dpkg reads them.
  foreach(field Source Version Distribution)
    string(TOLOWER ${field} variable)
    execute_process(COMMAND ${DPKG_PARSECHANGELOG} -l ${FASTPIX_HOSTCAPS_CHANGELOG} -S${field}
      OUTPUT_VARIABLE ${variable} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()

  set(source_dir ${PROJECT_BINARY_DIR}/source)
  set(dsc ${source_dir}/${source}_${version}.dsc)

  # The source package of the tree, as git lists a checkout's files.
  add_custom_target(debian_source ALL
    COMMAND sh ${sbuild} source --tree ${PROJECT_SOURCE_DIR} --out ${source_dir}
    BYPRODUCTS ${dsc}
    COMMENT "Making the source package ${source}_${version}"
    VERBATIM)

  # One build each architecture; the first also lists the source in its
  # .changes, so that lintian judges the source and the binaries together.
  set(with_source --with-source yes)
  foreach(arch IN LISTS architectures)
    set(out ${PROJECT_BINARY_DIR}/${arch})
    add_custom_target(debian_${arch} ALL
      COMMAND sh ${sbuild} binary --dsc ${dsc} --distribution ${distribution}
        --suite ${suite} --arch ${arch} --out ${out} ${with_source}
      COMMENT "Building the ${arch} packages for ${suite} with sbuild"
      VERBATIM)
    add_dependencies(debian_${arch} debian_source)
    get_property(libraries GLOBAL PROPERTY FASTPIX_HOSTCAPS_LIBRARIES)
    foreach(library IN LISTS libraries)
      foreach(package lib${library}0 lib${library}-dev lib${library}0-dbgsym)
        set_property(GLOBAL APPEND PROPERTY FASTPIX_HOSTCAPS_MADE ${out}/${package}_${version}_${arch}.deb)
      endforeach()
    endforeach()
    set(with_source)
  endforeach()

  # piuparts' base, an amd64 system with i386 added, made while the packages
  # build rather than when the first test needs it.
  if("amd64" IN_LIST architectures)
    add_custom_target(debian_piuparts_base ALL
      COMMAND sh ${sbuild} chroot --suite ${suite} --piuparts yes
      COMMENT "Making piuparts' base system of ${suite}, if missing"
      VERBATIM)
  endif()

  set(FASTPIX_HOSTCAPS_DEBIAN_SUITE ${suite} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES ${architectures} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_DEBIAN_VERSION ${version} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_DEBIAN_DSC ${dsc} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_DEBIAN_OUTPUT ${PROJECT_BINARY_DIR} PARENT_SCOPE)
  set(FASTPIX_HOSTCAPS_SBUILD ${sbuild} PARENT_SCOPE)
endfunction()
add_debian_packages()
