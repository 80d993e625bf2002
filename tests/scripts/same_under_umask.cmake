# cmake -DUMASK=<umask> -DOUTPUT=<dir> -DFILES=<file>,... -P same_under_umask.cmake -- <command>...
#
# Makes files again under another umask: runs the command, which writes
# into OUTPUT, under UMASK, and checks that each of FILES, as the build made
# it, has a twin of the same name and bytes in OUTPUT.
include(${CMAKE_CURRENT_LIST_DIR}/lib.cmake)
arguments_after_separator(command)
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND sh -c "umask ${UMASK} && exec \"$@\"" sh ${command} OUTPUT_QUIET
  COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "," ";" files "${FILES}")
foreach(file IN LISTS files)
  get_filename_component(name ${file} NAME)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${file} ${OUTPUT}/${name} RESULT_VARIABLE differ)
  if(differ)
    fail("${name}: made under umask ${UMASK}, other bytes or none")
  else()
    pass("${name}: the same bytes under umask ${UMASK}")
  endif()
endforeach()
finish("the same files under umask ${UMASK}")
