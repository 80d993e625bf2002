# The clients on FreeBSD itself, under its own loader and libc: one boot of
# FASTPIX_HOSTCAPS_FREEBSD_IMAGE under QEMU, with a job disk that the build
# makes: the FreeBSD archive, the clients built as FreeBSD programs against
# FASTPIX_HOSTCAPS_FREEBSD_SYSROOT, and the job (scripts/freebsd_job.sh).
# Each step of the job is a test of its own, read from the serial console.
set(vm_steps install hints ldd ${linked_clients} reload_test)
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

set(missing)
if(NOT FASTPIX_HOSTCAPS_FREEBSD_SYSROOT)
  list(APPEND missing "FASTPIX_HOSTCAPS_FREEBSD_SYSROOT (a FreeBSD system root)")
endif()
if(NOT EXISTS "${FASTPIX_HOSTCAPS_FREEBSD_IMAGE}")
  list(APPEND missing "FASTPIX_HOSTCAPS_FREEBSD_IMAGE (a FreeBSD image that runs a job disk)")
endif()
foreach(tool IN LISTS vm_tools)
  if(NOT ${tool})
    list(APPEND missing "${tool_${tool}_program} (the Debian package ${tool_${tool}_package})")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " missing)
  foreach(step IN LISTS vm_steps)
    add_skipped_test(vm.${step} "needs ${missing}")
  endforeach()
  return()
endif()

add_clients()
foreach(client IN LISTS linked_clients ITEMS reload_test)
  # Found through the loader's hints, as on any FreeBSD machine, never in
  # this build tree.
  set_property(TARGET ${client} PROPERTY SKIP_BUILD_RPATH ON)
endforeach()

# The image, unpacked into the build directory if it is compressed; QEMU
# opens it with snapshot=on, so that it stays as it is.
if(FASTPIX_HOSTCAPS_FREEBSD_IMAGE MATCHES "\\.xz$")
  set(image ${CMAKE_CURRENT_BINARY_DIR}/freebsd.img)
  add_custom_command(OUTPUT ${image}
    COMMAND ${XZ} -dc ${FASTPIX_HOSTCAPS_FREEBSD_IMAGE} > ${image}
    DEPENDS ${FASTPIX_HOSTCAPS_FREEBSD_IMAGE}
    COMMENT "Unpacking the FreeBSD image"
    VERBATIM)
else()
  set(image ${FASTPIX_HOSTCAPS_FREEBSD_IMAGE})
endif()

set(job_dir ${CMAKE_CURRENT_BINARY_DIR}/vm-job)
set(job_disk ${CMAKE_CURRENT_BINARY_DIR}/vm-job.iso)
get_filename_component(archive_name ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE} NAME)
list(JOIN linked_clients " " client_names)
file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/job.conf CONTENT
  "host=${host}\narchive=${archive_name}\nclients=\"${client_names} reload_test\"\n")
set(client_files)
foreach(client IN LISTS linked_clients ITEMS reload_test)
  list(APPEND client_files $<TARGET_FILE:${client}>)
endforeach()
add_custom_command(OUTPUT ${job_disk}
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${job_dir}/clients
  COMMAND ${CMAKE_COMMAND} -E copy ${scripts}/freebsd_job.sh ${job_dir}/run.sh
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_BINARY_DIR}/job.conf ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE} ${job_dir}
  COMMAND ${CMAKE_COMMAND} -E copy ${client_files} ${job_dir}/clients
  COMMAND ${XORRISO} -as mkisofs -quiet -R -V JOB -o ${job_disk} ${job_dir}
  DEPENDS ${scripts}/freebsd_job.sh ${CMAKE_CURRENT_BINARY_DIR}/job.conf
    freebsd_archives ${FASTPIX_HOSTCAPS_FREEBSD_ARCHIVE}
    ${linked_clients} reload_test
  COMMENT "Making the FreeBSD job disk"
  VERBATIM)
add_custom_target(freebsd_vm_job ALL DEPENDS ${job_disk} ${image})

set(console ${CMAKE_CURRENT_BINARY_DIR}/vm-console.log)
add_tool_test(vm.boot TOOLS ${vm_tools}
  COMMAND sh ${scripts}/run_vm.sh --qemu ${${qemu}} --machine ${machine} --image ${image}
    --job ${job_disk} --console ${console} --seconds 900)
set_tests_properties(vm.boot PROPERTIES FIXTURES_SETUP freebsd_vm TIMEOUT 1000)

# What each step must show beyond its exit status: the hints and ldd find
# both libraries in the directory the tree installs them to.
set(libdir ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR})
foreach(library IN LISTS libraries)
  list(APPEND hints_expect --expect "-l${library}.0 => ${libdir}/lib${library}.so.0")
  list(APPEND ldd_expect --expect "lib${library}.so.0 => ${libdir}/lib${library}.so.0")
endforeach()
foreach(step IN LISTS vm_steps)
  add_test(NAME vm.${step} COMMAND sh ${scripts}/vm_step.sh --console ${console} --step ${step} ${${step}_expect})
  set_tests_properties(vm.${step} PROPERTIES FIXTURES_REQUIRED freebsd_vm)
endforeach()
