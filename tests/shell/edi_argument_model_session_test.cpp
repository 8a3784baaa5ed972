// `orva pb23c.edi` through the program's own start-up, "Choose MT Rotation" answered with OK: the
// new sounding's starting model, a half-space of 10 ohm-m, is drawn in the sounding window's model
// frame where a person sees it: its resistivity stands inside the frame, clear of both side edges
// (not on the axis line), and the depth axis spans the depths the data sound, from the skin depth
// 503 sqrt(rho / f) of the highest frequency to that of the lowest, not the one decade below the
// deepest of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "data/settings_common.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/plots/plot_trace.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/recording_device.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/device.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

constexpr double kSkinDepthFactor = 503.0;  // m: the skin depth is 503 sqrt(rho / f)

double skinDepth(double resistivity, double frequency) { return kSkinDepthFactor * std::sqrt(resistivity / frequency); }

TEST(EdiArgumentModel, TheStartingHalfSpaceStandsInsideItsFrameOverTheDepthsTheDataSound) {
  const std::filesystem::path sample = std::filesystem::absolute("fixtures/samples/mt/pb23c.edi");
  testing_support::ScriptedSession session({"pb23c.edi"});
  std::filesystem::copy_file(sample, session.folder() / "pb23c.edi");
  DialogScript dialogs;
  dialogs.whileShown(testing_support::kRotationDialog).press(kDialogButtonOk);
  ASSERT_TRUE(session.start());
  EXPECT_TRUE(session.boxes.shown().empty());
  const int window = stateCommon().SoundingWindow;
  ASSERT_GT(window, 0);
  Shell& shell = session.shell();
  const SoundingRecord& s = shell.WorkSounding;
  ASSERT_EQ(s.NumLayers, 1);
  ASSERT_EQ(s.PAR(1), 10.0f);
  const float* const first = &s.TIME(1, 1);
  const auto [lowest, highest] = std::minmax_element(first, first + s.NumPoints);
  ASSERT_NEAR(*highest, 78.125f, 1e-3f);
  ASSERT_NEAR(*lowest, 0.004578f, 1e-6f);

  const PlotFrame& frame = shell.ModelFrames[0];
  ASSERT_TRUE(isTrue(frame.YLogarithmic));
  const double top = std::pow(10.0, frame.YDecadeOrMinor);
  const double bottom = std::pow(10.0, frame.YDecadeOrMinor + frame.YDivisions);
  EXPECT_LE(top, skinDepth(10.0, *highest)) << "the depth axis begins above the shallowest depth sounded";
  EXPECT_GE(bottom, skinDepth(10.0, *lowest)) << "and ends below the deepest";

  // The window drawn again: the half-space's strokes, in page inches, against the frame's sides.
  testing_support::RecordingDevices devices;
  session.expose(window);
  std::vector<float> xs;
  for (const testing_support::RecordedCommand& c : devices.screen.withOpcode(kOpLine)) {
    if (c.destNumber != window || c.curIndex != settingsCommon().KBEST) continue;
    xs.push_back(testing_support::pageOf(c.params.x[0], c.params.y[0]).x);
    xs.push_back(testing_support::pageOf(c.params.x[1], c.params.y[1]).x);
  }
  ASSERT_FALSE(xs.empty()) << "the half-space is drawn";
  const auto [left, right] = std::minmax_element(xs.begin(), xs.end());
  EXPECT_NEAR(*left, *right, 1e-3f) << "one vertical line";
  const float width = static_cast<float>(frame.XDivisions) * frame.XInchesPerUnit;
  EXPECT_NEAR(*left, frame.XOrigin + DataToPaperX(10.0f, frame), 1e-3f) << "at 10 ohm-m on the axis";
  EXPECT_GT(*left - frame.XOrigin, 0.1f * width) << "clear of the left edge";
  EXPECT_LT(*left - frame.XOrigin, 0.9f * width) << "clear of the right edge";
}

}  // namespace
}  // namespace orva
