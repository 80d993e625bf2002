// Side-by-side measurements, in one process, of the libraries' calls, table
// setup, loading and resident memory against yardsticks of the benchmark's
// own. The libraries are opened with dlopen so that loading and unloading
// can be measured too; calls go through function pointers, as do the
// yardstick calls.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <fastpix/fastpix.h>

#include "local_functions.h"

namespace {

using VoidFn = void (*)();
using IntFn = int (*)();
using SetupFn = void *(*)(const void *);

void *open_library(const char *path) {
  void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::exit(2);
  }
  return library;
}

template <typename Fn>
Fn find(void *library, const char *name) {
  void *symbol = dlsym(library, name);
  if (symbol == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    std::exit(2);
  }
  return reinterpret_cast<Fn>(symbol);
}

// The client's table and a buffer of the benchmark's own to copy it into.
alignas(64) unsigned char source_table[FASTPIX_IND_TABLE_SIZE];
alignas(64) unsigned char own_buffer[FASTPIX_IND_TABLE_SIZE];

// One loop, not inlined, serves a library routine and its yardstick alike,
// so that the two differ only in what they call.
[[gnu::noinline]] void call_void(benchmark::State &state, VoidFn fn) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(fn);
    fn();
  }
}

[[gnu::noinline]] void call_int(benchmark::State &state, IntFn fn) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(fn);
    benchmark::DoNotOptimize(fn());
  }
}

void BM_LocalNoop(benchmark::State &state) { call_void(state, &local_noop); }

void BM_LocalZero(benchmark::State &state) { call_int(state, &local_zero); }

// Calls a routine of a library that is open only while it is measured.
template <typename Fn>
void call_in_library(benchmark::State &state, void (*loop)(benchmark::State &, Fn),
                     const char *path, const char *name) {
  void *library = open_library(path);
  loop(state, find<Fn>(library, name));
  dlclose(library);
}

void BM_LibraryNoop(benchmark::State &state) {
  call_in_library<VoidFn>(state, call_void, EMPTY_LIBRARY_PATH, "empty_library_noop");
}

void BM_LibraryZero(benchmark::State &state) {
  call_in_library<IntFn>(state, call_int, EMPTY_LIBRARY_PATH, "empty_library_zero");
}

void BM_FastpixNoop(benchmark::State &state) {
  call_in_library<VoidFn>(state, call_void, LIBFASTPIX_PATH, "MMX_open_image");
}

void BM_FastpixZero(benchmark::State &state) {
  call_in_library<IntFn>(state, call_int, LIBFASTPIX_PATH, "MMX_scalar16_");
}

void BM_HostcapsQuestion(benchmark::State &state) {
  call_in_library<IntFn>(state, call_int, LIBHOSTCAPS_PATH, "Get_MMX");
}

void BM_RawMemcpy(benchmark::State &state) {
  for (auto _ : state) {
    unsigned char *destination = own_buffer;
    benchmark::DoNotOptimize(destination);
    std::memcpy(destination, source_table, sizeof source_table);
    benchmark::ClobberMemory();
  }
}

void BM_SetupTable(benchmark::State &state) {
  void *library = open_library(LIBFASTPIX_PATH);
  auto setup = find<SetupFn>(library, "MMX_ind_setup_table");
  for (auto _ : state) {
    benchmark::DoNotOptimize(setup);
    benchmark::DoNotOptimize(setup(source_table));
    benchmark::ClobberMemory();
  }
  dlclose(library);
}

// The setup against the same memcpy into the same bytes, the table's own
// (the address the setup returns), so that where the copy lands weighs
// alike on both. Each iteration times one of each, in turn first; the
// figure is the median of the pairs' ratios: what the routine adds.
void BM_SetupAgainstTableMemcpy(benchmark::State &state) {
  void *library = open_library(LIBFASTPIX_PATH);
  auto setup = find<SetupFn>(library, "MMX_ind_setup_table");
  auto *table = static_cast<unsigned char *>(setup(source_table));
  auto run_setup = [&] { benchmark::DoNotOptimize(setup(source_table)); };
  auto run_memcpy = [&] { std::memcpy(table, source_table, sizeof source_table); };
  auto seconds_of = [](auto &&work) {
    auto start = std::chrono::steady_clock::now();
    work();
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  std::vector<double> ratios;
  bool setup_first = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(table);
    double setup_seconds, memcpy_seconds;
    if (setup_first) {
      setup_seconds = seconds_of(run_setup);
      memcpy_seconds = seconds_of(run_memcpy);
    } else {
      memcpy_seconds = seconds_of(run_memcpy);
      setup_seconds = seconds_of(run_setup);
    }
    ratios.push_back(setup_seconds / memcpy_seconds);
    setup_first = !setup_first;
  }
  dlclose(library);
  if (ratios.empty()) return;
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  state.counters["setup_per_table_memcpy"] = ratios[ratios.size() / 2];
}

[[gnu::noinline]] void load_and_unload(benchmark::State &state, const char *path) {
  for (auto _ : state) {
    void *library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    benchmark::DoNotOptimize(library);
    dlclose(library);
  }
}

void BM_LoadEmptyLibrary(benchmark::State &state) { load_and_unload(state, EMPTY_LIBRARY_PATH); }

void BM_LoadFastpix(benchmark::State &state) { load_and_unload(state, LIBFASTPIX_PATH); }

