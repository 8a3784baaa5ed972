// A survey file of 500 MB through File > Import > XYZ Data File > Frequency EM Data: the New Sounding
// dialog, the file dialog and the XYZ File Columns dialog answered by script, then the file read by
// ReadXYZFEM. The survey is an airborne one of 500 lines of 1000 stations, each row a station of
// about 1000 characters: easting, northing, ten in-phase and quadrature pairs, then the other
// channels such a survey records (altitudes, magnetics, powerline monitor, ...), which the import
// passes over. Its time, and the peak memory of the process (peak_rss_MiB: one import a process,
// so the peak is that import's), which must follow what the import keeps (the soundings), not the
// file's size. bench/xyz_survey_before_after.sh runs it beside the tree before the reader read a
// line at a time.
//
// The file is made once in the temporary folder as orva_xyz_survey_bench.XYZ (500 MB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "data/sounding_database.h"
#include "data/state_common.h"
#include "formats/xyz/xyz_fem_import.h"
#include "tests/support/xyz_survey_columns.h"
#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/resources/embedded_file.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

namespace orva {
namespace {

constexpr int kSurveyLines = 500;
constexpr int kSurveyStations = 1000;  // per line
constexpr int kSurveyFrequencies = 10;
constexpr int kOtherChannels = 80;
constexpr int kNewFemDialog = 128;

std::filesystem::path surveyFile() { return std::filesystem::temp_directory_path() / "orva_xyz_survey_bench.XYZ"; }

// One station's row: its place on the line, the readings, the other channels.
std::string surveyRow(int line, int station) {
  char value[32];
  std::snprintf(value, sizeof value, "%.1f\t%.1f", 500000.0 + 250.0 * line, 7000000.0 + 10.0 * station);
  std::string row = value;
  for (int f = 0; f < kSurveyFrequencies; ++f) {
    std::snprintf(value, sizeof value, "\t%.3f\t%.3f", 4.98 - 0.47 * f + 0.001 * (station % 97),
                  3.03 + 0.61 * f - 0.002 * (line % 13));
    row += value;
  }
  for (int c = 0; c < kOtherChannels; ++c) {
    std::snprintf(value, sizeof value, "\t%.4f", 1000.0 * c + 0.01 * station + 0.5 * line);
    row += value;
  }
  return row + "\r\n";
}

// Written once, a line of stations at a time.
void writeSurveyFile() {
  const std::filesystem::path file = surveyFile();
  std::error_code error;
  if (std::filesystem::file_size(file, error) > 500'000'000 && !error) return;
  std::ofstream out(file, std::ios::binary);
  out << "/COIL SEPARATION:50.0 METRES\r\n/FREQUENCIES: 110, 220, 440, 880, 1760, 3520, 7040, 14080, 28160, "
         "56320 Hz\r\n";
  for (int line = 0; line < kSurveyLines; ++line) {
    std::string text = "LINE    L" + std::to_string(100 * (line + 1)) + "\r\n";
    for (int station = 0; station < kSurveyStations; ++station) text += surveyRow(line, station);
    out << text;
  }
}

double peakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
}

void BM_ImportXyzSurveyFile(benchmark::State& state) {
  installResources(programResources());
  writeSurveyFile();
  testing_support::useMaxMinSurveyColumns();
  stateCommon().LastFemSpacing = 50.0f;  // the coil separation the New Sounding dialog shows, in metres
  MessageBoxScript boxes;  // answers nothing: any box would be a failure, counted below
  StandardDialogScript files;
  DialogScript dialogs;
  std::unique_ptr<SoundingDatabase> database;
  bool cancel = true;
  for (auto _ : state) {
    state.PauseTiming();
    database = std::make_unique<SoundingDatabase>();
    allocateProfileStorage(*database);
    files.chooseFiles({surveyFile().string()});
    dialogs.whileShown(kNewFemDialog).press(kDialogButtonOk);  // horizontal coplanar, frequency sounding
    dialogs.next().press(kDialogButtonOk);  // the XYZ File Columns dialog shows the columns set above
    state.ResumeTiming();
    ReadXYZFEM(*database, cancel);
    benchmark::DoNotOptimize(database->NumSoundings);
  }
  if (cancel || database->NumSoundings != kSurveyLines * kSurveyStations || database->NumProfiles != kSurveyLines)
    state.SkipWithError("the import failed");
  state.counters["stations"] = kSurveyLines * kSurveyStations;
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(surveyFile()));
  state.counters["boxes"] = static_cast<double>(boxes.shown().size());
  state.counters["peak_rss_MiB"] = peakMemoryMiB();
}
BENCHMARK(BM_ImportXyzSurveyFile)
    ->Name("xyz_survey_file/500MB")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace
}  // namespace orva
