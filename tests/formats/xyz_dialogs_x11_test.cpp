// The XYZ File Columns dialogs and the EM-conductivity components dialog on an X server: Xvfb is
// started, this test program runs again on it (its child half, below) and each dialog is shown as
// its import shows it, the head of the MaxMin survey of the samples in the preview; each is
// photographed at its natural size while it waits, then cancelled. Skipped where Xvfb is not
// installed (tools/setup installs it).

#include "data/data_type.h"
#include "formats/xyz/xyz_columns_dialog.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "tests/dialogs/dialog_photographs.h"
#include "toolkit/core/error_report.h"
#include "toolkit/resources/resource_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>
#include <vector>

namespace orva {
namespace {

constexpr const char* kXyzDialogScreenshotVariable = "ORVA_X11_XYZ_DIALOG_SCREENSHOTS";

TEST(XyzDialogsOnX11, EachDialogIsPhotographedOverTheHeadOfTheSurvey) {
  testing_support::expectScreenshotsFromXServer("XyzDialogsOnX11.EachDialogIsPhotographedOverTheHeadOfTheSurvey",
                                                kXyzDialogScreenshotVariable,
                                                {"xyz_columns.png", "xyz_tem_columns.png", "xyz_floating_columns.png",
                                                 "xyz_emcond_components.png"},
                                                500);
}

int showTheXyzDialogsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  WErrorMode(0);
  FileNameField file;
  file.assign(std::filesystem::absolute("fixtures/samples/example.xyz").string());
  XyzImportTemplate().DataType.assign(kGroundedWireTEM);
  xyzImportBuffer().loopX = 250.0f;
  const std::vector<std::tuple<int, int, const char*>> shots = {
      {kXyzColumnsDialog, 1, "xyz_columns.png"},
      {kXyzTemColumnsDialog, 4, "xyz_tem_columns.png"},
      {kXyzFloatingColumnsDialog, 5, "xyz_floating_columns.png"},
      {kXyzEmCondComponentsDialog, 2, "xyz_emcond_components.png"},
  };
  int step = 2;
  for (const auto& [dialog, kind, name] : shots) {
    const auto shown = [&file, kind = kind] {
      int lineFeeds = 0;
      bool cancel = false;
      GTCOLSXYZ(file, kind, lineFeeds, cancel);
      return cancel && lineFeeds == 119;
    };
    if (!testing_support::photographWhileShown(dialog, folder / name, shown)) return step;
    ++step;
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kXyzDialogsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kXyzDialogScreenshotVariable, showTheXyzDialogsAndPhotographThem));

}  // namespace
}  // namespace orva
