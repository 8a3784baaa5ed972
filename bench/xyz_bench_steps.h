#pragma once
// What the XYZ import benchmarks share: the timing of one reader over the generated file, read a
// line at a time, into a fresh database each time, with its check of the stations and lines made.
//
// Instructions of one import, counted apart from the program's start and the first import's
// one-time set-up (fonts of the progress dialog): run the reader under callgrind once with one
// repetition and once with two, and take the difference of the totals,
//   valgrind --tool=callgrind --toggle-collect='orva::readXyzFemText*' build/bench/bench/xyz_import_bench
//     --benchmark_min_time=0.001 --benchmark_repetitions=1   (then =2)
// ('orva::readXyzDcText*' and xyz_dc_import_bench for DC). The progress dialog repaints at most 25
// times a second of wall time, so under callgrind's slowdown it repaints far more often than in a
// real run: subtract WDialogPutProgressBar and WDialogRepaint (callgrind_annotate --inclusive=yes).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <istream>
#include <memory>
#include <string>
#include <string_view>

#include "data/sounding_database.h"
#include "toolkit/core/message_box.h"

namespace orva {

using XyzBenchReader = std::function<void(SoundingDatabase&, std::istream& text, std::string_view name,
                                          int lineFeeds, bool& cancel)>;

// The page faults of the process so far that needed no reading from disk (fresh or reused pages).
inline double minorPageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt);
}

// Times the reader from the file to the soundings; lines of stations each, plus the
// records around them (lineFeeds for the progress bar). Counts the page faults of each import
// (page_faults, per import): memory given back to the system and taken again costs one per page.
inline void timeXyzImport(benchmark::State& state, const std::filesystem::path& file, const XyzBenchReader& read,
                          int lines, int stations, int lineFeeds) {
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  double faults = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    auto database = std::make_unique<SoundingDatabase>();
    allocateProfileStorage(*database);
    const double faultsBefore = minorPageFaults();
    state.ResumeTiming();
    std::ifstream text(file, std::ios::binary);
    bool cancel = true;
    read(*database, text, file.string(), lineFeeds, cancel);
    benchmark::DoNotOptimize(database->NumSoundings);
    state.PauseTiming();
    faults += minorPageFaults() - faultsBefore;
    if (cancel || database->NumSoundings != lines * stations || database->NumProfiles != lines)
      state.SkipWithError("the import failed");
    database.reset();
    state.ResumeTiming();
  }
  state.counters["stations"] = lines * stations;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
  state.counters["page_faults"] = benchmark::Counter(faults, benchmark::Counter::kAvgIterations);
}

}  // namespace orva