long resident_kib() {
  long size = 0, resident = 0;
  FILE *statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr || std::fscanf(statm, "%ld %ld", &size, &resident) != 2) {
    std::exit(2);
  }
  std::fclose(statm);
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// What loading libfastpix adds to the resident set, and what its first setup
// adds on top (the table's pages are committed then, not at load). A first
// cycle warms the loader, whose own first dlopen in a process costs more
// than any library it loads.
void BM_ResidentMemory(benchmark::State &state) {
  long loaded = 0, set_up = 0, empty_loaded = 0;
  for (auto _ : state) {
    for (int cycle = 0; cycle < 2; cycle++) {
      long before = resident_kib();
      void *library = open_library(LIBFASTPIX_PATH);
      loaded = resident_kib() - before;
      find<SetupFn>(library, "MMX_ind_setup_table")(source_table);
      set_up = resident_kib() - before - loaded;
      dlclose(library);

      before = resident_kib();
      library = open_library(EMPTY_LIBRARY_PATH);
      empty_loaded = resident_kib() - before;
      dlclose(library);
    }
  }
  state.counters["load_KiB"] = static_cast<double>(loaded);
  state.counters["empty_load_KiB"] = static_cast<double>(empty_loaded);
  state.counters["first_setup_KiB"] = static_cast<double>(set_up);
}

// Timings are the median of five runs; the resident set is read once.
#define TIMED_BENCHMARK(fn) BENCHMARK(fn)->Repetitions(5)->ReportAggregatesOnly(true)->MinTime(0.2)
TIMED_BENCHMARK(BM_LocalNoop);
TIMED_BENCHMARK(BM_LibraryNoop);
TIMED_BENCHMARK(BM_FastpixNoop);
TIMED_BENCHMARK(BM_LocalZero);
TIMED_BENCHMARK(BM_LibraryZero);
TIMED_BENCHMARK(BM_FastpixZero);
TIMED_BENCHMARK(BM_HostcapsQuestion);
TIMED_BENCHMARK(BM_RawMemcpy);
TIMED_BENCHMARK(BM_SetupTable);
TIMED_BENCHMARK(BM_SetupAgainstTableMemcpy);
TIMED_BENCHMARK(BM_LoadEmptyLibrary);
TIMED_BENCHMARK(BM_LoadFastpix);
BENCHMARK(BM_ResidentMemory)->Iterations(1);

// Prints the usual table, then each measurement against its yardstick and
// bound. The bounds are reported, never enforced.
class BoundsReporter : public benchmark::ConsoleReporter {
 public:
  BoundsReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

  void ReportRuns(const std::vector<Run> &runs) override {
    for (const Run &run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedRealTime();
      for (const auto &[name, counter] : run.counters) counters_[name] = counter.value;
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Measurements against a yardstick of their own kind carry a bound; the
  // others are shown for what they say, without one. A --benchmark_filter
  // may leave out either side of a row, and the row with it.
  void PrintBounds() const {
    std::vector<Row> rows;
    Ratio(rows, "MMX_open_image call / local call", "BM_FastpixNoop", "BM_LocalNoop", kNoBound);
    Ratio(rows, "MMX_scalar16_ call / local call", "BM_FastpixZero", "BM_LocalZero", kNoBound);
    Ratio(rows, "Get_MMX call / local call", "BM_HostcapsQuestion", "BM_LocalZero", kNoBound);
    Ratio(rows, "MMX_open_image call / empty library's call", "BM_FastpixNoop", "BM_LibraryNoop", 1.15);
    Ratio(rows, "MMX_scalar16_ call / empty library's call", "BM_FastpixZero", "BM_LibraryZero", 1.15);
    Ratio(rows, "Get_MMX call / empty library's call", "BM_HostcapsQuestion", "BM_LibraryZero", 1.15);
    Amount(rows, "MMX_ind_setup_table / memcpy into the table, paired", "setup_per_table_memcpy", 1.15);
    Ratio(rows, "MMX_ind_setup_table / memcpy into another buffer", "BM_SetupTable", "BM_RawMemcpy", kNoBound);
    Ratio(rows, "load+unload libfastpix / empty library", "BM_LoadFastpix", "BM_LoadEmptyLibrary", 1.5);
    Amount(rows, "resident memory added by loading (KiB)", "load_KiB", 32);
    Amount(rows, "resident memory added by loading the empty library (KiB)", "empty_load_KiB", kNoBound);
    Amount(rows, "resident memory added by first setup (KiB)", "first_setup_KiB", kNoBound);

    if (rows.empty()) {
      std::printf("\nno figures: this run measured no measurement together with its yardstick\n");
      return;
    }
    std::printf("\n%-58s %10s %8s  %s\n", "measurement", "figure", "bound", "");
    for (const Row &row : rows) {
      if (row.bound < 0) {
        std::printf("%-58s %10.2f %8s\n", row.what, row.figure, "-");
      } else {
        std::printf("%-58s %10.2f %8.2f  %s\n", row.what, row.figure, row.bound,
                    row.figure <= row.bound ? "within" : "OVER");
      }
    }
  }

 private:
  static constexpr double kNoBound = -1;
  struct Row {
    const char *what;
    double figure;
    double bound;
  };

  void Ratio(std::vector<Row> &rows, const char *what, const char *measured, const char *yardstick,
             double bound) const {
    if (times_.count(measured) == 0 || times_.count(yardstick) == 0) return;
    rows.push_back({what, times_.at(measured) / times_.at(yardstick), bound});
  }
  void Amount(std::vector<Row> &rows, const char *what, const char *counter, double bound) const {
    if (counters_.count(counter) == 0) return;
    rows.push_back({what, counters_.at(counter), bound});
  }

  std::map<std::string, double> times_;
  std::map<std::string, double> counters_;
};

}  // namespace

int main(int argc, char **argv) {
  std::memset(source_table, 0x5a, sizeof source_table);
  benchmark::Initialize(&argc, argv);
  BoundsReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintBounds();
  benchmark::Shutdown();
  return 0;
}
