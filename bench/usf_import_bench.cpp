// The USF import at survey scale: ImportUSF of a generated file of 10,000 soundings (DC
// Schlumberger with MN, coincident-loop TEM of 2 sweeps, MT and frequency EM in turn, 30 points
// each), written by the program's own block writers. bench/usf_vs_pandas.py reads the same bytes
// with pandas.read_csv and prints the two side by side; target: ORVA at least as fast.
//
// The file is left in the temporary folder as orva_usf_bench.USF for that script.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "base/diagnostics.h"
#include "data/data_type.h"
#include "data/sounding_database.h"
#include "data/state_common.h"
#include "formats/usf/usf_import.h"
#include "formats/usf/usf_output.h"
#include "formats/usf/usf_writer_dispatch.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {
namespace {

constexpr int kBenchSoundings = 10000;
constexpr int kBenchPoints = 30;
constexpr int kRotationOk = 1;

std::filesystem::path benchFile() { return std::filesystem::temp_directory_path() / "orva_usf_bench.USF"; }

// Sounding k of the file: its type by k, 30 points of smooth made-up data.
SoundingRecord benchSounding(int k) {
  constexpr std::string_view kTypes[] = {kSchlumbergerArray, kCoincidentLoopTEM, kMagnetotelluricData,
                                         kHorizontalCoplanar};
  SoundingRecord s;
  s.DataType = DataTypeName(kTypes[k % 4]);
  s.SoundingName = Name24("S" + std::to_string(k + 1));
  s.LengthUnit = Text10("(m)");
  s.DataUnit = Text10("(uV/Amp)");
  s.Easting = 431000.0f + 10.0f * static_cast<float>(k % 100);
  s.Northing = 6512000.0f + 10.0f * static_cast<float>(k / 100);
  s.NumPoints = kBenchPoints;
  const bool tem = k % 4 == 1;
  s.NumComponents = tem ? 1 : 2;
  s.NumAbscissae = k % 4 == 0 ? 2 : (k % 4 == 3 ? 3 : 1);
  s.NumSweeps = tem ? 2 : 1;
  s.SoundingMode = 1;
  s.TIME.allocate(kBenchPoints, s.NumAbscissae);
  s.VOLTS.allocate(kBenchPoints, s.NumComponents);
  s.UVOLTS.allocate(kBenchPoints, s.NumComponents);
  s.LMASK.allocate(kBenchPoints, s.NumComponents);
  for (auto* array : {&s.AMPS, &s.RAMP, &s.FREQ, &s.AREA, &s.TSHIFT}) array->allocate(s.NumSweeps, 1, 1, 1.0f);
  s.NSET.allocate(s.NumSweeps);
  s.NTURNS.allocate(s.NumSweeps, 1, 1, 1);
  s.NSET(1) = tem ? kBenchPoints / 2 : kBenchPoints;
  s.NSET(s.NumSweeps) = kBenchPoints;
  for (int j = 1; j <= kBenchPoints; ++j) {
    const float x = std::pow(10.0f, 0.1f * static_cast<float>(j));
    for (int c = 1; c <= s.NumAbscissae; ++c) s.TIME(j, c) = c == 1 ? x : 1.5f * static_cast<float>(c);
    for (int c = 1; c <= s.NumComponents; ++c) {
      s.VOLTS(j, c) = 100.0f / x + static_cast<float>(c);
      s.UVOLTS(j, c) = 5.0f;
    }
  }
  return s;
}

void writeBenchFile() {
  UsfOutput channel;
  if (!UsfOpen(channel, benchFile().string())) return;
  UsfWriteHeader(kBenchSoundings, channel);
  for (int k = 0; k < kBenchSoundings; ++k) {
    const SoundingRecord s = benchSounding(k);
    usfBlockWriterFor(s.DataType)(s, channel);
  }
  UsfClose(channel);
}

void BM_ImportUsf(benchmark::State& state) {
  installResources(programResources());
  writeBenchFile();
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  CollectedDiagnostics diagnostics;
  for (auto _ : state) {
    state.PauseTiming();
    auto database = std::make_unique<SoundingDatabase>();
    allocateProfileStorage(*database);
    DialogScript dialogs;
    dialogs.next().press(kRotationOk);
    FileNameField name(benchFile().string());
    bool status = true;
    state.ResumeTiming();
    ImportUSF(*database, name, status, diagnostics);
    benchmark::DoNotOptimize(database->NumSoundings);
    state.PauseTiming();
    if (status || database->NumSoundings != kBenchSoundings) state.SkipWithError("the import failed");
    database.reset();
    state.ResumeTiming();
  }
  state.counters["soundings"] = kBenchSoundings;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(benchFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
}
BENCHMARK(BM_ImportUsf)->Name("usf_import/10000_soundings")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
