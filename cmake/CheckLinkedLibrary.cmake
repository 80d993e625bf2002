# check_linked_library(<target> EXPORT_MAP <file> IMPORTS_MEMCPY <bool>)
#
# Each time <target> is linked, reads the linked file and checks the binary
# contract a client relies on (check_library.sh), against what the build
# states apart from the file: the soname lib<name>.so.<SOVERSION>, the
# exports of its export list, the one import memcpy where it is allowed, in
# the version the platform's C library defines it in, the platform's ELF
# class, machine, OS/ABI and C library (Platform.cmake), and on i386 code
# for a processor without MMX, SSE or x87.
# A library that breaks a point is moved aside, and the build fails, naming
# each point and the packager's flags known to break it. It is part of every
# build, tests or none; readelf and objdump are CMake's own.
set(FASTPIX_HOSTCAPS_CHECK_LIBRARY ${CMAKE_CURRENT_LIST_DIR}/check_library.sh)
function(check_linked_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXPORT_MAP;IMPORTS_MEMCPY" "")
  foreach(tool READELF OBJDUMP)
    if(NOT CMAKE_${tool})
      message(FATAL_ERROR "No ${tool} found (CMAKE_${tool}): the build reads every library it links \
with readelf and objdump (Debian: binutils).")
    endif()
  endforeach()
  get_target_property(soversion ${target} SOVERSION)
  set(options --library $<TARGET_FILE:${target}> --soname lib${target}.so.${soversion}
    --class ${FASTPIX_HOSTCAPS_PLATFORM_CLASS} --machine ${FASTPIX_HOSTCAPS_PLATFORM_MACHINE}
    --osabi ${FASTPIX_HOSTCAPS_PLATFORM_OSABI} --needed ${FASTPIX_HOSTCAPS_PLATFORM_LIBC} --build yes)
  read_export_map(${arg_EXPORT_MAP} exports)
  foreach(name IN LISTS exports)
    list(APPEND options --export ${name})
  endforeach()
  # An export no source defines is named with its list and the sources.
  file(RELATIVE_PATH export_map ${PROJECT_SOURCE_DIR} ${arg_EXPORT_MAP})
  list(APPEND options --export-list ${export_map})
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE BASE_DIR ${source_dir})
    file(RELATIVE_PATH source ${PROJECT_SOURCE_DIR} ${source})
    list(APPEND options --source ${source})
  endforeach()
  if(arg_IMPORTS_MEMCPY)
    list(APPEND options --import memcpy@${FASTPIX_HOSTCAPS_PLATFORM_MEMCPY_VERSION})
  endif()
  # The packager's flags, which a failing point names where they break it.
  packager_flags(flags)
  list(JOIN flags " " flags)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E env READELF=${CMAKE_READELF} OBJDUMP=${CMAKE_OBJDUMP} LC_ALL=C
      sh ${FASTPIX_HOSTCAPS_CHECK_LIBRARY} ${options} --flags "${flags}"
    VERBATIM)
endfunction()
