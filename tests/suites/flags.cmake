# The binary contract under the flags packagers build with: for each set
# below, the project built anew with those flags added to every compile and
# link, as a distribution's build adds them, and its contract, instruction
# and client tests run there. What the libraries cannot allow (fortified
# memcpy, control-flow protection in 32-bit code) their own settings
# override: a set that shows an override losing fails here.
#
# Debian 12's and 13's sets are what dpkg-buildflags gives on amd64 with
# every hardening feature (hardening=+all, as debian/rules builds); on
# i386, Debian 13 leaves out -fstack-clash-protection and -fcf-protection.
#
#   name          compile flags (C and C++)                                            | link flags
set(flag_sets
  "debian-12     -g -O2 -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2 | -Wl,-z,relro -Wl,-z,now"
  "debian-13     -g -O2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=2 | -Wl,-z,relro -Wl,-z,now"
  "O3            -O3 |"
  "Os            -Os |"
  "lto           -O2 -flto=auto | -flto=auto"
  "fortify-3     -O2 -D_FORTIFY_SOURCE=3 |"
  "cf-protection -O2 -fcf-protection -fstack-clash-protection |"
  "frame-pointer -O2 -fno-omit-frame-pointer |"
  "as-needed     -O2 | -Wl,--as-needed"
  "relro-now     -O2 | -Wl,-z,relro,-z,now")

# What each build runs: the contract and instruction checks, and the clients.
set(contract_tests "^(contract\\.|instructions\\.|[a-z_]+_(client|test)$)")
set(toolchain)
if(CMAKE_TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
foreach(row IN LISTS flag_sets)
  if(NOT row MATCHES "^([^ ]+) +([^|]*)\\|(.*)$")
    message(FATAL_ERROR "A flag set that reads as none: ${row}")
  endif()
  set(name ${CMAKE_MATCH_1})
  string(STRIP "${CMAKE_MATCH_2}" compile_flags)
  string(STRIP "${CMAKE_MATCH_3}" link_flags)
  set(work ${CMAKE_CURRENT_BINARY_DIR}/flags/${name})
  # None: the build type that adds nothing of CMake's own, as Debian builds.
  add_test(NAME flags.${name}
    COMMAND ${CMAKE_CTEST_COMMAND} --build-and-test ${PROJECT_SOURCE_DIR} ${work}
      ${build_with_this_generator}
      --build-options
        -DCMAKE_BUILD_TYPE=None
        -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
        -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
        ${toolchain}
        "-DCMAKE_C_FLAGS=${compile_flags}"
        "-DCMAKE_CXX_FLAGS=${compile_flags}"
        "-DCMAKE_SHARED_LINKER_FLAGS=${link_flags}"
        "-DCMAKE_EXE_LINKER_FLAGS=${link_flags}"
      --test-command ${CMAKE_CTEST_COMMAND} --output-on-failure --no-tests=error -R "${contract_tests}")
  set_tests_properties(flags.${name} PROPERTIES ENVIRONMENT CMAKE_BUILD_PARALLEL_LEVEL=2)
endforeach()
