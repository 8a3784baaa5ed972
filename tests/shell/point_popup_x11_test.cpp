// The data-point popup on an X server (tests/support/x_server.h): Mawlamyine 1 with its first five
// points masked from the popup, and the popup open over a point, photographed. Skipped where Xvfb
// is not installed; ORVA_X11_KEEP names a folder that keeps the screenshot.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "data/state_common.h"
#include "plots/tem_plotted_values.h"
#include "shell/shell.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/popup_pointer.h"
#include "tests/support/x_server.h"
#include "toolkit/window/menus.h"

namespace orva {
namespace {

constexpr const char* kPointPopupFolderVariable = "ORVA_X11_POINT_POPUP";
constexpr const char* kPhotograph = "point_popup_masked.png";

TEST(PointPopupOnX11, MaskedPointsAndThePointPopupArePhotographed) {
  testing_support::expectScreenshotsFromXServer("PointPopupOnX11.MaskedPointsAndThePointPopupArePhotographed",
                                                kPointPopupFolderVariable, {kPhotograph});
}

// The child half: 0 when the masked points and the popup were photographed, else the failed step.
int photographThePointPopup(const std::filesystem::path& folder) {
  testing_support::MawlamyineOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  const int window = stateCommon().SoundingWindow;
  SoundingRecord& s = shell.WorkSounding;
  std::vector<float> shown(static_cast<std::size_t>(s.NumPoints));
  TemApparentRes(shown, s.VOLTS.values(), s.NumPoints, 1, s);
  const auto point = [&](int p) {
    return testing_support::pagePointOf(s.TIME(p, 1), shown[static_cast<std::size_t>(p - 1)], shell.DataFrames[0]);
  };
  {
    FloatingMenuScript menus;
    menus.choose(40223);  // MaskPoints Begin to Here
    testing_support::rightClickAt(shell, window, point(5), 1000);
  }
  for (int p = 1; p <= 5; ++p) {
    if (!isTrue(s.LMASK(p, 1))) return 2;
  }
  // The popup over point 8, photographed while it is open, then closed.
  const testing_support::PopupPhotograph popup(folder / kPhotograph);
  testing_support::rightClickAt(shell, window, point(8), 3000);
  if (!popup.taken()) return 3;
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kPointPopupChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kPointPopupFolderVariable, photographThePointPopup));

}  // namespace
}  // namespace orva
