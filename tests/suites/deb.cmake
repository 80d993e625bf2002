# Judges the Debian packages sbuild made (cmake/DebianPackages.cmake), as
# users get them. sbuild itself ran Debian's QA on each build: the suite's
# lintian, pedantic, on its .changes (the source and the binaries),
# autopkgtest in a testbed of the suite, and as root piuparts, and failed
# the build if one failed. Here, for each architecture: that the build ran
# the tests that judge the libraries and the QA passed (its log), what the
# packages hold and depend on, and a debugger served by the runtime and
# -dbgsym packages alone; then what no QA tool checks: piuparts with both
# architectures together on an amd64 system with i386 added (the client's
# case), and both installed side by side.
set(suite ${FASTPIX_HOSTCAPS_DEBIAN_SUITE})
set(version ${FASTPIX_HOSTCAPS_DEBIAN_VERSION})
# piuparts works in a chroot of its own, which needs root.
execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
set(qa Lintian Autopkgtest)
if(uid STREQUAL "0")
  list(APPEND qa Piuparts)
endif()
# The tests that judge the libraries, which each package build must have
# run and passed: their contract, their clients, their pages against their
# exports, their ABI.
set(judged)
foreach(test contract.fastpix contract.fastpix.table contract.hostcaps fastpix_client hostcaps_client
    ind_table_test interposed_memcpy_test reload_test manual.fastpix manual.hostcaps abi.fastpix abi.hostcaps)
  list(APPEND judged --test ${test})
endforeach()
list(TRANSFORM qa PREPEND "--qa;" OUTPUT_VARIABLE qa_options)
set(all_debs)
# Where each architecture's libraries lie and what readelf says of them
# there, for the co-installation check: "libdir|class|machine".
set(places)
foreach(arch IN LISTS FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES)
  set(dir ${FASTPIX_HOSTCAPS_DEBIAN_OUTPUT}/${arch})
  set(debs)
  foreach(library IN LISTS libraries)
    foreach(package lib${library}0 lib${library}-dev lib${library}0-dbgsym)
      list(APPEND debs ${dir}/${package}_${version}_${arch}.deb)
    endforeach()
  endforeach()
  list(APPEND all_debs ${debs})
  set(deb_options)
  foreach(deb IN LISTS debs)
    list(APPEND deb_options --deb ${deb})
  endforeach()

  # Where this architecture's libraries lie, as the tests expect them.
  platform_facts(platform DEBIAN_ARCH ${arch})
  expected_row(layout install.layouts linux-usr-${platform_KEY})
  list(GET layout 0 libdir)
  list(GET layout 1 pkgconfigdir)
  list(GET layout 2 expected_arch)
  if(NOT expected_arch STREQUAL arch)
    message(FATAL_ERROR "tests/expected/install.layouts gives ${expected_arch} for ${arch}")
  endif()
  list(APPEND places --place "${libdir}|${platform_CLASS}|${platform_MACHINE}")

  # dh builds with the build type None, which names the exported targets' file.
  add_tool_test(deb.${arch}.contents TOOLS READELF DPKG_DEB TAR PKG_CONFIG
    COMMAND sh ${scripts}/check_packages.sh --packages ${dir} --arch ${arch}
      --libdir ${libdir} --pkgconfigdir ${pkgconfigdir} --version ${PROJECT_VERSION}
      --debian-version ${version} --build-type none
      ${library_options} --expected ${expected} --install-list ${expected}/install.files
      --package-list ${expected}/debian.files --epoch ${changelog_epoch})
  add_tool_test(deb.${arch}.debug_info TOOLS DPKG_DEB EU_ADDR2LINE READELF
    COMMAND sh ${scripts}/check_debug_info.sh --packages ${dir} --arch ${arch}
      --debian-version ${version} --libdir usr/${libdir} --version ${PROJECT_VERSION} ${debug_probes})
  add_test(NAME deb.${arch}.log
    COMMAND sh ${scripts}/check_build_log.sh --log ${dir}/sbuild.log ${judged} ${qa_options})
endforeach()

# The source package is the same bytes whatever the umask of the user who
# makes it: made again under umask 002 from a tree with the modes of a
# checkout under that umask (group-writable), the unpacked source package's,
# it is the build's.
set(remade ${CMAKE_CURRENT_BINARY_DIR}/source-umask-002)
get_filename_component(source_dir ${FASTPIX_HOSTCAPS_DEBIAN_DSC} DIRECTORY)
string(REGEX REPLACE "-[^-]*$" "" upstream_version ${version})
add_test(NAME deb.source_umask_002
  COMMAND sh ${scripts}/same_under_umask.sh --umask 002 --output ${remade}
    --file ${FASTPIX_HOSTCAPS_DEBIAN_DSC} --file ${source_dir}/fastpix-hostcaps_${version}.debian.tar.xz
    --file ${source_dir}/fastpix-hostcaps_${upstream_version}.orig.tar.gz
    --command sh --command -c
    --command "cp -R \"$1\" \"$2/tree\" && chmod -R g+w \"$2/tree\" && sh \"$3\" source --tree \"$2/tree\" --out \"$2\""
    --command same_under_umask --command ${source_dir}/fastpix-hostcaps-${upstream_version}
    --command ${remade} --command ${FASTPIX_HOSTCAPS_SBUILD})

if(NOT "amd64;i386" STREQUAL "${FASTPIX_HOSTCAPS_DEBIAN_ARCHITECTURES}")
  return()
endif()
# Both architectures at once, as the client's amd64 host has them.
set(deb_options)
foreach(deb IN LISTS all_debs)
  list(APPEND deb_options --deb ${deb})
endforeach()
add_tool_test(deb.both.piuparts TOOLS PIUPARTS
  COMMAND sh ${scripts}/run_piuparts.sh --sbuild ${FASTPIX_HOSTCAPS_SBUILD} --suite ${suite} ${deb_options})
if(NOT uid STREQUAL "0")
  disable_test(deb.both.piuparts "needs root: piuparts installs the packages in a chroot")
endif()
add_tool_test(deb.coinstall TOOLS DPKG DPKG_DEB READELF
  COMMAND sh ${scripts}/check_coinstall.sh --root ${CMAKE_CURRENT_BINARY_DIR}/coinstall-root
    --packages ${FASTPIX_HOSTCAPS_DEBIAN_OUTPUT}/amd64 --foreign-packages ${FASTPIX_HOSTCAPS_DEBIAN_OUTPUT}/i386
    --foreign-arch i386 ${library_options} ${places})
# A 32-bit client built on amd64 against the i386 packages, both
# architectures' installed side by side, as the README has a user build one.
set(client_debs)
foreach(arch amd64 i386)
  foreach(library IN LISTS libraries)
    foreach(package lib${library}0 lib${library}-dev)
      list(APPEND client_debs --deb ${FASTPIX_HOSTCAPS_DEBIAN_OUTPUT}/${arch}/${package}_${version}_${arch}.deb)
    endforeach()
  endforeach()
endforeach()
add_tool_test(deb.i386_client_on_amd64 TOOLS MMDEBSTRAP
  COMMAND sh ${scripts}/check_consumer_i386.sh --sbuild ${FASTPIX_HOSTCAPS_SBUILD} --suite ${suite}
    --project ${projects}/consumer ${client_debs})
