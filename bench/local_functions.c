/* The benchmark's own empty functions, in a file of their own so that the
 * compiler cannot see through the calls it measures. */
#include "local_functions.h"

void local_noop(void) {}

int local_zero(void) { return 0; }
