# Run by CPack after it has made the Debian packages (CPACK_POST_BUILD_SCRIPTS).
# Finishes each package as debhelper finishes one, then builds it again with
# dpkg-deb, the tool Debian's own packages are built with:
#
# - as dh_strip: each shared library is stripped (SplitDebug.cmake), and its
#   debug information goes to usr/lib/debug/.build-id/<xx>/<rest>.debug in
#   a package of its own, <package>-dbgsym;
# - as dh_fixperms: directories and executables 0755, other files 0644,
#   whatever the umask of the build;
# - as dh_gencontrol and dh_md5sums: Multi-Arch: same, which CPack 3.25
#   cannot write, and the Installed-Size and md5sums of what is shipped;
# - as dh_builddeb: owner and group root, and one timestamp for every member
#   (SourceDateEpoch.cmake), at most one compressor thread, so that the
#   same sources give the same bytes.
include(${CPACK_FASTPIX_HOSTCAPS_MODULES}/SourceDateEpoch.cmake)
include(${CPACK_FASTPIX_HOSTCAPS_MODULES}/SplitDebug.cmake)
source_date_epoch(epoch ${CPACK_FASTPIX_HOSTCAPS_CHANGELOG})
set(ENV{SOURCE_DATE_EPOCH} ${epoch})

# Installed-Size as dpkg-gencontrol counts it: each file and link in 1 KiB
# units, rounded up; 1 for each directory, the top one included.
function(installed_size variable tree)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE ${tree} "${tree}/*")
  set(kib 1)
  foreach(entry IN LISTS entries)
    set(path ${tree}/${entry})
    if(entry MATCHES "^DEBIAN(/|$)")
      continue()
    elseif(IS_SYMLINK ${path} OR IS_DIRECTORY ${path})
      math(EXPR kib "${kib} + 1")
    else()
      file(SIZE ${path} bytes)
      math(EXPR kib "${kib} + (${bytes} + 1023) / 1024")
    endif()
  endforeach()
  set(${variable} ${kib} PARENT_SCOPE)
endfunction()

# DEBIAN/md5sums as dh_md5sums writes it: each file's, in byte order.
function(write_md5sums tree)
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${tree} "${tree}/*")
  list(SORT files)
  set(sums "")
  foreach(file IN LISTS files)
    if(NOT file MATCHES "^DEBIAN/" AND NOT IS_SYMLINK ${tree}/${file})
      file(MD5 ${tree}/${file} sum)
      string(APPEND sums "${sum}  ${file}\n")
    endif()
  endforeach()
  file(WRITE ${tree}/DEBIAN/md5sums "${sums}")
endfunction()

# set_control_field(<variable> <field> <value>): sets the field in the
# control text held by <variable>, after Architecture if it is new.
function(set_control_field variable field value)
  set(text "${${variable}}")
  if(text MATCHES "(^|\n)${field}: ")
    string(REGEX REPLACE "(^|\n)${field}: [^\n]*" "\\1${field}: ${value}" text "${text}")
  else()
    string(REGEX REPLACE "(^|\n)(Architecture: [^\n]*\n)" "\\1\\2${field}: ${value}\n" text "${text}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

# Builds the package in <tree> as <package file>.
function(build_package tree package_file)
  installed_size(kib ${tree})
  file(READ ${tree}/DEBIAN/control control)
  set_control_field(control Multi-Arch same)
  set_control_field(control Installed-Size ${kib})
  file(WRITE ${tree}/DEBIAN/control "${control}")
  write_md5sums(${tree})
  execute_process(COMMAND chmod -R u+rw,go=rX,a-s ${tree} COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND find ${tree} -exec touch -h -d @${epoch} {} +
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${CPACK_FASTPIX_HOSTCAPS_DPKG_DEB} --root-owner-group --threads-max=1
      --build ${tree} ${package_file}
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()

foreach(package_file IN LISTS CPACK_PACKAGE_FILES)
  if(NOT package_file MATCHES "\\.deb$")
    continue()
  endif()
  set(tree ${package_file}.tree)
  set(debug_tree ${package_file}.dbgsym)
  file(REMOVE_RECURSE ${tree} ${debug_tree})
  execute_process(COMMAND ${CPACK_FASTPIX_HOSTCAPS_DPKG_DEB} --raw-extract ${package_file} ${tree}
    COMMAND_ERROR_IS_FATAL ANY)

  file(GLOB libraries LIST_DIRECTORIES false "${tree}/usr/lib/*/lib*.so.*")
  set(build_ids)
  foreach(library IN LISTS libraries)
    if(IS_SYMLINK ${library})
      continue()
    endif()
    build_id(id ${library} ${CPACK_FASTPIX_HOSTCAPS_READELF})
    string(SUBSTRING ${id} 0 2 id_directory)
    string(SUBSTRING ${id} 2 -1 id_rest)
    split_debug(${library} ${debug_tree}/usr/lib/debug/.build-id/${id_directory}/${id_rest}.debug
      ${CPACK_FASTPIX_HOSTCAPS_OBJCOPY})
    list(APPEND build_ids ${id})
  endforeach()

  file(READ ${tree}/DEBIAN/control control)
  build_package(${tree} ${package_file})

  if(build_ids)
    # The debug package, with the fields dh_gencontrol gives one.
    string(REGEX MATCH "(^|\n)Package: ([^\n]*)" _ "${control}")
    set(package ${CMAKE_MATCH_2})
    foreach(field Source Version Architecture Maintainer)
      string(REGEX MATCH "(^|\n)${field}: ([^\n]*)" _ "${control}")
      set(${field} ${CMAKE_MATCH_2})
    endforeach()
    list(JOIN build_ids " " build_ids)
    file(WRITE ${debug_tree}/DEBIAN/control
      "Package: ${package}-dbgsym\n"
      "Source: ${Source}\n"
      "Version: ${Version}\n"
      "Auto-Built-Package: debug-symbols\n"
      "Architecture: ${Architecture}\n"
      "Maintainer: ${Maintainer}\n"
      "Depends: ${package} (= ${Version})\n"
      "Section: debug\n"
      "Priority: optional\n"
      "Description: debug symbols for ${package}\n"
      "Build-Ids: ${build_ids}\n")
    file(MAKE_DIRECTORY ${debug_tree}/usr/share/doc)
    file(CREATE_LINK ${package} ${debug_tree}/usr/share/doc/${package}-dbgsym SYMBOLIC)
    # CPack copies the packages it knows from its staging directory to the
    # output directory after this script; the debug package goes there
    # directly.
    get_filename_component(name ${package_file} NAME)
    string(REGEX REPLACE "^${package}_" "${package}-dbgsym_" name ${name})
    set(debug_package_file ${CPACK_PACKAGE_DIRECTORY}/${name})
    build_package(${debug_tree} ${debug_package_file})
    # Announced as CPack announces the packages it knows, which it does
    # after this script.
    message("CPack: - package: ${debug_package_file} generated.")
  endif()
  file(REMOVE_RECURSE ${tree} ${debug_tree})
endforeach()
