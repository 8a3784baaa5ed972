// The sounding window on an X server: a Schlumberger sounding with its layered model, the same with
// a 20,000 ohm-m top layer (the model's resistivity axis reaches the raised decades 10^4 and
// 10^5) and a central-loop TEM sounding, each drawn into a real window of 1000 x 700 pixels and photographed
// (tests/support/x_server.h; ORVA_X11_KEEP names a folder that keeps the photographs). Skipped
// where Xvfb is not installed.

#include "forward/calc_dc.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/collecting_context.h"
#include "tests/support/x_server.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/window/window_table.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kScreenshotVariable = "ORVA_X11_SOUNDING_SCREENSHOTS";
constexpr const char* kShots[] = {"sounding_dc.png", "sounding_dc_resistive.png", "sounding_tem.png"};
constexpr std::uintmax_t kLeastSoundingScreenshotBytes = 5000;  // two full plots each
constexpr int kWidth = 1000;
constexpr int kHeight = 700;

TEST(X11SoundingWindow, ADcAndATemSoundingArePhotographed) {
  testing_support::expectScreenshotsFromXServer("X11SoundingWindow.ADcAndATemSoundingArePhotographed",
                                                kScreenshotVariable, {kShots[0], kShots[1], kShots[2]},
                                                kLeastSoundingScreenshotBytes);
}

// The Schlumberger sounding under a resistive top layer.
SoundingRecord resistiveSchlumbergerSounding() {
  SoundingRecord s = testing_support::schlumbergerSounding();
  s.PAR(1) = 20000.0f;
  CalcDC(s, testing_support::CollectingContext());
  return s;
}

// Draws the pair into the sounding window and photographs the screen; 0, or the failed step.
int drawAndPhotograph(testing_support::ShownPair pair, const std::filesystem::path& file) {
  if (pair.redraw() != 0) return 3;
  testing_support::letTheServerPaint();
  return testing_support::photograph(file) ? 0 : 4;
}

// The child half, on the X server the parent started; ends the process with status 0 when all
// went as expected. It is no test of its own, so CTest never lists it.
int childHalf(const std::filesystem::path& folder) {
  testing_support::SoundingWindow window(kWidth, kHeight);
  if (!windowIsOpen(window.number())) return 2;
  testing_support::showLayeredViews();
  stateCommon().LGRIDJD = true;
  int status = drawAndPhotograph(testing_support::ShownPair(testing_support::schlumbergerSounding()), folder / kShots[0]);
  if (status == 0) status = drawAndPhotograph(testing_support::ShownPair(resistiveSchlumbergerSounding()), folder / kShots[1]);
  if (status == 0) {
    status = drawAndPhotograph(testing_support::ShownPair(testing_support::centralLoopTemSounding()), folder / kShots[2]);
  }
  return status == 0 ? 0 : 10 + status;
}

[[maybe_unused]] ::testing::Environment* const kChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kScreenshotVariable, childHalf));

// At a device pixel ratio of 2 (Qt's scale factor) a window of half the size fills the same screen
// pixels: the DC and the TEM sounding photographed there.
constexpr const char* kHiDpiScreenshotVariable = "ORVA_X11_SOUNDING_HIDPI_SCREENSHOTS";
constexpr const char* kHiDpiShots[] = {"sounding_dc_ratio2.png", "sounding_tem_ratio2.png"};

TEST(X11SoundingWindow, ADcAndATemSoundingArePhotographedAtADevicePixelRatioOfTwo) {
  testing_support::expectScreenshotsFromXServer("X11SoundingWindow.ADcAndATemSoundingArePhotographedAtADevicePixelRatioOfTwo",
                                                kHiDpiScreenshotVariable, {kHiDpiShots[0], kHiDpiShots[1]},
                                                kLeastSoundingScreenshotBytes, {"QT_SCALE_FACTOR=2"});
}

int hiDpiChildHalf(const std::filesystem::path& folder) {
  testing_support::SoundingWindow window(kWidth / 2, kHeight / 2);
  if (!windowIsOpen(window.number())) return 2;
  testing_support::showLayeredViews();
  stateCommon().LGRIDJD = true;
  int status = drawAndPhotograph(testing_support::ShownPair(resistiveSchlumbergerSounding()), folder / kHiDpiShots[0]);
  if (status == 0) {
    status = drawAndPhotograph(testing_support::ShownPair(testing_support::centralLoopTemSounding()), folder / kHiDpiShots[1]);
  }
  return status == 0 ? 0 : 10 + status;
}

[[maybe_unused]] ::testing::Environment* const kHiDpiChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kHiDpiScreenshotVariable, hiDpiChildHalf));

}  // namespace
}  // namespace orva
