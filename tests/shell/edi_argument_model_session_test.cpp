// `orva pb23c.edi` through the program's own start-up, "Choose MT Rotation" answered with OK: the
// new sounding's starting model, a half-space of 10 ohm-m, is drawn in the sounding window's model
// frame where a person sees it: its resistivity stands inside the frame, clear of both side edges
// (not on the axis line), and the depth axis is the decade that holds the half-space's depth
// 500 sqrt(rho / f) of the lowest frequency, with the margins 0.9 x 0.9 and 1.1 of it.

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

TEST(EdiArgumentModel, TheStartingHalfSpaceStandsInsideItsFrameOverTheDecadeOfItsDepth) {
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

  // The half-space reaches 500 sqrt(10 / 0.004578) = 23,369 m; with nothing above it the top is 0.9 of
  // that, and the axis runs from 0.9 x the top to 1.1 x the depth: 18,929 to 25,706 m, the decade
  // 10 to 100 km.
  ASSERT_FALSE(stateCommon().LBOSTICK || stateCommon().LNIBLETT || stateCommon().LINEARMOD || stateCommon().LDInFeet);
  const double depth = 500.0 * std::sqrt(10.0 / static_cast<double>(*lowest));
  ASSERT_NEAR(depth, 23369.0, 1.0);
  const PlotFrame& frame = shell.ModelFrames[0];
  ASSERT_TRUE(isTrue(frame.YLogarithmic));
  EXPECT_EQ(frame.YDecadeOrMinor, 4) << "from 10 km";
  EXPECT_EQ(frame.YDivisions, 1) << "to 100 km";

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
