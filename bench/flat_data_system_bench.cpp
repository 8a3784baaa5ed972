// The flat data and system-response files at survey scale: FlatSystem of a 1,000,000-sample system
// response (time and response columns, dialog 235 answered OK), and ExportFlatData of every sounding
// of a generated database of 10,000 Schlumberger soundings of 26 points (AB/2, MN, resistivity), each
// into its own file through its save dialog. bench/flat_vs_pandas.py reads the same response bytes
// with pandas.read_csv and writes the same numbers with pandas.DataFrame.to_csv, side by side;
// target: ORVA at least as fast.
//
// Every file written first has its folder read for the work files killed writers left, at most once
// per folder and command. The export rows time that clean-up against the same export with it
// switched off (the folder never read), side by side in one run, and print the ratio: the 10,000
// exports as one command, which reads the folder once (a row fails when it reads it more often, or
// a file is missing), and one export as a command of its own beside the 10,000 files, which reads
// the whole folder for its one file.
//
// The response is left in the temporary folder as orva_system_bench.txt.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_system_files.h"
#include "platform/file_io.h"
#include "tests/support/scoped_file_calls.h"
#include "toolkit/core/file_replacement.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kSystemBenchSamples = 1000000;
constexpr int kExportBenchSoundings = 10000;
constexpr int kExportBenchPoints = 26;

std::filesystem::path systemBenchFile() { return std::filesystem::temp_directory_path() / "orva_system_bench.txt"; }

// Time (s) and a damped ramp of the transmitter current, one sample a line, under a title line.
void writeSystemBenchFile() {
  std::ofstream out(systemBenchFile(), std::ios::binary);
  out << "TIME RESPONSE\n";
  char line[64];
  for (int i = 1; i <= kSystemBenchSamples; ++i) {
    const double t = 2.0e-8 * i;
    std::snprintf(line, sizeof line, "%.8e %.6e\n", t, std::exp(-t * 1.0e5) * (1.0 + 0.001 * (i % 7)));
    out << line;
  }
}

