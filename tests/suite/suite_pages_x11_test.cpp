// The suite's pages on an X server: Xvfb is started, this test program runs again on it (its child
// half, below) and shows the land TEM parameters page, the model grid page with a coincident loop's
// model, the variation page holding values made by Generate and the contour parameters, each
// photographed at its natural size while it waits, then cancelled. Skipped where Xvfb is not
// installed (tools/setup installs it).

#include "suite/contour_params.h"
#include "suite/suite_grid.h"
#include "suite/wizard_page.h"
#include "suite/wizard_pages.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kSuiteScreenshotVariable = "ORVA_X11_SUITE_SCREENSHOTS";

TEST(SuitePagesOnX11, EachPageIsPhotographedAtItsNaturalSize) {
  testing_support::expectScreenshotsFromXServer(
      "SuitePagesOnX11.EachPageIsPhotographedAtItsNaturalSize", kSuiteScreenshotVariable,
      {"suite_parameters_234.png", "suite_model_grid_207.png", "suite_variation_209.png", "contour_parameters_241.png"},
      500);
}

// The child half: on the X server the parent started, each page as the wizard shows it.
int showThePagesAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();
  WErrorMode(0);
  SuiteState& suite = suiteState();
  suite.SuiteBase = testing_support::suiteSounding(kCoincidentLoopTEM, 1, {35.0f, 4.5f, 120.0f, 800.0f, 12.0f, 30.0f, 55.0f});
  suite.SuiteSecond = suite.SuiteBase;
  suite.family = SuiteFamily::LandTem;
  suite.NSuiteChoices = 9;
  SettingsCommon& settings = settingsCommon();
  settings.ISuiteType = kVaryLayerThickness;
  settings.ILayer = 2;
  settings.NSuite = 8;
  int failed = 0;
  const auto check = [&failed](bool done, int step) {
    if (!done && failed == 0) failed = step;
  };
  check(testing_support::photographWhileShown(234, folder / "suite_parameters_234.png",
                                              [&suite] { return SuiteParametersPage(suite) == kWizardCancel; }), 2);
  check(testing_support::photographWhileShown(207, folder / "suite_model_grid_207.png", [&suite] {
          bool cancel = false;
          int button = 0;
          EditSuiteGrid(suite.SuiteBase, cancel, button, kSuiteBaseModel);
          return cancel;
        }), 3);
  {
    // Generate: eight thicknesses of layer 2 from 2 m to 256 m, log spaced; then the page again.
    DialogScript script;
    script.whileShown(209).press(1378);
    script.whileShown(221).type(1361, "8").type(1360, "2").press(1370).type(1362, "256").press(kDialogButtonOk);
    script.whileShown(209).press(kWizardNext);
    check(SuiteVariationPage(suite) == kWizardNext, 4);
  }
  check(testing_support::photographWhileShown(209, folder / "suite_variation_209.png",
                                              [&suite] { return SuiteVariationPage(suite) == kWizardCancel; }), 5);
  suite.contour.dataLow = 0.02f;
  suite.contour.dataHigh = 340.0f;
  check(testing_support::photographWhileShown(241, folder / "contour_parameters_241.png", [] {
          ContourParams();
          return WDialogInfo(1) == kDialogButtonCancel;
        }), 6);
  return failed;
}

[[maybe_unused]] ::testing::Environment* const kSuitePagesChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSuiteScreenshotVariable, showThePagesAndPhotographThem));

}  // namespace
}  // namespace orva
