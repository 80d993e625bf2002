# The C clients, run here against the libraries just built.
add_clients()
add_client_tests("" $<TARGET_FILE:fastpix::fastpix>)
