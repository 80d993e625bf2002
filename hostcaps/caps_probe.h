// The probes behind the exported questions. They are hidden so that calls
// from caps_entry bind directly inside the library and the probes stay out
// of its dynamic symbol table.
#ifndef HOSTCAPS_CAPS_PROBE_H
#define HOSTCAPS_CAPS_PROBE_H

#define HOSTCAPS_INTERNAL __attribute__((visibility("hidden")))

HOSTCAPS_INTERNAL int Probe_CPUName();
HOSTCAPS_INTERNAL int Probe_MMX();
HOSTCAPS_INTERNAL int Probe_XMM();

#endif  // HOSTCAPS_CAPS_PROBE_H
