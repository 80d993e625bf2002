/* The smallest library to load, the yardstick for loading libfastpix; its
 * two empty functions are the yardstick for calling into any library. */
void empty_library_noop(void) {}

int empty_library_zero(void) { return 0; }
