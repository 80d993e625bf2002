# Run at the end of every install (install(SCRIPT ... ALL_COMPONENTS)).
#
# An install creates the directories it needs through the umask: under 027
# they come out 0750, under 077 0700, and CMake's default directory
# permissions cannot add what the umask takes away. Each directory up to the
# prefix that holds nothing but what this install put there, and so was
# made by it, is made 0755, as packages have them; a directory that holds
# anything else was there before, and is left as it is.
cmake_policy(PUSH)
cmake_policy(VERSION 3.25)
set(root "$ENV{DESTDIR}")
set(prefix "${CMAKE_INSTALL_PREFIX}")
string(REGEX REPLACE "(.)/+$" "\\1" prefix "${prefix}")
set(installed)
set(directories)
foreach(file IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  list(APPEND installed "${root}${file}")
  get_filename_component(directory "${file}" DIRECTORY)
  while(directory MATCHES "^/." AND NOT directory IN_LIST directories)
    string(FIND "${directory}/" "${prefix}/" at)
    if(NOT at EQUAL 0)
      break()
    endif()
    list(APPEND directories "${directory}")
    get_filename_component(directory "${directory}" DIRECTORY)
  endwhile()
endforeach()

# Those below first: a directory is this install's if all it holds is.
list(SORT directories ORDER DESCENDING)
set(made)
foreach(directory IN LISTS directories)
  set(path "${root}${directory}")
  file(GLOB entries LIST_DIRECTORIES true "${path}/*")
  set(only_ours TRUE)
  foreach(entry IN LISTS entries)
    if(NOT entry IN_LIST installed AND NOT entry IN_LIST made)
      set(only_ours FALSE)
      break()
    endif()
  endforeach()
  if(only_ours)
    list(APPEND made "${path}")
    file(CHMOD "${path}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
      WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
cmake_policy(POP)
