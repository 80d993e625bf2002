// Pixel addition routines. The client's callers check for MMX first and are
// told it is absent, so these only need to exist and return.
#include "fastpix.h"

extern "C" void MMX_addshab_cykl() {}

extern "C" void MMX_addshab() {}
