// The frequency-EM XYZ import at survey scale: the reader of a generated file of 10,000 stations
// (100 lines of 100 stations, 10 frequencies, tab-separated like the MaxMin sample), from the
// file's bytes to the soundings and profiles. bench/xyz_vs_pandas.py reads the same bytes with
// pandas.read_csv and prints the two side by side; target: ORVA at least as fast.
//
// The file is left in the temporary folder as orva_xyz_bench.XYZ for that script.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "bench/xyz_bench_steps.h"
#include "data/settings_common.h"
#include "tests/support/xyz_survey_columns.h"
#include "data/sounding_database.h"
#include "formats/xyz/xyz_fem_import.h"
#include "toolkit/core/message_box.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {
namespace {

constexpr int kBenchLines = 100;
constexpr int kBenchStations = 100;  // per line
constexpr int kBenchFrequencies = 10;

std::filesystem::path benchFile() { return std::filesystem::temp_directory_path() / "orva_xyz_bench.XYZ"; }

std::string benchText() {
  std::string text = "/COIL SEPARATION:50.0 METRES\r\n/FREQUENCIES: 110, 220, 440, 880, 1760, 3520, 7040, 14080, "
                     "28160, 56320 Hz\r\n";
  for (int line = 0; line < kBenchLines; ++line) {
    text += "LINE    L" + std::to_string(100 * (line + 1)) + "\r\n";
    for (int s = 0; s < kBenchStations; ++s) {
      text += std::to_string(100 * line) + "\t" + std::to_string(10 * s - 25);
      for (int f = 0; f < kBenchFrequencies; ++f) {
        text += "\t" + std::to_string(4.98 - 0.9 * f + 0.01 * s).substr(0, 5) + "\t" +
                std::to_string(3.03 + 0.7 * f - 0.02 * line).substr(0, 5);
      }
      text += "\r\n";
    }
  }
  return text;
}

void BM_ReadXyzFem(benchmark::State& state) {
  installResources(programResources());
  std::ofstream(benchFile(), std::ios::binary) << benchText();
  testing_support::useMaxMinSurveyColumns();
  timeXyzImport(state, benchFile(), readXyzFemText, kBenchLines, kBenchStations, kBenchLines * (kBenchStations + 1) + 2);
}
BENCHMARK(BM_ReadXyzFem)->Name("xyz_fem_import/10000_stations")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace orva
