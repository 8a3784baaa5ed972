// Dialog 300 "Suite Labels" on an X server: Xvfb is started, this test program runs again on it (its
// child half, below) and shows the grid of three labels, photographed at its natural size while it
// waits, then cancelled. Skipped where Xvfb is not installed (tools/setup installs it).

#include "suite/suite_labels.h"
#include "tests/dialogs/dialog_photographs.h"
#include "tests/suite/suite_fixture.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/resources/resource_bundle.h"
#include "util/plot_labels.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kLabelsScreenshotVariable = "ORVA_X11_SUITE_LABELS_SCREENSHOTS";

TEST(SuiteLabelsOnX11, TheGridIsPhotographedAtItsNaturalSize) {
  testing_support::expectScreenshotsFromXServer("SuiteLabelsOnX11.TheGridIsPhotographedAtItsNaturalSize",
                                                kLabelsScreenshotVariable, {"suite_labels_300.png"}, 500);
}

int showTheLabelsAndPhotographThem(const std::filesystem::path& folder) {
  installResources(programResources());
  installGridFieldMaker();
  WErrorMode(0);
  PlotLabels& labels = plotLabels();
  const char* texts[] = {"Layer 2 resistivity", "10", "1000"};
  const float x[] = {-2.4f, -2.4f, -2.4f};
  const float y[] = {-1.2f, -1.6f, -2.0f};
  for (std::size_t k = 0; k < 3; ++k) {
    labels.Texts[k].assign(texts[k]);
    labels.XCLAB[k] = labels.XARRO[k] = x[k];
    labels.YCLAB[k] = labels.YARRO[k] = y[k];
    labels.WDLAB[k] = 0.4f;
    labels.HILAB[k] = 0.08f;
  }
  labels.XARRO[2] = -2.9f;  // the last label with an arrow
  labels.LabelCount = 3;
  const bool done = testing_support::photographWhileShown(300, folder / "suite_labels_300.png", [] {
    bool cancel = false;
    EditSuiteLabels(cancel);
    return cancel;
  });
  return done ? 0 : 2;
}

[[maybe_unused]] ::testing::Environment* const kSuiteLabelsChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kLabelsScreenshotVariable, showTheLabelsAndPhotographThem));

}  // namespace
}  // namespace orva
