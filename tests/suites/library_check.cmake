# The check the build runs on every library it links (cmake/check_library.sh)
# fails where the contract breaks: for each row, a library of one function
# is built to break one point, and the check must fail on it, saying the
# text the row gives; the unbroken one passes. A library that fails the
# check as the build runs it is moved aside.
#
#   name          how it is built | what the check must say
set(broken_libraries
  "unbroken      |                                 | passes"
  "data_export   | -DEXPORTS_DATA                  | the dynamic symbol table is not the exports"
  "import        | -DIMPORTS_PUTS                  | PLT slots: missing [], unexpected [puts]"
  "soname        | soname libbroken32.so.0         | soname: expected [libbroken.so.0], found [libbroken32.so.0]"
  "needed        | link -lm                        | needed libraries: expected [libc.so.6], found [libc.so.6 libm.so.6]"
  "versions      | map versioned.map               | the library defines symbol versions of its own"
  "symbolic      | link -Wl,-Bsymbolic-functions   | not linked with symbolic binding: broken by the flag(s) -Wl,-Bsymbolic-functions"
  "lazy          | link -Wl,-z,lazy                | not linked with BIND_NOW: broken by the flag(s) -Wl,-z,lazy"
  "execstack     | link -Wl,-z,execstack           | stack segment flags: expected [RW] (not executable), found [RWE]"
  "norelro       | link -Wl,-z,norelro             | no RELRO segment"
  "textrel       | -DTEXT_RELOCATION link -Wl,-z,notext | text relocations"
  "init          | -DRUNS_AT_LOAD                  | code runs at load or unload: INIT_ARRAY"
  "ifunc         | -DRESOLVED_AT_LOAD              | the loader runs code when it loads the library")
if(CMAKE_SIZEOF_VOID_P EQUAL 4)
  list(APPEND broken_libraries
    "x87           | -DUNSIZED_CODE=fninit           | .text: fninit"
    "cpuid         | -DUNSIZED_CODE=cpuid            | .text: cpuid"
    "endbr32       | -DUNSIZED_CODE=endbr32          | .text: endbr32")
endif()

set(fixtures ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
foreach(row IN LISTS broken_libraries)
  if(NOT row MATCHES "^([a-z_0-9]+) *\\|([^|]*)\\|(.*)$")
    message(FATAL_ERROR "A broken library that reads as none: ${row}")
  endif()
  set(name ${CMAKE_MATCH_1})
  separate_arguments(how UNIX_COMMAND "${CMAKE_MATCH_2}")
  string(STRIP "${CMAKE_MATCH_3}" says)
  set(target broken_${name})
  set(map ${fixtures}/broken_library.map)
  set(output_name broken)
  set(defines)
  set(link)
  while(how)
    list(POP_FRONT how word)
    if(word STREQUAL "soname")
      list(POP_FRONT how soname)
      string(REGEX REPLACE "^lib(.*)\\.so\\.0$" "\\1" output_name ${soname})
    elseif(word STREQUAL "map")
      list(POP_FRONT how map)
      set(map ${fixtures}/${map})
    elseif(word STREQUAL "link")
      list(POP_FRONT how flag)
      list(APPEND link ${flag})
    else()
      list(APPEND defines ${word})
    endif()
  endwhile()
  add_library(${target} SHARED ${fixtures}/broken_library.c)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${output_name} SOVERSION 0
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/broken/${name})
  # Built as the libraries are (client_abi_settings()), then broken: a row's
  # own link flags come after the libraries' own, and so win.
  client_abi_settings(${target} ${map})
  target_compile_options(${target} PRIVATE ${defines})
  target_link_libraries(${target} PRIVATE ${link})
  set(file $<TARGET_FILE_DIR:${target}>/libbroken.so.0)
  if(name STREQUAL "soname")
    set(file $<TARGET_FILE:${target}>)
  endif()
  set(flags)
  if(link)
    list(JOIN link " " flags)
    set(flags --flags ${flags})
  endif()
  add_tool_test(library_check.${name} TOOLS READELF OBJDUMP
    COMMAND sh ${scripts}/expect_check.sh "${says}" ${PROJECT_SOURCE_DIR}/cmake/check_library.sh ${file}
      --export probe
      --soname libbroken.so.0 --class ${FASTPIX_HOSTCAPS_PLATFORM_CLASS}
      --machine ${FASTPIX_HOSTCAPS_PLATFORM_MACHINE} --osabi ${FASTPIX_HOSTCAPS_PLATFORM_OSABI}
      --needed ${FASTPIX_HOSTCAPS_PLATFORM_LIBC} ${flags})
endforeach()
