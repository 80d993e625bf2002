# The packages and the clients on FreeBSD itself, under its own pkg, loader
# and libc: one boot of FASTPIX_HOSTCAPS_FREEBSD_IMAGE under QEMU, with a
# job disk that the build makes: the FreeBSD packages, the clients built as
# FreeBSD programs against FASTPIX_HOSTCAPS_FREEBSD_SYSROOT, and the job
# (scripts/freebsd_job.sh). Each step of the job is a test of its own, read
# from the serial console.
set(vm_steps install files check which hints ldd ${linked_clients} reload_test
  debug_install debug_files create delete files_gone hints_forgotten install_again)
if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  set(host lib32)
  set(qemu QEMU_SYSTEM_X86_64)
  set(machine q35)
else()
  set(host i386)
  set(qemu QEMU_SYSTEM_I386)
  set(machine pc)
endif()
set(vm_tools ${qemu} XORRISO)
if(FASTPIX_HOSTCAPS_FREEBSD_IMAGE MATCHES "\\.xz$")
  list(APPEND vm_tools XZ)
endif()

if(FASTPIX_HOSTCAPS_FREEBSD_LIB32)
  set(system "FreeBSD 14.2 amd64")
else()
  set(system "FreeBSD 14.2 i386")
endif()
set(lacking)
if(NOT FASTPIX_HOSTCAPS_FREEBSD_SYSROOT)
  string(CONCAT need "the root of a ${system} system (its base.txz unpacked) "
    "in the environment's FASTPIX_HOSTCAPS_FREEBSD_SYSROOT")
  list(APPEND lacking "${need}")
endif()
if(NOT EXISTS "${FASTPIX_HOSTCAPS_FREEBSD_IMAGE}")
  string(CONCAT need "a ${system} disk image, raw or .xz, that runs the job disk it is given at boot, "
    "in the environment's FASTPIX_HOSTCAPS_FREEBSD_IMAGE (HACKING.md says what such an image does)")
  list(APPEND lacking "${need}")
endif()
list(TRANSFORM vm_steps PREPEND vm. OUTPUT_VARIABLE vm_tests)
skip_tests_lacking(skipped TESTS ${vm_tests} LACKING ${lacking} TOOLS ${vm_tools})
if(skipped)
  return()
endif()

add_clients()
foreach(client IN LISTS linked_clients ITEMS reload_test)
  # Found through the loader's hints, as on any FreeBSD machine, never in
  # this build tree.
  set_property(TARGET ${client} PROPERTY SKIP_BUILD_RPATH ON)
endforeach()

freebsd_image(image ${FASTPIX_HOSTCAPS_FREEBSD_IMAGE} freebsd.img)

set(job_dir ${CMAKE_CURRENT_BINARY_DIR}/vm-job)
set(job_disk ${CMAKE_CURRENT_BINARY_DIR}/vm-job.iso)
set(libdir ${CMAKE_INSTALL_PREFIX}/${expected_libdir})
get_filename_component(package ${freebsd_tree_file} NAME)
get_filename_component(debug_package ${freebsd_debug_file} NAME)
list(JOIN linked_clients " " client_names)
list(JOIN libraries " " library_names)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/job.conf CONTENT "host=${host}
package=${package}
debug_package=${debug_package}
name=${freebsd_tree_name}
debug_name=${freebsd_debug_name}
libdir=${libdir}
libraries=\"${library_names}\"
clients=\"${client_names} reload_test\"
")
set(client_files)
foreach(client IN LISTS linked_clients ITEMS reload_test)
  list(APPEND client_files $<TARGET_FILE:${client}>)
