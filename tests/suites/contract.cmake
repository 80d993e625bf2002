# The binary contract of each library, read from the built file by readelf
# against the expected exports, and what the platform's facts say readelf
# must report (cmake/Platform.cmake).
set(platform FASTPIX_HOSTCAPS_PLATFORM)
set(elf_facts --class ${${platform}_CLASS} --machine ${${platform}_MACHINE} --osabi ${${platform}_OSABI}
  --needed ${${platform}_LIBC})
add_tool_test(contract.fastpix TOOLS READELF
  COMMAND sh ${scripts}/check_binary.sh --library $<TARGET_FILE:fastpix::fastpix>
    --exports ${expected}/fastpix.exports ${elf_facts}
    --import memcpy@${${platform}_MEMCPY_VERSION}
    # The index table: its name, its size (0x40000) and its alignment.
    --table ind_table:262144:64)
add_tool_test(contract.hostcaps TOOLS READELF
  COMMAND sh ${scripts}/check_binary.sh --library $<TARGET_FILE:hostcaps::hostcaps>
    --exports ${expected}/hostcaps.exports ${elf_facts})
