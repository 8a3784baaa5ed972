// View > Zoom, Unzoom and Last Zoom in a scripted session on the example database: the one zoom
// switch and its check marks in every open window, the map's and the sounding window's saved
// views, and the changed flags of the stored frames.

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/window/window_table.h"
#include "platform/qt/native_menu.h"
#include "util/penplot/frame_zoom.h"

#include <memory>
#include <vector>

namespace orva {
namespace {

// Menu command numbers: the session sends them as commands, and zoomChecked looks up the check
// mark under the same number, so they have to match the program's menu.
constexpr int kZoom = 40024;
constexpr int kUnzoom = 40025;
constexpr int kLastZoom = 40198;

// An item missing from the window's menu reads as unchecked. The test below therefore expects the
// mark set in the same three windows before it expects it cleared.
bool zoomChecked(int window) {
  const auto state = windowSlot(window).menu->state(kZoom);
  return state.has_value() && state->checked;
}

// Compares start, step and scale on both axes exactly, with no tolerance, so it suits frames that
// are restored or recomputed the same way. Origin, divisions and decades are not compared; a test
// that depends on those checks them itself.
void expectSameFrame(const PlotFrame& a, const PlotFrame& b, const char* what) {
  EXPECT_EQ(a.XStart, b.XStart) << what;
  EXPECT_EQ(a.YStart, b.YStart) << what;
  EXPECT_EQ(a.XStep, b.XStep) << what;
  EXPECT_EQ(a.YStep, b.YStep) << what;
  EXPECT_EQ(a.XInchesPerUnit, b.XInchesPerUnit) << what;
  EXPECT_EQ(a.YInchesPerUnit, b.YInchesPerUnit) << what;
}

class ZoomCommandsSession : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use the sounding and
  // profile window numbers without checking them again.
  void SetUp() override {
    session_ = testing_support::startExampleSession(1);
    ASSERT_NE(session_, nullptr);
    ASSERT_GT(stateCommon().SoundingWindow, 0);
    ASSERT_GT(stateCommon().ProfileWindow, 0) << "the example opens its Metzabok profile";
  }
  Shell& shell() { return session_->shell(); }
  std::unique_ptr<testing_support::ScriptedSession> session_;
};

TEST_F(ZoomCommandsSession, ZoomFromAnyMenuTogglesTheOneSwitchAndEveryCheckMarkWithoutARedraw) {
  const int sounding = stateCommon().SoundingWindow;
  const int profile = stateCommon().ProfileWindow;
  // Taken before the first choice, so that a redraw that changed even one pixel would show in the
  // comparisons below.
  const std::vector<int> soundingBefore = testing_support::windowImage(sounding);
  const std::vector<int> profileBefore = testing_support::windowImage(profile);
  ASSERT_FALSE(stateCommon().LZOOM);
  ASSERT_TRUE(session_->choose(kZoom, profile));
  EXPECT_TRUE(stateCommon().LZOOM);
  for (int window : {kRootWindow, sounding, profile}) EXPECT_TRUE(zoomChecked(window)) << window;
  EXPECT_EQ(testing_support::windowImage(sounding), soundingBefore) << "nothing redrawn";
  EXPECT_EQ(testing_support::windowImage(profile), profileBefore) << "nothing redrawn";
  // Chosen from a different window than the first time: the switch goes off rather than on, which
  // shows that the windows share one state.
  ASSERT_TRUE(session_->choose(kZoom, sounding));
  EXPECT_FALSE(stateCommon().LZOOM);
  for (int window : {kRootWindow, sounding, profile}) EXPECT_FALSE(zoomChecked(window)) << window;
  EXPECT_TRUE(session_->boxTexts().empty()) << "no longer 'not available'";
}

TEST_F(ZoomCommandsSession, UnzoomThenLastZoomOnTheMapGivesTheViewBackAndMarksTheDatabaseChanged) {
  Shell& s = shell();
  // A copy, not a reference, because the zoom and the commands below rewrite MapFrame in place.
  const PlotFrame automatic = s.MapFrame;  // as the database was loaded
  // A zoomed view, as a box would leave it.
  ZoomFrame(2000, 2000, 5000, 6000, s.MapFrame);
  // fitMapToPage is handed nothing but the frame, so the map's window is made the current one
  // first.
  WindowChoose(kRootWindow);
  fitMapToPage(s.MapFrame);  // as the map's redraw lays it out
  const PlotFrame zoomed = s.MapFrame;
  // Set before each command under test, so that a false flag afterwards can come only from that
  // command.
  s.Database.Saved = true;
  session_->command(kUnzoom, kRootWindow);
  expectSameFrame(s.MapFrame, automatic, "the automatic scales");
  // Unzoom has put the replaced view in MapFrameHome, and the Last Zoom below must bring back
  // exactly this view.
  expectSameFrame(s.MapFrameHome, zoomed, "the view before Unzoom kept");
  EXPECT_FALSE(s.Database.Saved);
  s.Database.Saved = true;
  ASSERT_TRUE(session_->choose(kLastZoom, kRootWindow));
  expectSameFrame(s.MapFrame, zoomed, "Last Zoom");
  EXPECT_FALSE(s.Database.Saved);
  // A second Last Zoom must not swap back to the automatic view: the command restores a view, it
  // does not alternate between two.
  session_->command(kLastZoom, kRootWindow);
  expectSameFrame(s.MapFrame, zoomed, "Last Zoom repeated shows the same view");
}

TEST_F(ZoomCommandsSession, TheSoundingWindowUnzoomsToItsAutomaticFramesAndLastZoomGivesTheOpeningView) {
  Shell& s = shell();
  const int window = stateCommon().SoundingWindow;
  // Copies of the whole frame arrays, taken before any zoom; they are the reference for both
  // Unzoom and Last Zoom.
  const WorkingFrames openedData = s.DataFrames;
  const WorkingFrames openedModel = s.ModelFrames;
  ZoomFrame(3000, 3000, 6000, 7000, s.DataFrames[0]);
  ZoomFrame(8000, 3000, 9000, 7000, s.ModelFrames[0]);
  // Set to true so that the kFalse expected after the command shows that the command cleared it.
  s.WorkSounding.InStep = kTrue;
  ASSERT_TRUE(session_->choose(kUnzoom, window));
  expectSameFrame(s.DataFrames[0], openedData[0], "data frame rescaled");
  expectSameFrame(s.ModelFrames[0], openedModel[0], "model frame rescaled");
  EXPECT_EQ(s.WorkSounding.InStep, kFalse);

  // Zoomed again because Unzoom has already brought back the opening scales; without a new change,
  // Last Zoom would have nothing visible to undo.
  ZoomFrame(3000, 3000, 6000, 7000, s.DataFrames[0]);
  s.WorkSounding.InStep = kTrue;
  // Unlike on the map, this does not return to the view before Unzoom: the frames zoomed at the
  // start of the test stay gone, and the opening ones come back.
  session_->command(kLastZoom, window);
  // Both entries of each array are checked, although the zooms above touched entry 0 alone, so a
  // restore that damaged the other entry would fail here.
  for (std::size_t k = 0; k < 2; ++k) {
    expectSameFrame(s.DataFrames[k], openedData[k], "the data frames it was opened with");
    expectSameFrame(s.ModelFrames[k], openedModel[k], "the model frames it was opened with");
  }
  EXPECT_EQ(s.WorkSounding.InStep, kFalse);
}

// A profile position opened with Home: Last Zoom with no zoom before leaves the view (it blanked
// both plots with frames never set); after a box zoom it gives the view before the zoom back.
TEST(ZoomCommandsSessionProfile, LastZoomOnAProfilePositionKeepsTheViewOrGoesBackBeforeTheZoom) {
  auto session = testing_support::startExampleSession();
  ASSERT_NE(session, nullptr);
  Shell& s = session->shell();
  session->key(testing_support::kKeyHome, stateCommon().ProfileWindow);
  ASSERT_EQ(s.ProfilePosition, 1);
  ASSERT_EQ(s.WorkSounding.SoundingName.trimmed(), "MET1");
  const int window = stateCommon().SoundingWindow;
  const WorkingFrames openedData = s.DataFrames;
  const WorkingFrames openedModel = s.ModelFrames;
  const std::vector<int> opened = testing_support::windowImage(window);
  ASSERT_TRUE(session->choose(kLastZoom, window));
  for (std::size_t k = 0; k < 2; ++k) {
    expectSameFrame(s.DataFrames[k], openedData[k], "no zoom before: the data frames kept");
    expectSameFrame(s.ModelFrames[k], openedModel[k], "no zoom before: the model frames kept");
  }
  EXPECT_EQ(testing_support::windowImage(window), opened) << "the same view drawn again";

  // Turned on directly instead of through the menu; the pointer gesture below needs the switch on
  // to draw a box.
  stateCommon().LZOOM = true;
  const PlotFrame& data = s.DataFrames[0];
  // Both corners are worked out before the gesture, since data refers to the live frame that the
  // release rescales. They lie 0.5 and 2 inches from the frame's origin on each axis, giving a box
  // 1.5 inches square.
  const testing_support::PagePoint a{data.XOrigin + 0.5f, data.YOrigin + 0.5f};
  const testing_support::PagePoint c{data.XOrigin + 2.0f, data.YOrigin + 2.0f};
  testing_support::pointerAt(s, window, platform::SimulatedMouse::Press, 1, a, 100000);
  // The move comes 400 ms after the press (100000 to 100400), beyond the 300 ms a person's drag
  // takes in the zoom box test, and the release follows 100 ms later.
  testing_support::pointerAt(s, window, platform::SimulatedMouse::Move, 1, c, 100400);
  testing_support::pointerAt(s, window, platform::SimulatedMouse::Release, 1, c, 100500);
  // Without this check the rest could pass with no zoom at all, because the first half has shown
  // that Last Zoom then leaves the view as it is.
  ASSERT_NE(s.DataFrames[0].XInchesPerUnit, openedData[0].XInchesPerUnit) << "the box zoomed the data plot";
  ASSERT_NE(testing_support::windowImage(window), opened);
  ASSERT_TRUE(session->choose(kLastZoom, window));
  expectSameFrame(s.DataFrames[0], openedData[0], "the view before the zoom");
  // Checked separately because expectSameFrame leaves out the decade, which on a logarithmic axis
  // says where the range begins.
  EXPECT_EQ(s.DataFrames[0].XDecadeOrMinor, openedData[0].XDecadeOrMinor);
  EXPECT_EQ(testing_support::windowImage(window), opened);
}

TEST_F(ZoomCommandsSession, LastZoomInTheProfileWindowOnlyRedrawsYetMarksTheProfileChanged) {
  Shell& s = shell();
  ProfileRecord* profile = profileAt(s.Database, stateCommon().OpenProfile);
  ASSERT_NE(profile, nullptr);
  ZoomFrame(2000, 2000, 6000, 8000, profile->ProfileDataFrame[0]);
  // Copied after the zoom, because the profile's frame itself is what the commands may change.
  const PlotFrame zoomed = profile->ProfileDataFrame[0];
  profile->Saved = true;
  ASSERT_TRUE(session_->choose(kLastZoom, stateCommon().ProfileWindow));
  // The frame stays zoomed, so here, unlike in the map and sounding windows, a cleared Saved flag
  // does not mean that the view changed.
  expectSameFrame(profile->ProfileDataFrame[0], zoomed, "no frame restored");
  EXPECT_FALSE(profile->Saved);

  profile->Saved = true;
  session_->command(kUnzoom, stateCommon().ProfileWindow);
  // Unzoom is checked by the horizontal scale having moved away from the zoomed one; the test
  // holds no copy of the opening frame to compare with.
  EXPECT_NE(profile->ProfileDataFrame[0].XInchesPerUnit, zoomed.XInchesPerUnit)
      << "the distance axis rescaled to the whole profile";
  EXPECT_FALSE(profile->Saved);
}

}  // namespace
}  // namespace orva
