// The DC resistivity XYZ import at survey scale: the reader of a generated file of 10,000 stations
// (100 lines of 100 stations, 20 spacings in an "/AB/2:" header, blank-separated), from the file's
// bytes to the soundings and profiles. bench/xyz_vs_pandas.py reads the same bytes with
// pandas.read_csv and prints the two side by side; target: ORVA at least as fast.
//
// The file is left in the temporary folder as orva_xyz_dc_bench.XYZ for that script.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/xyz_bench_steps.h"
#include "data/data_type.h"
#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "tests/support/xyz_survey_columns.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {
namespace {

constexpr int kDcBenchLines = 100;
constexpr int kDcBenchStations = 100;  // per line
constexpr int kDcBenchSpacings = 20;

std::filesystem::path dcBenchFile() { return std::filesystem::temp_directory_path() / "orva_xyz_dc_bench.XYZ"; }

std::string dcBenchText() {
  std::string text = "/DATE: 2021/06/02\n/AB/2:";
  for (int j = 0; j < kDcBenchSpacings; ++j) text += " " + std::to_string(static_cast<int>(1.5 * (j + 1) * (j + 1)));
  text += "\n";
  char value[32];
  for (int line = 0; line < kDcBenchLines; ++line) {
    text += "LINE " + std::to_string(100 * (line + 1)) + "N\n";
    for (int s = 0; s < kDcBenchStations; ++s) {
      std::snprintf(value, sizeof value, "%.1f %.1f %.2f %.1f", 1000.0 + 25.0 * s, 100.0 * (line + 1),
                    15.0 + 0.01 * s, 25.0 * s);
      text += value;
      for (int j = 0; j < kDcBenchSpacings; ++j) {
        std::snprintf(value, sizeof value, " %.2f", 120.0 - 2.5 * j + 0.1 * s - 0.05 * line);
        text += value;
      }
      text += "\n";
    }
  }
  return text;
}

void BM_ReadXyzDc(benchmark::State& state) {
  installResources(programResources());
  std::ofstream(dcBenchFile(), std::ios::binary) << dcBenchText();
  testing_support::useXyzExampleColumns();
  XyzImportTemplate().DataType.assign(kSchlumbergerArray);
  timeXyzImport(state, dcBenchFile(), readXyzDcText, kDcBenchLines, kDcBenchStations,
                kDcBenchLines * (kDcBenchStations + 1) + 2);
}
BENCHMARK(BM_ReadXyzDc)->Name("xyz_dc_import/10000_stations")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
