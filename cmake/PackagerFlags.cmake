# The flags a packager passes (CFLAGS, CXXFLAGS and LDFLAGS, or the CMAKE_*
# variables they fill) reach every compile and link of the libraries, before
# the libraries' own settings or, in a GCC driver file (-specs=), after them.
# client_abi_settings() overrides what it can; what no override can win over
# is refused here, when the build is configured, naming the flag. What the
# linked files still break, check_linked_library() refuses when the build
# links them.
include(CheckCXXSourceCompiles)

# packager_flags(<variable>)
#
# Every flag the compiles and links are given beside the libraries' own: the
# CMAKE_* variables, and before project() has read them the environment's
# CFLAGS, CXXFLAGS and LDFLAGS, one flag a list item, each once.
function(packager_flags variable)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  set(flags ${CMAKE_C_FLAGS} ${CMAKE_C_FLAGS_${config}} ${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}
    ${CMAKE_SHARED_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS})
  if(NOT CMAKE_CXX_COMPILER_LOADED)
    list(APPEND flags $ENV{CFLAGS} $ENV{CXXFLAGS} $ENV{LDFLAGS})
  endif()
  list(JOIN flags " " flags)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(REMOVE_DUPLICATES flags)
  set(${variable} ${flags} PARENT_SCOPE)
endfunction()

# refuse_irreconcilable_flags()
#
# Before project(), whose checks of the compilers would fail on them first
# with a message of their own: stops on a flag that cannot be reconciled
# with the libraries' binary contract.
function(refuse_irreconcilable_flags)
  packager_flags(flags)
  # Thunks that the kernel supplies, which no user-space library imports: the
  # contract allows no import but memcpy.
  foreach(flag IN LISTS flags)
    if(flag MATCHES "^-m(indirect-branch|function-return)=thunk-extern$")
      message(FATAL_ERROR "${flag} breaks the libraries' contract: it makes them import thunks \
that only a kernel provides, and they may import nothing but memcpy. Build without it.")
    endif()
  endforeach()
endfunction()

# refuse_contract_breaking_flags()
#
# After project(): stops where the compiler, asked for position-independent
# code as for the libraries, makes none, as when a GCC driver file adds -fno-pic
# after every other flag; and on flags with which the compiler links no
# program, which leave CMake without the word size it builds for.
function(refuse_contract_breaking_flags)
  packager_flags(flags)
  set(may_force_it ${flags})
  list(FILTER may_force_it INCLUDE REGEX "^(-fno-(pic|PIC|pie|PIE)|-?-specs=.*)$")
  list(JOIN may_force_it " " may_force_it)
  set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)
  set(CMAKE_REQUIRED_FLAGS ${CMAKE_CXX_COMPILE_OPTIONS_PIC})
  set(CMAKE_REQUIRED_QUIET ON)
  check_cxx_source_compiles("#ifndef __PIC__\n#error no position-independent code\n#endif\n"
    FASTPIX_HOSTCAPS_COMPILER_MAKES_PIC)
  if(NOT FASTPIX_HOSTCAPS_COMPILER_MAKES_PIC)
    message(FATAL_ERROR "The compiler makes no position-independent code with the flags given, \
even after ${CMAKE_CXX_COMPILE_OPTIONS_PIC}; a shared library of it would have text relocations, \
which the libraries' contract forbids. Flags that may force it: ${may_force_it}")
  endif()
  if(NOT CMAKE_SIZEOF_VOID_P)
    list(JOIN flags " " flags)
    message(FATAL_ERROR "The compiler links no program with the flags given, so CMake cannot tell \
the word size it builds for (CMakeFiles/CMakeError.log says why). A -fno-pic or -fno-pie needs \
-no-pie in the link flags (LDFLAGS) to link a program. The flags: ${flags}")
  endif()
endfunction()
