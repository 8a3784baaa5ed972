// The flat DC import at survey scale: ReadFlatRes, with its Flat File Columns dialog (preview of the
// file's head) and both passes, on a CSV of 10,000 Schlumberger soundings in the layout of the
// Mawlamyine field files (AB/2, MN, K, V, I, V/I, rho_a; 26 rows each, 260,000 rows) read as
// voltages and currents with MN. bench/flat_vs_pandas.py reads the same bytes with pandas.read_csv
// and prints the two side by side; target: ORVA at least as fast.
//
// The file is left in the temporary folder as orva_flat_bench.csv for that script.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_record.h"
#include "data/state_common.h"
#include "formats/flat/flat_readers.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kFlatBenchSoundings = 10000;
constexpr int kFlatBenchRows = 26;  // readings of a sounding, as in Mawlamyine_data_locations_1.csv
constexpr double kFlatBenchPi = 3.14159265358979;

std::filesystem::path flatBenchFile() { return std::filesystem::temp_directory_path() / "orva_flat_bench.csv"; }

// AB/2 from 5 m on a log scale, MN stepped as in the field files, made-up V and I.
void writeFlatBenchFile() {
  std::ofstream out(flatBenchFile(), std::ios::binary);
  out << "AB/2 (m),MN (m),K,V (mV),I (mA),V/I,App. Res. (Ohm m)\n";
  char line[160];
  for (int s = 0; s < kFlatBenchSoundings; ++s) {
    for (int r = 0; r < kFlatBenchRows; ++r) {
      const double ab2 = 5.0 * std::pow(1.25, r);
      const double mn = r < 8 ? 2.0 : (r < 16 ? 10.0 : 20.0);
      const double k = kFlatBenchPi * (ab2 * ab2 - mn * mn / 4.0) / mn;
      const double volts = 1500.0 / (1.0 + r) + 0.01 * (s % 97);
      const double amps = 40.0 + (s + r) % 60;
      std::snprintf(line, sizeof line, "%g,%g,%.4f,%.2f,%.2f,%.4f,%.2f\n", ab2, mn, k, volts, amps, volts / amps,
                    k * volts / amps);
      out << line;
    }
  }
}

void BM_ReadFlatRes(benchmark::State& state) {
  installResources(programResources());
  writeFlatBenchFile();
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  SettingsCommon& settings = settingsCommon();
  settings.SpacingColumn = 1;
  settings.MNColumn = 2;
  settings.ResistivityColumn = 4;
  settings.CurrentColumn = 5;
  const auto importOnce = [](SoundingRecord& sounding, bool& cancel) {
    sounding.DataType.assign(kSchlumbergerArray);
    sounding.VoltCurrent = kTrue;
    sounding.LengthUnit.assign("(meters)");
    StandardDialogScript files;
    files.chooseFiles({flatBenchFile().string()});
    DialogScript dialogs;
    dialogs.whileShown(102).press(1);
    ReadFlatRes(sounding, cancel);
  };
  {
    // The first dialog starts the GUI and loads its fonts: once before the timing.
    SoundingRecord warm;
    bool cancel = true;
    importOnce(warm, cancel);
  }
  for (auto _ : state) {
    SoundingRecord sounding;
    bool cancel = true;
    importOnce(sounding, cancel);
    benchmark::DoNotOptimize(sounding.VOLTS(1, 1));
    state.PauseTiming();
    if (cancel || sounding.NumPoints != kFlatBenchSoundings * kFlatBenchRows) state.SkipWithError("the import failed");
    state.ResumeTiming();
  }
  state.counters["rows"] = kFlatBenchSoundings * kFlatBenchRows;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(flatBenchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_ReadFlatRes)->Name("flat_import/260000_rows")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
