# split_debug(<library> <debug file> <objcopy>)
#
# Strips an installed library as distributions ship it, keeping its debug
# information in a file of its own: the debug file holds what
# `objcopy --only-keep-debug` keeps; the library loses its debug
# information, every symbol but the dynamic ones, and .comment (the
# compilers' names, as Debian's dh_strip removes them), and names the debug
# file in a .gnu_debuglink. Both keep the library's build-id, by which a
# debugger finds the one from the other. Usable in a script (cmake -P).
function(split_debug library debug_file objcopy)
  get_filename_component(directory ${debug_file} DIRECTORY)
  file(MAKE_DIRECTORY ${directory})
  execute_process(COMMAND ${objcopy} --only-keep-debug ${library} ${debug_file}
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${objcopy} --strip-unneeded --remove-section=.comment
      --add-gnu-debuglink=${debug_file} ${library}
    COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${debug_file} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()
