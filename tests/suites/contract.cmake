# The binary contract of each library, read from the built file by readelf
# against the expected exports, and what the platform's facts say readelf
# must report (cmake/Platform.cmake).
foreach(library IN LISTS libraries)
  add_contract_test(contract.${library} ${library} $<TARGET_FILE:${library}::${library}>)
endforeach()
