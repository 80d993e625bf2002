# The binary contract under the flags packagers build with. For each set
# below, the project is built anew as a distribution's package build does:
# the build type None, the flags in CFLAGS, CXXFLAGS and LDFLAGS, which add
# to the toolchain's own (-m32 in an i386 build, which so builds i386 code
# here too, and is told to stop if it does not). flags.<set> builds it and
# runs its clients; flags.<set>.contract.<library> then checks each library
# it made against what these tests expect, as contract.* does here. A set
# that cannot keep the contract must be refused instead, with a message
# that holds the text its row gives.
#
#   name           the set, after where it comes from
#   compiler       this: this build's compilers; gnu: gcc and g++; clang:
#                  clang and clang++, and ld.lld (the set's own flags need
#                  them)
#   compile flags  CFLAGS and CXXFLAGS | link flags: LDFLAGS
#   expect         "keeps", "tests off" (built with BUILD_TESTING=OFF: the
#                  build's own check alone guards it), or "refused: TEXT"
#   @fixtures@     tests/fixtures, copied where its path has no space
#
# Where each set comes from, as each distribution gives it today:
#   debian-12, debian-13  dpkg-buildflags on amd64 with hardening=+all, as
#                  debian/rules builds (on i386, Debian 13 leaves out
#                  -fstack-clash-protection and -fcf-protection)
#   ubuntu-24.04   dpkg-buildflags on Ubuntu 24.04 amd64, CPPFLAGS joined
#   arch           makepkg.conf of pacman 7: CFLAGS, CXXFLAGS' addition,
#                  LDFLAGS and LTOFLAGS
#   fedora         redhat-rpm-config's %optflags and %build_ldflags for
#                  x86_64, without its GCC driver files (-specs=: annobin, the hardened
#                  cc1 and ld, package notes: files of Fedora's own) and
#                  without -m64, which the build's own word size replaces
#   opensuse       Tumbleweed's %optflags for x86_64
#   clang-lld-thinlto  clang, linked by lld with ThinLTO
#   the others     one flag or one kind of flag alone
#
#   name              compiler | compile flags | link flags | expect
set(flag_sets
  "debian-12         this  | -g -O2 -fstack-protector-strong -Wformat -Werror=format-security -Wdate-time -D_FORTIFY_SOURCE=2 | -Wl,-z,relro -Wl,-z,now | keeps"
  "debian-13         this  | -g -O2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=2 | -Wl,-z,relro -Wl,-z,now | keeps"
  "debian-13-nocheck this  | -g -O2 -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=2 | -Wl,-z,relro -Wl,-z,now | tests off"
  "ubuntu-24.04      gnu   | -g -O2 -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer -flto=auto -ffat-lto-objects -fstack-protector-strong -fstack-clash-protection -Wformat -Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=3 | -Wl,-Bsymbolic-functions -flto=auto -ffat-lto-objects -Wl,-z,relro -Wl,-z,now | keeps"
  "arch              gnu   | -march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer -Wp,-D_GLIBCXX_ASSERTIONS -flto=auto | -Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now -Wl,-z,pack-relative-relocs -flto=auto | keeps"
  "fedora            gnu   | -O2 -flto=auto -ffat-lto-objects -fexceptions -g -grecord-gcc-switches -pipe -Wall -Werror=format-security -Wp,-U_FORTIFY_SOURCE,-D_FORTIFY_SOURCE=3 -Wp,-D_GLIBCXX_ASSERTIONS -fstack-protector-strong -march=x86-64 -mtune=generic -fasynchronous-unwind-tables -fstack-clash-protection -fcf-protection -mtls-dialect=gnu2 -fno-omit-frame-pointer -mno-omit-leaf-frame-pointer | -Wl,-z,relro -Wl,--as-needed -Wl,-z,pack-relative-relocs -Wl,-z,now -Wl,--build-id=sha1 -flto=auto | keeps"
  "opensuse          gnu   | -O2 -Wall -U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3 -fstack-protector-strong -funwind-tables -fasynchronous-unwind-tables -fstack-clash-protection -Werror=return-type -flto=auto -g | -flto=auto | keeps"
  "clang-lld-thinlto clang | -O2 -flto=thin | -fuse-ld=lld -flto=thin | keeps"
  "O3                this  | -O3 | | keeps"
  "Os                this  | -Os | | keeps"
  "lto               this  | -O2 -flto=auto | -flto=auto | keeps"
  "fortify-3         this  | -O2 -D_FORTIFY_SOURCE=3 | | keeps"
  "cf-protection     this  | -O2 -fcf-protection -fstack-clash-protection | | keeps"
  "frame-pointer     this  | -O2 -fno-omit-frame-pointer | | keeps"
  "stack-protector   this  | -O2 -fstack-protector-all | | keeps"
  "as-needed         this  | -O2 | -Wl,--as-needed | keeps"
  "relro-now         this  | -O2 | -Wl,-z,relro,-z,now | keeps"
  "link-undone       this  | -O2 | -Wl,-Bsymbolic-functions -Wl,-z,lazy -Wl,-z,norelro -Wl,-z,execstack | keeps"
  "thunk-extern      this  | -O2 -mindirect-branch=thunk-extern -mfunction-return=thunk-extern | | refused: thunk-extern breaks the libraries' contract"
  "forced-no-pic     gnu   | -O2 -specs=@fixtures@/no-pic.gcc | | refused: The compiler makes no position-independent code")

