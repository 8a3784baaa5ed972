// The station and well-log imports at survey scale: ReadFlatStations of a 10,000-line station file
// into a database of 10,000 soundings (names matched through a hash map), and ReadFlatLog of a
// 500,000-sample log, each with its Flat File Columns dialog. bench/flat_vs_pandas.py reads the same
// bytes with pandas.read_csv and prints them side by side; target: ORVA at least as fast.
//
// The files are left in the temporary folder as orva_station_bench.txt and orva_log_bench.log.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "formats/flat/flat_stations.h"
#include "formats/flat/flat_well_log.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kStationBenchCount = 10000;
constexpr int kLogBenchSamples = 500000;

std::filesystem::path stationBenchFile() { return std::filesystem::temp_directory_path() / "orva_station_bench.txt"; }
std::filesystem::path logBenchFile() { return std::filesystem::temp_directory_path() / "orva_log_bench.log"; }

std::string stationName(int k) { return "ST" + std::to_string(k); }

// The stations in reverse database order, so that a scan from the start would be slow.
void writeStationBenchFile() {
  std::ofstream out(stationBenchFile(), std::ios::binary);
  out << "Name Easting Northing Elevation\n";
  char line[96];
  for (int k = kStationBenchCount; k >= 1; --k) {
    std::snprintf(line, sizeof line, "%s %.1f %.1f %.1f\n", stationName(k).c_str(), 500000.0 + 12.5 * k,
                  6500000.0 + 7.5 * k, 100.0 + k % 50);
    out << line;
  }
}

// Depth every 0.1 m with horizontal and vertical resistivity.
void writeLogBenchFile() {
  std::ofstream out(logBenchFile(), std::ios::binary);
  out << "DEPTH RES RESV\n";
  char line[96];
  for (int i = 1; i <= kLogBenchSamples; ++i) {
    std::snprintf(line, sizeof line, "%.1f %.2f %.2f\n", 0.1 * i, 10.0 + (i / 1000) % 90, 20.0 + (i / 700) % 80);
    out << line;
  }
}

// A sounding for every station of the file, named as the file names it.
void nameStationBenchSoundings(SoundingDatabase& database) {
  int status = 0;
  GrowDatabase(database, kStationBenchCount, status);
  for (int k = 1; k <= kStationBenchCount; ++k) database.Soundings(k).SoundingName.assign(stationName(k));
}

void BM_ReadFlatStations(benchmark::State& state) {
  installResources(programResources());
  writeStationBenchFile();
  MessageBoxScript boxes;  // the counts' message
  SoundingDatabase database;
  nameStationBenchSoundings(database);
  const auto importOnce = [&database](bool& cancel) {
    StandardDialogScript files;
    files.chooseFiles({stationBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(175).press(1);
    ReadFlatStations(database, cancel);
  };
  bool cancel = true;
  importOnce(cancel);  // the first dialog starts the GUI: once before the timing
  for (auto _ : state) {
    importOnce(cancel);
    state.PauseTiming();
    if (cancel || database.Soundings(kStationBenchCount).Elevation != 100.0f + kStationBenchCount % 50) {
      state.SkipWithError("the import failed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["lines"] = kStationBenchCount;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(stationBenchFile()));
}
BENCHMARK(BM_ReadFlatStations)->Name("stations/10000_lines")->Unit(benchmark::kMillisecond)->UseRealTime();

// The reader's own part, from the file to the soundings and the counts' message, without the
// dialog: what pandas.read_csv is compared with.
void BM_ReadStationFile(benchmark::State& state) {
  writeStationBenchFile();
  MessageBoxScript boxes;  // the counts' message
  SoundingDatabase database;
  nameStationBenchSoundings(database);
  FlatFile file;
  file.path.assign(stationBenchFile().string());
  file.bareName = stationBenchFile().filename().string();
  FlatLayout layout;
  layout.columns = {2, 3, 4};
  layout.textColumn = 1;
  layout.firstRow = -1;  // as the dialog leaves the row range unticked
  layout.lastRow = -1;
  for (auto _ : state) {
    const bool read = readStationFile(database, file, layout);
    state.PauseTiming();
    if (!read || database.Soundings(kStationBenchCount).Elevation != 100.0f + kStationBenchCount % 50) {
      state.SkipWithError("the import failed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["lines"] = kStationBenchCount;
}
BENCHMARK(BM_ReadStationFile)->Name("stations/10000_lines_reader")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadFlatLog(benchmark::State& state) {
  installResources(programResources());
  writeLogBenchFile();
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  settingsCommon().WellDepthColumn = 1;
  settingsCommon().WellResistColumn = 2;
  settingsCommon().WellResistVColumn = 3;
  const auto importOnce = [](WellLogRecord& log, bool& cancel) {
    StandardDialogScript files;
    files.chooseFiles({logBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(157).press(1);
    ReadFlatLog(log, cancel);
  };
  {
    WellLogRecord warm;
    bool cancel = true;
    importOnce(warm, cancel);
  }
  for (auto _ : state) {
    WellLogRecord log;
    bool cancel = true;
    importOnce(log, cancel);
    benchmark::DoNotOptimize(log.SCUM(1));
    state.PauseTiming();
    if (cancel || log.SampleCount != kLogBenchSamples) {
      state.SkipWithError("the import failed");
      break;
    }
    state.ResumeTiming();
  }
  state.counters["samples"] = kLogBenchSamples;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(logBenchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_ReadFlatLog)->Name("well_log/500000_samples")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
