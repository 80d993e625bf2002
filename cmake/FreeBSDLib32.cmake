# On a FreeBSD amd64 host, 32-bit programs run through the 32-bit
# compatibility layer, whose loader searches lib32 directories and the
# hints `ldconfig -32` keeps. At boot, and at `service ldconfig start`,
# rc.d/ldconfig adds to those hints every directory named in the files of
# <prefix>/libdata/ldconfig32 (ldconfig_local32_dirs): this file names ours.
#
# It names the directory under the prefix given at install time, which
# `cmake --install --prefix` may change.
install_written_file(fastpix-hostcaps DESTINATION libdata/ldconfig32 COMPONENT ldconfig32 CODE "
  if(IS_ABSOLUTE \"${CMAKE_INSTALL_LIBDIR}\")
    set(lib32_dir \"${CMAKE_INSTALL_LIBDIR}\")
  else()
    set(lib32_dir \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}\")
  endif()
  file(WRITE \"\${written}\" \"\${lib32_dir}\\n\")")
