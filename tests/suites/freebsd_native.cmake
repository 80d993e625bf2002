# The project built and tested on FreeBSD itself, as a FreeBSD user builds
# it: one boot of the FreeBSD amd64 development image
# FASTPIX_HOSTCAPS_FREEBSD_DEV_IMAGE under QEMU, with a job disk holding the
# source tree and the job (scripts/freebsd_native_job.sh), which runs there
# the commands the README gives FreeBSD users. The machine runs while this
# build builds, so that the tests can name what it ran: each command is a
# test, freebsd_native.<step>, and each test ctest ran there is one,
# freebsd_native.<workflow>.<test> (scripts/add_guest_tests.cmake). Then
# the 32-bit package FreeBSD built is compared with this build's, cross-built
# from the same sources, and its libraries are checked here as the
# cross-built ones are.
set(native_tools QEMU_SYSTEM_X86_64 XORRISO BASE64 BSDTAR)
if(FASTPIX_HOSTCAPS_FREEBSD_DEV_IMAGE MATCHES "\\.xz$")
  list(APPEND native_tools XZ)
endif()

# The commands: the block of sh that follows the README's note of it.
set(readme ${PROJECT_SOURCE_DIR}/README.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${readme})
file(STRINGS ${readme} readme_lines)
set(state before)
set(commands "")
set(steps)
set(workflow_steps)
foreach(line IN LISTS readme_lines)
  if(state STREQUAL "before" AND line MATCHES "^<!-- freebsd-native-vm runs ")
    set(state note)
  elseif(state STREQUAL "note" AND line STREQUAL "```sh")
    set(state block)
  elseif(state STREQUAL "block" AND line STREQUAL "```")
    set(state after)
  elseif(state STREQUAL "block")
    string(REPLACE "<version>" ${PROJECT_VERSION} command "${line}")
    if(command MATCHES "^cmake --workflow --preset ([a-z0-9-]+)")
      set(step workflow.${CMAKE_MATCH_1})
      list(APPEND workflow_steps ${step})
    elseif(command MATCHES "^([a-z]+) ([a-z]+)")
      set(step ${CMAKE_MATCH_1}_${CMAKE_MATCH_2})
    else()
      message(FATAL_ERROR "README.md: a FreeBSD command of no kind the tests know: ${line}")
    endif()
    list(APPEND steps ${step})
    string(APPEND commands "${step} ${command}\n")
  endif()
endforeach()
if(NOT state STREQUAL "after" OR NOT workflow_steps)
  message(FATAL_ERROR "README.md has no block of FreeBSD commands after its note for freebsd-native-vm")
endif()

set(lacking)
if(NOT EXISTS "${FASTPIX_HOSTCAPS_FREEBSD_DEV_IMAGE}")
  string(CONCAT need "a FreeBSD 14.2 amd64 disk image with its development tools and CMake, raw or .xz, "
    "that runs the job disk it is given at boot, in the environment's FASTPIX_HOSTCAPS_FREEBSD_DEV_IMAGE "
    "(HACKING.md says what such an image does)")
  list(APPEND lacking "${need}")
endif()
list(TRANSFORM steps PREPEND freebsd_native. OUTPUT_VARIABLE native_tests)
skip_tests_lacking(skipped TESTS freebsd_native.boot ${native_tests} LACKING ${lacking} TOOLS ${native_tools})
if(skipped)
  return()
endif()

freebsd_image(image ${FASTPIX_HOSTCAPS_FREEBSD_DEV_IMAGE} freebsd-dev.img)

# The job disk: the source tree, copied afresh at every build and made into
# a disk again only when it changed.
set(job_dir ${CMAKE_CURRENT_BINARY_DIR}/native-job)
set(job_disk ${CMAKE_CURRENT_BINARY_DIR}/native-job.iso)
set(source_stamp ${CMAKE_CURRENT_BINARY_DIR}/native-source.stamp)
add_custom_target(freebsd_native_source ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR} -DDESTINATION=${job_dir}/source
    -DSTAMP=${source_stamp} -DGIT=${GIT} -P ${scripts}/copy_source.cmake
  BYPRODUCTS ${source_stamp}
  COMMENT "Copying the source tree for FreeBSD"
  VERBATIM)
get_filename_component(package ${freebsd_tree_file} NAME)
get_filename_component(debug_package ${freebsd_debug_file} NAME)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/native-commands "${commands}")
list(JOIN libraries " " library_names)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/native-job.conf
  "packages=\"${package} ${debug_package}\"\nlibraries=\"${library_names}\"\nversion=${PROJECT_VERSION}\n")
add_custom_command(OUTPUT ${job_disk}
  COMMAND ${CMAKE_COMMAND} -E copy ${scripts}/freebsd_native_job.sh ${job_dir}/run.sh
  COMMAND ${CMAKE_COMMAND} -E copy ${scripts}/job_steps.sh ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/native-job.conf ${job_dir}/job.conf
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/native-commands ${job_dir}/commands
  COMMAND ${XORRISO} -as mkisofs -quiet -R -V JOB -o ${job_disk} ${job_dir}
  DEPENDS ${source_stamp} ${scripts}/freebsd_native_job.sh ${scripts}/job_steps.sh
    ${CMAKE_CURRENT_BINARY_DIR}/native-job.conf
    ${CMAKE_CURRENT_BINARY_DIR}/native-commands
  COMMENT "Making the FreeBSD development job disk"
  VERBATIM)

