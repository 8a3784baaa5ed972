// The multi-sounding TEM import at survey scale: a generated file of 10,000 stations of 32 gates
// (northing, easting, elevation, frequency, time in us, voltage; 320,000 rows).
// - tem_import/10000_stations: the reader of the chosen file (ImportTemXyz after its dialogs), from
//   the file's bytes to the soundings; bench/tem_vs_pandas.py times pandas.read_csv of the same
//   bytes beside it (target: ORVA at least as fast). The file is left in the temporary folder as
//   orva_tem_bench.DAT for that script.
// - tem_import_command/10000_stations: TEM Data from multi-sounding ASCII file (40269) through the
//   program's command, its dialogs answered by script, beside the reader in the same run; the
//   counter command_over_reader is the ratio (target: at most 1.2, the map scaled and drawn once).

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/sounding_database.h"
#include "formats/tem/tem_xyz_import.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kBenchStations = 10000;
constexpr int kBenchGates = 32;
constexpr int kImportMultiTem = 40269;

std::filesystem::path benchFile() { return std::filesystem::temp_directory_path() / "orva_tem_bench.DAT"; }

void writeBenchFile() {
  std::string text = "NORTHING EASTING ELEVATION FREQUENCY TIME VOLTAGE\r\n";
  for (int s = 0; s < kBenchStations; ++s) {
    const std::string place = std::to_string(10 * (s / 100)) + " " + std::to_string(10 * (s % 100)) + " 0.5 25 ";
    for (int g = 1; g <= kBenchGates; ++g) {
      text += place + std::to_string(4.06 * g) + " " + std::to_string(1.0e-3 / (g * g)) + "\r\n";
    }
  }
  std::ofstream(benchFile(), std::ios::binary) << text;
}

FlatFile benchFlatFile() {
  FlatFile file;
  file.path.assign(benchFile().string());
  file.bareName = "orva_tem_bench.DAT";
  return file;
}

void prepareState(TemXyzImportState& state) {
  state = TemXyzImportState{};
  state.station.DataType.assign(kCoincidentLoopTEM);
  state.station.LoopSizeX = state.station.LoopSizeY = 20.3f;
  state.columns = {1, 2, 3, 4, 5, 6};
  state.transmitter = {0.0f, 412.09f, 1.0f, 1};
  settingsCommon().TemTimeUnit = 1;
}

// The reader alone; its seconds, or a negative value when it failed.
double readerSeconds() {
  TemXyzImportState& state = temXyzImportState();
  prepareState(state);
  auto database = std::make_unique<SoundingDatabase>();
  allocateProfileStorage(*database);
  const auto start = std::chrono::steady_clock::now();
  bool cancel = true;
  readTemXyzStations(*database, state, benchFlatFile(), kBenchStations * kBenchGates + 1, cancel);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool complete = !cancel && database->NumSoundings == kBenchStations;
  database.reset();
  return complete ? seconds : -1.0;
}

void BM_TemImportReader(benchmark::State& state) {
  installResources(programResources());
  writeBenchFile();
  MessageBoxScript boxes;
  for (auto _ : state) {
    const double seconds = readerSeconds();
    if (seconds < 0.0) state.SkipWithError("the import failed");
    state.SetIterationTime(std::max(seconds, 0.0));
  }
  state.counters["stations"] = kBenchStations;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(benchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_TemImportReader)->Name("tem_import/10000_stations")->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_TemImportCommand(benchmark::State& state) {
  writeBenchFile();
  double command = 0.0;
  double reader = 0.0;
  for (auto _ : state) {
    testing_support::ScriptedSession session;
    if (!session.start()) {
      state.SkipWithError("the program did not start");
      return;
    }
    prepareState(temXyzImportState());
    StandardDialogScript files;
    files.chooseFiles({benchFile().string()});
    DialogScript script;
    script.next().press(1225).press(1186).press(1336).press(kDialogButtonOk);  // coincident loop, V/A, us
    script.whileShown(kTemXyzColumnsDialog).press(kDialogButtonOk);
    const auto start = std::chrono::steady_clock::now();
    session.command(kImportMultiTem, kRootWindow);
    command = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (session.shell().Database.NumSoundings != kBenchStations || !session.boxTexts().empty()) {
      state.SkipWithError("the command failed");
      return;
    }
    reader = readerSeconds();
    state.SetIterationTime(command + reader);
  }
  state.counters["command_s"] = command;
  state.counters["reader_s"] = reader;
  state.counters["command_over_reader"] = reader > 0.0 ? command / reader : 0.0;
}
BENCHMARK(BM_TemImportCommand)->Name("tem_import_command/10000_stations")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace orva