void BM_FlatSystem(benchmark::State& state) {
  installResources(programResources());
  writeSystemBenchFile();
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  stateCommon().SystemTimeColumn = 1;
  stateCommon().SystemResponseColumn = 2;
  const auto importOnce = [](SoundingData& data, bool& cancel) {
    StandardDialogScript files;
    files.chooseFiles({systemBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(235).press(1);
    FileNameField name;
    FlatSystem(data, name, 1, cancel);
  };
  {
    SoundingData warm;  // the first dialog starts the GUI: once before the timing
    bool cancel = true;
    importOnce(warm, cancel);
  }
  for (auto _ : state) {
    SoundingData data;
    bool cancel = true;
    importOnce(data, cancel);
    benchmark::DoNotOptimize(data.SYSTEM(1));
    state.PauseTiming();
    if (cancel || data.NumSystem != kSystemBenchSamples) {
      state.SkipWithError("the import failed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["samples"] = kSystemBenchSamples;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(systemBenchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_FlatSystem)->Name("system/1000000_samples")->Unit(benchmark::kMillisecond)->UseRealTime();

// The exports' folder: in memory where the system offers it (/dev/shm), so that the timing is of the
// export and not of the disk's flushes (every file is synced before it takes its place).
std::filesystem::path exportBenchFolder() {
  const std::filesystem::path memory = "/dev/shm";
  return (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) / "orva_export_bench";
}

// Sounding k of the generated database; bench/flat_vs_pandas.py makes the same numbers.
SoundingRecord benchSounding(int k) {
  SoundingRecord s;
  s.SoundingName.assign("S" + std::to_string(k));
  s.DataType.assign(kSchlumbergerArray);
  s.NumPoints = kExportBenchPoints;
  s.NumComponents = 1;
  s.TIME.allocate(kExportBenchPoints, 2);
  s.VOLTS.allocate(kExportBenchPoints, 1);
  for (int i = 1; i <= kExportBenchPoints; ++i) {
    s.TIME(i, 1) = static_cast<float>(1.5 * std::pow(1.25, i - 1));
    s.TIME(i, 2) = static_cast<float>(0.5 * (1 + (i - 1) / 7));
    s.VOLTS(i, 1) = static_cast<float>(100.0 + k % 97 + 2.5 * i);
  }
  return s;
}

// The generated database and one file name per sounding in the exports' folder.
struct ExportBench {
  ExportBench() : folder(exportBenchFolder()) {
    installResources(programResources());
    for (int k = 1; k <= kExportBenchSoundings; ++k) {
      database.push_back(benchSounding(k));
      names.push_back((folder / ("S" + std::to_string(k) + ".DAT")).string());
    }
  }
  ~ExportBench() { std::filesystem::remove_all(folder); }
  ExportBench(const ExportBench&) = delete;
  ExportBench& operator=(const ExportBench&) = delete;

  // The folder made empty.
  void emptyFolder() const {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  // Sounding k (from 0) exported through its save dialog.
  void exportOne(int k) {
    files.chooseFiles({names[static_cast<std::size_t>(k)]});
    ExportFlatData(database[static_cast<std::size_t>(k)], 0.0f, false, {seed, generator});
  }
  // The seconds the exports of the soundings first..last (from 0) take as one command, the clean-up on
  // or switched off.
  double exportAsOneCommand(int first, int last, bool cleanUp) {
    std::optional<testing_support::ScopedFileCalls> switchedOff;
    if (!cleanUp) switchedOff.emplace(folderNeverRead());
    const OneWorkFileSweepPerFolder command;
    const auto start = std::chrono::steady_clock::now();
    for (int k = first; k <= last; ++k) exportOne(k);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Whether every sounding's file is there, none empty.
  bool allWritten() const {
    std::error_code error;
    return std::all_of(names.begin(), names.end(),
                       [&](const std::string& name) { return std::filesystem::file_size(name, error) > 0 && !error; });
  }
  static platform::FileSystemCalls folderNeverRead() {
    platform::FileSystemCalls calls = platform::systemFileCalls();
    calls.openFolder = [](const char*) -> DIR* {
      errno = ENOENT;
      return nullptr;
    };
    return calls;
  }

  const std::filesystem::path folder;
  std::vector<SoundingRecord> database;
  std::vector<std::string> names;
  MessageBoxScript boxes;
  StandardDialogScript files;
  int seed = 0;
  RandomState generator;
};

void reportAgainstNoCleanUp(benchmark::State& state, double withCleanUp, double without, int folderReads,
                            const ExportBench& bench) {
  state.counters["no_cleanup_ms"] = 1000.0 * without / static_cast<double>(state.iterations());
  state.counters["ratio"] = withCleanUp / without;
  state.counters["folder_reads"] = folderReads;
  state.counters["boxes"] = static_cast<double>(bench.boxes.shown().size());
}

// The 10,000 exports as one command (as a batch command writes a file per sounding), with the
// clean-up and without it, each into an empty folder.
void BM_ExportFlatData(benchmark::State& state) {
  ExportBench bench;
  double withCleanUp = 0.0;
  double without = 0.0;
  int folderReads = 0;
  for (auto _ : state) {
    bench.emptyFolder();
    const testing_support::ScopedFolderReads reads;
    const double seconds = bench.exportAsOneCommand(0, kExportBenchSoundings - 1, true);
    folderReads = reads.of(bench.folder);
    if (folderReads != 1 || !bench.allWritten()) {
      state.SkipWithError("the folder was not read exactly once, or a file is missing");
      break;
    }
    bench.emptyFolder();
    without += bench.exportAsOneCommand(0, kExportBenchSoundings - 1, false);
    if (!bench.allWritten()) {
      state.SkipWithError("a file is missing without the clean-up");
      break;
    }
    withCleanUp += seconds;
    state.SetIterationTime(seconds);
  }
  state.counters["soundings"] = kExportBenchSoundings;
  reportAgainstNoCleanUp(state, withCleanUp, without, folderReads, bench);
}
BENCHMARK(BM_ExportFlatData)->Name("export/10000_soundings")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(3);

// One export as a command of its own into the folder that holds the 10,000 files, with the
// clean-up (the whole folder read for its one file) and without it, the soundings in turn.
void BM_ExportOneBesideManyFiles(benchmark::State& state) {
  ExportBench bench;
  bench.emptyFolder();
  bench.exportAsOneCommand(0, kExportBenchSoundings - 1, true);
  double withCleanUp = 0.0;
  double without = 0.0;
  int folderReads = 0;
  int k = 0;
  for (auto _ : state) {
    const testing_support::ScopedFolderReads reads;
    const double seconds = bench.exportAsOneCommand(k, k, true);
    folderReads = reads.of(bench.folder);
    if (folderReads != 1) {
      state.SkipWithError("the folder was not read exactly once");
      break;
    }
    without += bench.exportAsOneCommand(k, k, false);
    withCleanUp += seconds;
    state.SetIterationTime(seconds);
    k = (k + 1) % kExportBenchSoundings;
  }
  if (!bench.allWritten()) state.SkipWithError("a file is missing");
  reportAgainstNoCleanUp(state, withCleanUp, without, folderReads, bench);
}
BENCHMARK(BM_ExportOneBesideManyFiles)
    ->Name("export/1_command_beside_10000_files")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(500);

}  // namespace
}  // namespace orva