# The machine builds with eight processors and 3 GiB, as much as it gets
# here; under emulation the job takes several minutes, the limit allows for
# a busy host.
set(console ${CMAKE_CURRENT_BINARY_DIR}/native-console.log)
set(boot_log ${CMAKE_CURRENT_BINARY_DIR}/native-boot.log)
set(boot_status ${CMAKE_CURRENT_BINARY_DIR}/native-boot.status)
add_custom_command(OUTPUT ${console} ${boot_log} ${boot_status}
  COMMAND ${CMAKE_COMMAND} -DLOG=${boot_log} -DSTATUS=${boot_status} -P ${scripts}/record_run.cmake --
    sh ${scripts}/run_vm.sh --qemu ${QEMU_SYSTEM_X86_64} --machine q35 --image ${image} --job ${job_disk}
      --console ${console} --seconds 2400 --memory 3072 --processors 8
  DEPENDS ${job_disk} ${image} ${scripts}/run_vm.sh
  COMMENT "Building and testing on FreeBSD itself, under QEMU (several minutes)"
  VERBATIM)
add_custom_target(freebsd_native_run ALL DEPENDS ${console})

add_test(NAME freebsd_native.boot
  COMMAND sh ${scripts}/report_run.sh --log ${boot_log} --status ${boot_status}
    --what "FreeBSD ran the job")
foreach(step IN LISTS steps)
  add_test(NAME freebsd_native.${step} COMMAND sh ${scripts}/vm_step.sh --console ${console} --step ${step})
endforeach()
# ctest reads the tests FreeBSD ran when it starts, after the build.
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/guest-tests.cmake CONTENT [[
set(CONSOLE [==[@console@]==])
set(PREFIX freebsd_native)
set(STEPS @workflow_steps@)
set(SH sh)
set(SCRIPT [==[@scripts@/guest_test.sh]==])
include([==[@scripts@/add_guest_tests.cmake]==])
]] @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${CMAKE_CURRENT_BINARY_DIR}/guest-tests.cmake)

# What FreeBSD built against this build's cross-build: the same packages,
# but for what another compiler and another CMake write (the libraries,
# their debug files, the CMake package's version and targets files), and
# libraries that give clients the same; and those libraries, as built, meet
# the contract and use no MMX, SSE or x87, as the cross-built ones do.
set(native ${CMAKE_CURRENT_BINARY_DIR}/native-files)
set(unpacked ${CMAKE_CURRENT_BINARY_DIR}/native-unpacked)
add_test(NAME freebsd_native.files
  COMMAND ${CMAKE_COMMAND} -DCONSOLE=${console} -DOUTPUT=${native} -DBASE64=${BASE64}
    -P ${scripts}/extract_console_files.cmake)
file(MAKE_DIRECTORY ${unpacked}/native ${unpacked}/cross)
add_test(NAME freebsd_native.unpack COMMAND ${BSDTAR} -xf ${native}/${package} -C ${unpacked}/native --exclude +*)
add_test(NAME freebsd_native.unpack_cross COMMAND ${BSDTAR} -xf ${freebsd_tree_file} -C ${unpacked}/cross --exclude +*)
set_tests_properties(freebsd_native.files PROPERTIES FIXTURES_SETUP native_files)
set_tests_properties(freebsd_native.unpack PROPERTIES FIXTURES_REQUIRED native_files FIXTURES_SETUP native_tree)
set_tests_properties(freebsd_native.unpack_cross PROPERTIES FIXTURES_SETUP native_tree)
set(libdir ${CMAKE_INSTALL_PREFIX}/${expected_libdir})
set(rebuilt)
set(compared)
foreach(library IN LISTS libraries)
  set(file lib${library}.so.${PROJECT_VERSION})
  list(APPEND rebuilt ${libdir}/${file} /usr/lib/debug${libdir}/${file}.debug
    ${libdir}/cmake/${library}/${library}ConfigVersion.cmake ${libdir}/cmake/${library}/${library}Targets.cmake)
  list(APPEND compared --library ${file}:${unpacked}/cross${libdir}/${file}:${unpacked}/native${libdir}/${file})
  add_contract_test(freebsd_native.contract.${library} ${library} ${native}/${file})
  add_instructions_test(freebsd_native.instructions.${library} ${native}/${file})
  list(APPEND native_checks freebsd_native.contract.${library} freebsd_native.instructions.${library})
endforeach()
list(JOIN rebuilt "," rebuilt)
add_test(NAME freebsd_native.same_packages
  COMMAND ${CMAKE_COMMAND} -DOURS=${freebsd_tree_file},${freebsd_debug_file} -DTHEIRS=${native}
    -DBSDTAR=${BSDTAR} -DREBUILT=${rebuilt} -P ${scripts}/compare_freebsd_packages.cmake)
set_tests_properties(freebsd_native.same_packages PROPERTIES FIXTURES_REQUIRED native_files)
add_tool_test(freebsd_native.same_libraries TOOLS READELF
  COMMAND sh ${scripts}/compare_builds.sh ${compared})
set_property(TEST freebsd_native.same_libraries APPEND PROPERTY ENVIRONMENT OBJCOPY=${CMAKE_OBJCOPY})
set_tests_properties(${native_checks} freebsd_native.same_libraries PROPERTIES FIXTURES_REQUIRED native_tree)
