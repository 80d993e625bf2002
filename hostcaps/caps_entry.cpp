// The exported questions; each passes its probe's answer on unchanged.
#include "hostcaps.h"

#include "caps_probe.h"

extern "C" int Get_XMM() { return Probe_XMM(); }

extern "C" int Get_MMX() { return Probe_MMX(); }

extern "C" int GetCPUName() { return Probe_CPUName(); }
