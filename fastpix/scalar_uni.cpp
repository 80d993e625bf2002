// Scalar products of fixed-size blocks; each reports 0.
#include "fastpix.h"

extern "C" int MMX_scalarUni() { return 0; }

extern "C" int MMX_scalar16() { return 0; }

extern "C" int MMX_scalar36() { return 0; }