# What each build that passes builds and runs: the libraries and the clients.
set(client_tests "^[a-z_]+_(client|test)$")
set(client_targets)
foreach(target IN LISTS libraries linked_clients ITEMS reload_test)
  list(APPEND client_targets --target ${target})
endforeach()
set(toolchain)
if(CMAKE_TOOLCHAIN_FILE)
  set(toolchain --option -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
foreach(row IN LISTS flag_sets)
  if(NOT row MATCHES "^([^ ]+) +([a-z]+) *\\|([^|]*)\\|([^|]*)\\| *(keeps|tests off|refused: .+)$")
    message(FATAL_ERROR "A flag set that reads as none: ${row}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(compiler ${CMAKE_MATCH_2})
  string(STRIP "${CMAKE_MATCH_3}" compile_flags)
  string(STRIP "${CMAKE_MATCH_4}" link_flags)
  set(expectation ${CMAKE_MATCH_5})
  set(test flags.${name})
  if(compiler STREQUAL "this")
    set(tools)
    set(compilers --cc ${CMAKE_C_COMPILER} --cxx ${CMAKE_CXX_COMPILER})
  elseif(compiler STREQUAL "gnu")
    set(tools GCC GXX)
    set(compilers --cc ${GCC} --cxx ${GXX})
  else()
    set(tools CLANG CLANGXX LLD)
    set(compilers --cc ${CLANG} --cxx ${CLANGXX})
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/flags/${name})
  set(expect --tests ${client_tests} ${client_targets})
  set(flags)
  foreach(kind compile link)
    if(${kind}_flags)
      list(APPEND flags --${kind}-flags ${${kind}_flags})
    endif()
  endforeach()
  if(expectation STREQUAL "tests off")
    set(expect --option -DBUILD_TESTING=OFF)
  elseif(expectation MATCHES "^refused: (.*)")
    set(expect --refused ${CMAKE_MATCH_1})
  endif()
  add_tool_test(${test} TOOLS ${tools}
    COMMAND sh ${scripts}/build_with_flags.sh --source ${PROJECT_SOURCE_DIR} --build ${work}
      --generator ${CMAKE_GENERATOR} ${compilers} ${flags}
      --option -DFASTPIX_HOSTCAPS_TARGET_PLATFORM=${FASTPIX_HOSTCAPS_PLATFORM_KEY} ${toolchain} ${expect}
      --fixtures ${CMAKE_CURRENT_SOURCE_DIR}/fixtures)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT
    CMAKE=${CMAKE_COMMAND} CTEST=${CMAKE_CTEST_COMMAND} CMAKE_BUILD_PARALLEL_LEVEL=2)
  if(NOT expectation MATCHES "^refused")
    set_tests_properties(${test} PROPERTIES FIXTURES_SETUP ${test})
    foreach(library IN LISTS libraries)
      add_contract_test(${test}.contract.${library} ${library} ${work}/${library}/lib${library}.so.0
        FIXTURE ${test} TOOLS ${tools})
    endforeach()
  endif()
endforeach()
