// The flat data and system-response files at survey scale: FlatSystem of a 1,000,000-sample system
// response (time and response columns, dialog 235 answered OK), and ExportFlatData of every sounding
// of a generated database of 10,000 Schlumberger soundings of 26 points (AB/2, MN, resistivity), each
// into its own file through its save dialog. bench/flat_vs_pandas.py reads the same response bytes
// with pandas.read_csv and writes the same numbers with pandas.DataFrame.to_csv, side by side;
// target: ORVA at least as fast.
//
// The response is left in the temporary folder as orva_system_bench.txt.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/data_type.h"
#include "data/state_common.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_system_files.h"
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

void BM_ExportFlatData(benchmark::State& state) {
  installResources(programResources());
  MessageBoxScript boxes;
  std::vector<SoundingRecord> database;
  for (int k = 1; k <= kExportBenchSoundings; ++k) database.push_back(benchSounding(k));
  const std::filesystem::path folder = exportBenchFolder();
  std::filesystem::create_directories(folder);
  std::vector<std::string> names;
  for (int k = 1; k <= kExportBenchSoundings; ++k) names.push_back((folder / ("S" + std::to_string(k) + ".DAT")).string());
  int seed = 0;
  RandomState generator;
  StandardDialogScript files;
  for (auto _ : state) {
    for (int k = 0; k < kExportBenchSoundings; ++k) {
      files.chooseFiles({names[static_cast<std::size_t>(k)]});
      ExportFlatData(database[static_cast<std::size_t>(k)], 0.0f, false, {seed, generator});
    }
  }
  state.counters["soundings"] = kExportBenchSoundings;
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ExportFlatData)->Name("export/10000_soundings")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
