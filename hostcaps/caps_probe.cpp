// Fixed answers in place of a processor probe.
#include "caps_probe.h"

namespace {

constexpr int kCpuClass386 = 386;

// Feature flags as CPUID leaf 1 lays them out in EDX.
constexpr unsigned int kMmxFlag = 0x00800000;  // bit 23
constexpr unsigned int kSseFlag = 0x02000000;  // bit 25

// The processor is not asked: every feature is reported absent.
int Test_CPUFeature(unsigned int mask) {
  static_cast<void>(mask);
  return 0;
}

}  // namespace

int Probe_CPUName() { return kCpuClass386; }

int Probe_MMX() { return Test_CPUFeature(kMmxFlag); }

int Probe_XMM() { return Test_CPUFeature(kSseFlag); }
