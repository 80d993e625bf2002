// Masking and session routines. MMX_open and MMX_close hold no state, so
// they need no pairing.
#include "fastpix.h"

extern "C" int MMX_anding() { return 0; }

extern "C" void MMX_open() {}

extern "C" void MMX_close() {}
