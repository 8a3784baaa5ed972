// The Flat File Columns dialogs of models, well logs and stations, and the well-log progress
// dialog, on an X server: Xvfb is started, this test program runs again on it (its child half,
// below), each columns dialog is shown by its reader on a file of its kind and photographed while
// it waits, then cancelled; the progress dialog is photographed half-way. Skipped where Xvfb is
// not installed (tools/setup installs it).

#include "data/sounding_database.h"
#include "data/state_common.h"
#include "formats/flat/flat_model_files.h"
#include "formats/flat/flat_stations.h"
#include "formats/flat/flat_well_log.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace orva {
namespace {

constexpr const char* kModelDialogScreenshotVariable = "ORVA_X11_FLAT_MODEL_DIALOG_SCREENSHOTS";

TEST(FlatModelDialogsOnX11, EachDialogIsPhotographedAsItsReaderShowsIt) {
  testing_support::expectScreenshotsFromXServer(
      "FlatModelDialogsOnX11.EachDialogIsPhotographedAsItsReaderShowsIt", kModelDialogScreenshotVariable,
      {"flat_model.png", "flat_log.png", "flat_stations.png", "log_progress.png"}, 500);
}

std::filesystem::path written(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

// A log longer than the preview, so that the dialog tells how many lines it shows.
std::string longLog() {
  std::ostringstream text;
  text << "DEPTH     RES     RESV\n";
  for (int i = 1; i <= 2000; ++i) text << i * 0.5 << "   " << 100 + i % 37 << "   " << 150 + i % 41 << "\n";
  return text.str();
}

int showTheDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  SoundingRecord sounding;
  sounding.PropsPerLayer = 2;
  sounding.DataType.assign("Schlumberger Array  ");
  WellLogRecord log;
  SoundingDatabase database;
  const std::filesystem::path model = written(folder / "SITE1.MDL",
      "        DATASET: SITE1                    NORTH:   6543210.50 EAST:    512345.50 ELEVATION:       100.00\n"
      "        LAYER  RESISTIVITY   (pfe)         THICKNESS        DEPTH    ELEVATION   LONG. COND.  T. RESIST.\n"
      "            1        100.0          2.5         12.0         12.0         88.0          0.1       1200.0\n"
      "            2         10.0          7.5\n");
  const std::filesystem::path logFile = written(folder / "BH7.LOG", longLog());
  const std::filesystem::path stations = written(folder / "STATIONS.TXT",
      "Name\tEasting\tNorthing\tZ\nMET1\t0.0\t0.0\t0\nMET5\t-199.1\t68.1\t0\nMET10\t-479.3\t115.3\t0\n");
  const std::vector<std::tuple<int, const char*, std::filesystem::path, std::function<bool()>>> shots = {
      {120, "flat_model.png", model,
       [&] {
         bool cancel = false;
         ReadFlatModel(sounding, cancel, false);
         return cancel;
       }},
      {157, "flat_log.png", logFile,
       [&] {
         bool cancel = false;
         ReadFlatLog(log, cancel);
         return cancel;
       }},
      {175, "flat_stations.png", stations,
       [&] {
         bool cancel = false;
         ReadFlatStations(database, cancel);
         return cancel;
       }},
  };
  int step = 2;
  for (const auto& [dialog, photo, file, show] : shots) {
    StandardDialogScript files;
    files.chooseFiles({file.string()});
    if (!testing_support::photographWhileShown(dialog, folder / photo, show)) return step;
    ++step;
  }
  constexpr int kProgressDialog = 214;
  constexpr int kProgressBar = 1373;
  WDialogLoad(kProgressDialog);
  WDialogShow(-1, -1, 0, 2);
  WDialogRangeProgressBar(kProgressBar, 0, 2000);
  WDialogPutProgressBar(kProgressBar, 1000);
  testing_support::paintTheScreen();
  const bool photographed = testing_support::photographDialog(*nativeDialog(kProgressDialog), folder / "log_progress.png");
  WDialogHide();
  WDialogUnload();
  return photographed ? 0 : step;
}

[[maybe_unused]] ::testing::Environment* const kFlatModelDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kModelDialogScreenshotVariable, showTheDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
