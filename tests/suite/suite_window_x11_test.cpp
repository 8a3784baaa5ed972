// The suite window on an X server: Xvfb is started, this test program runs again on it (its child
// half, below) and computes and draws a land TEM suite of MET1's fitted model (example database)
// varying layer 2's resistivity over MET1's data (voltage display, the data's own times), then a
// marine FEM frequency-contour suite shown in display types 1 to 5, each photographed. Skipped
// where Xvfb is not installed (tools/setup installs it).

#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "suite/suite_plot.h"
#include "suite/suite_window.h"
#include "tests/suite/suite_run_fixture.h"
#include "tests/support/example_database.h"
#include "tests/support/program_resources.h"
#include "tests/support/x_server.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kSuiteWindowScreenshotVariable = "ORVA_X11_SUITE_WINDOW_SCREENSHOTS";
constexpr int kMet1Position = 4;

std::string contourShot(int type) { return "suite_contours_type" + std::to_string(type) + ".png"; }

TEST(SuiteWindowOnX11, TheMet1SuiteAndAFrequencyContourSuiteInEachDisplayTypeArePhotographed) {
  testing_support::expectScreenshotsFromXServer(
      "SuiteWindowOnX11.TheMet1SuiteAndAFrequencyContourSuiteInEachDisplayTypeArePhotographed",
      kSuiteWindowScreenshotVariable,
      {"suite_met1_curves.png", "suite_contours_type1.png", "suite_contours_type2.png", "suite_contours_type3.png",
       "suite_contours_type4.png", "suite_contours_type5.png"});
}

// The child half: both suites drawn in the suite window, each view photographed; 0 when all went
// as expected, else the number of the step that failed.
int drawAndPhotograph(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, 1100, 880, 0, {}, 0, "ORVA");
  if (!windowIsOpen(kRootWindow)) return 2;
  for (int entry = 16; entry <= 255; ++entry) IGrPaletteSet(entry, IGrColourFromHLS(entry + 104, 50, 100));
  StateCommon& common = stateCommon();
  common.SuiteW = 1000;
  common.SuiteH = 800;
  SoundingDatabase examples;
  PlotFrame mapFrame;
  bool cancel = true;
  if (allocateProfileStorage(examples) != 0) return 3;
  testing_support::loadExampleDatabase(examples, mapFrame, cancel);
  if (cancel || examples.NumSoundings < kMet1Position) return 4;
  SoundingRecord met1;
  SmoothTwin met1Twin;
  if (CopySounding(met1, met1Twin, examples.Soundings(kMet1Position), examples.Twins(kMet1Position)) != 0) return 5;
  SettingsCommon& settings = settingsCommon();
  settings.LRhoaDisplay = false;
  settings.LDataDisplay = true;
  settings.LogData = true;
  settings.IAbscissa = 1;
  const float rho2 = met1.PAR(2);
  testing_support::startSuite(met1, kVaryLayerResistivity, {0.1f * rho2, 0.3f * rho2, rho2, 3.0f * rho2, 10.0f * rho2});
  suiteState().SuiteVaryText = "Parameter to vary is Resistivity of Layer 2";
  bool stopped = false;
  ComputeSuiteMembers(suiteState(), met1, met1Twin, stopped);
  if (common.SuiteWindow <= 0 || suiteState().computedMembers != 5) return 6;
  testing_support::letTheServerPaint();
  if (!testing_support::photograph(folder / "suite_met1_curves.png")) return 7;

  SoundingRecord survey = testing_support::suiteFemSounding();
  SmoothTwin surveyTwin;
  shareSoundingData(surveyTwin, survey);
  settings.LRhoaDisplay = true;
  settings.LDataDisplay = false;
  settings.LogData = false;
  std::vector<float> frequencies;
  for (int m = 0; m < 16; ++m) frequencies.push_back(0.01f * std::pow(10.0f, 3.0f * static_cast<float>(m) / 15.0f));
  testing_support::startSuite(survey, 5, frequencies);
  suiteState().contour.displayType = 1;
  {
    DialogScript script;
    script.next().press(1355);
    ComputeSuiteMembers(suiteState(), survey, surveyTwin, stopped);
  }
  if (suiteState().computedMembers != 16) return 8;
  for (int type = 1; type <= 5; ++type) {
    suiteState().contour.displayType = type;
    WindowChoose(common.SuiteWindow);
    PlotSuite(survey, surveyTwin);
    testing_support::letTheServerPaint();
    if (!testing_support::photograph(folder / contourShot(type))) return 8 + type;
  }
  WindowShutdown();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kSuiteWindowChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSuiteWindowScreenshotVariable, drawAndPhotograph));

}  // namespace
}  // namespace orva
