// The Font Parameters dialog on an X server: Xvfb is started, this test program runs again on it
// (its child half, below) and shows the dialog as Edit > Font Type shows it; it is photographed
// while it waits, then cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include <gtest/gtest.h>

#include <filesystem>

#include "data/settings_common.h"
#include "listings/font_parameters.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"

namespace orva {
namespace {

constexpr const char* kFontScreenshotVariable = "ORVA_X11_FONT_DIALOG_SCREENSHOTS";

TEST(FontParametersOnX11, TheDialogIsPhotographedAtItsNaturalSize) {
  testing_support::expectScreenshotsFromXServer("FontParametersOnX11.TheDialogIsPhotographedAtItsNaturalSize",
                                                kFontScreenshotVariable, {"font_parameters.png"}, 500);
}

// The child half: the dialog over settings of Helvetica/Arial, italic.
int showTheFontDialogAndPhotographIt(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();
  WErrorMode(0);
  settingsCommon().IFont = 102;
  settingsCommon().IStyle = 2;
  const bool shown = testing_support::photographWhileShown(227, folder / "font_parameters.png", [] {
    bool cancel = false;
    FontParameters(cancel);
    return cancel;
  });
  return shown ? 0 : 2;
}

[[maybe_unused]] ::testing::Environment* const kFontDialogChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kFontScreenshotVariable, showTheFontDialogAndPhotographIt));

}  // namespace
}  // namespace orva
