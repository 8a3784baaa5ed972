// The sounding window's caption and status parts 1 to 5, in a real window on Qt's offscreen
// platform.

#include "dialogs/model/sounding_title.h"

#include "base/logical.h"
#include "data/state_common.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

namespace orva {
namespace {

// The tests open a root window and a child with a status bar, fill a sounding record and its
// smooth twin, and call ShowTitle, which works on the current window if that is the one named in
// stateCommon().SoundingWindow. The results are read back from the native window and not from the
// records. Status parts 1 to 5 hold the points, the layers, the layered fit, the smooth layers and
// the smooth fit; the last two depend on the twin's ResponseValid and the third on the sounding's.
class SoundingTitle : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    WindowOpen(kDefaultWindowFlags, 0, 0, 200, 100, 0, {}, 0, "ORVA");
    int child = -1;
    WindowOpenChild(child, kDefaultWindowFlags | kWindowStatusBar, 10, 10, 400, 300, 0, {}, 0, "Sounding");
    stateCommon().SoundingWindow = child;
    const std::array<int, 7> widths{100, 100, 100, 100, 100, 150, 150};
    WindowStatusParts(7, widths.data(), nullptr, 1);
    sounding.SoundingName.assign("VES-01");
    sounding.NumPoints = 12;
    sounding.NumLayers = 3;
    sounding.MisfitPercent = 2.345f;
    twin.NumLayers = 5;
    twin.MisfitPercent = 12.5f;
  }
  void TearDown() override {
    // The remembered window number is cleared because the window it names goes away with the
    // shutdown.
    stateCommon().SoundingWindow = 0;
    WindowShutdown();
  }
  static std::string caption() { return windowSlot(stateCommon().SoundingWindow).native->title(); }
  static std::string part(int k) { return windowSlot(stateCommon().SoundingWindow).native->statusText(k); }

  SoundingRecord sounding;
  SmoothTwin twin;
};

TEST_F(SoundingTitle, TheCaptionNamesTheSoundingAndThePartsShowItsCountsAndFits) {
  struct Row {
    const char* name;
    bool layeredFit;
    bool smoothFit;
    std::array<std::string, 5> parts;
  };
  const std::string blank;  // 20 blanks, which the status bar shows as no text
  const Row rows[] = {
      {"both models fitted", true, true,
       {"  12 Points", "  3 Layers", "    2.35% RMS", "  5 Smooth Layers", "   12.50% RMS"}},
      {"neither model: the fits and the smooth layers blank", false, false,
       {"  12 Points", "  3 Layers", blank, blank, blank}},
      {"only the smooth model", false, true,
       {"  12 Points", "  3 Layers", blank, "  5 Smooth Layers", "   12.50% RMS"}},
  };
  for (const Row& row : rows) {
    sounding.ResponseValid = toLogical(row.layeredFit);
    twin.ResponseValid = toLogical(row.smoothFit);
    // Old text is put into each part first, so a part expected to be blank proves that ShowTitle
    // cleared it and did not just skip it.
    for (int k = 1; k <= 5; ++k) WindowStatusText(k, "old");
    ShowTitle(sounding, twin);
    EXPECT_EQ(caption(), "Tavrolen 1-D Sounding Inversion [VES-01]") << row.name << ": no trailing blanks of the name";
    for (int k = 1; k <= 5; ++k) {
      const std::string& expected = row.parts[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(part(k), expected) << row.name << ", part " << k;
    }
  }
}

// A log-ratio fit measured beyond the 1e10 mark (raw marine FEM amplitudes beside the normalised
// response: a log10 rms of 12.8) shows its size; the marks, which set both misfit words alike, and a
// fitting error that is no number show nothing.
TEST_F(SoundingTitle, AFitMeasuredBeyondTheMarkShowsItsSizeAndAMarkNothing) {
  struct Row {
    const char* name;
    float misfit, percent;
    std::string shown;
  };
  // The number takes eight characters. 1236.73 fits with two decimals and one leading blank, but
  // 6.33109e14 does not, so it changes to 6.33E+14, which fills the eight exactly.
  const Row rows[] = {
      {"measured at 6.3e14 %", 12.8f, 6.33109e14f, "6.33E+14% RMS"},
      {"measured at 1236.73 %", 1.1f, 1236.73f, " 1236.73% RMS"},
      {"the invalid-model mark", 1e10f, 1e10f, ""},
      {"the mark of a linear misfit that is no number", 1e12f, 1e12f, ""},
      {"a fitting error that is no number", 12.8f, std::numeric_limits<float>::quiet_NaN(), ""},
  };
  sounding.ResponseValid = kTrue;
  for (const Row& row : rows) {
    sounding.Misfit = row.misfit;
    sounding.MisfitPercent = row.percent;
    ShowTitle(sounding, twin);
    EXPECT_EQ(part(3), row.shown) << row.name;
    // hasShownFit must agree with the status bar: true exactly when the part has text.
    EXPECT_EQ(hasShownFit(sounding), !row.shown.empty()) << row.name;
  }
}

TEST_F(SoundingTitle, OnlyTheOpenSoundingWindowIsTitled) {
  // Makes the root window current while SoundingWindow still names the child, so ShowTitle must
  // leave both captions alone.
  WindowChoose(0);
  ShowTitle(sounding, twin);
  EXPECT_EQ(windowSlot(0).native->title(), "ORVA") << "the root window is current";
  EXPECT_EQ(caption(), "Sounding");
}

}  // namespace
}  // namespace orva
