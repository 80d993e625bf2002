// Scalar products and image routines. MMX_scalar16_ is a routine of its own,
// distinct from MMX_scalar16 in scalar_uni.cpp.
#include "fastpix.h"

extern "C" int MMX_scalar() { return 0; }

extern "C" int MMX_scalar16_() { return 0; }

extern "C" void MMX_open_image() {}

extern "C" void MMX_close_image() {}

extern "C" int MMX_scalar_sq() { return 0; }

extern "C" void MMX_scale() {}

extern "C" void MMX_binarize_16x16() {}