endforeach()
add_custom_command(OUTPUT ${job_disk}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${job_dir}/clients ${job_dir}/packages
  COMMAND ${CMAKE_COMMAND} -E copy ${scripts}/freebsd_job.sh ${job_dir}/run.sh
  COMMAND ${CMAKE_COMMAND} -E copy ${scripts}/job_steps.sh ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/job.conf ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${freebsd_tree_file} ${freebsd_debug_file} ${job_dir}/packages
  COMMAND ${CMAKE_COMMAND} -E copy ${client_files} ${job_dir}/clients
  COMMAND ${XORRISO} -as mkisofs -quiet -R -V JOB -o ${job_disk} ${job_dir}
  DEPENDS ${scripts}/freebsd_job.sh ${scripts}/job_steps.sh ${CMAKE_CURRENT_BINARY_DIR}/job.conf
    freebsd_packages ${freebsd_tree_file} ${freebsd_debug_file}
    ${linked_clients} reload_test
  COMMENT "Making the FreeBSD job disk"
  VERBATIM)
add_custom_target(freebsd_vm_job ALL DEPENDS ${job_disk} ${image})

set(console ${CMAKE_CURRENT_BINARY_DIR}/vm-console.log)
add_tool_test(vm.boot TOOLS ${vm_tools}
  COMMAND sh ${scripts}/run_vm.sh --qemu ${${qemu}} --machine ${machine} --image ${image}
    --job ${job_disk} --console ${console} --seconds 900)
set_tests_properties(vm.boot PROPERTIES FIXTURES_SETUP freebsd_vm TIMEOUT 1000)

# What each step must show beyond its exit status: pkg lists exactly the
# tree and the debug files, and names the package of each library; the hints
# and ldd find both libraries in the directory the tree installs them to.
set(list_options ${library_options} --expected ${expected} --set VERSION=${PROJECT_VERSION})
set(files_expect --under ${relative_prefix} --list ${PROJECT_SOURCE_DIR}/packaging/install.files
  ${tree_parts} ${list_options} --set LIBDIR=${expected_libdir}
  --set PKGCONFIGDIR=${expected_pkgconfigdir} --set BUILD_TYPE=$<LOWER_CASE:$<CONFIG>>)
set(debug_files_expect --list ${PROJECT_SOURCE_DIR}/packaging/freebsd/debug.files --part debug
  ${list_options} --set PREFIX=${relative_prefix} --set LIBDIR=${expected_libdir})
foreach(library IN LISTS libraries)
  list(APPEND which_expect
    --expect "${libdir}/lib${library}.so.0 was installed by package ${freebsd_tree_name}-${PROJECT_VERSION}")
  list(APPEND hints_expect --expect "-l${library}.0 => ${libdir}/lib${library}.so.0")
  list(APPEND ldd_expect --expect "lib${library}.so.0 => ${libdir}/lib${library}.so.0")
endforeach()
foreach(step IN LISTS vm_steps)
  add_test(NAME vm.${step} COMMAND sh ${scripts}/vm_step.sh --console ${console} --step ${step} ${${step}_expect})
  set_tests_properties(vm.${step} PROPERTIES FIXTURES_REQUIRED freebsd_vm)
endforeach()
# What pkg wrote anew from the installed packages is what we wrote.
set(created ${CMAKE_CURRENT_BINARY_DIR}/vm-created)
add_tool_test(vm.created_files TOOLS BASE64
  COMMAND ${CMAKE_COMMAND} -DCONSOLE=${console} -DOUTPUT=${created} -DBASE64=${BASE64}
    -P ${scripts}/extract_console_files.cmake)
add_tool_test(vm.create_same TOOLS BSDTAR
  COMMAND ${CMAKE_COMMAND} -DOURS=${freebsd_tree_file},${freebsd_debug_file} -DTHEIRS=${created}
    -DBSDTAR=${BSDTAR} -P ${scripts}/compare_freebsd_packages.cmake)
set_tests_properties(vm.created_files PROPERTIES FIXTURES_REQUIRED freebsd_vm FIXTURES_SETUP vm_created)
set_tests_properties(vm.create_same PROPERTIES FIXTURES_REQUIRED vm_created)
