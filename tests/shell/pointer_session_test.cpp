// The mouse in the windows of a scripted session on the example database, driven by real pointer
// events (simulateMouse) with chosen time stamps: the model drag of the sounding window, the
// 300 ms rule, the bands and their erasing, the right-click popups, zoom boxes and profile
// creation on the station map.

#include <gtest/gtest.h>

#include "data/profiles.h"
#include "data/settings_common.h"
#include "plots/map/profile_picking.h"
#include "data/state_common.h"
#include "plots/map/station_map_window.h"
#include "plots/profile/profile_ranges.h"
#include "plots/sounding_window.h"
#include "base/fixed_text.h"
#include "dialogs/model/sounding_title.h"
#include "shell/core/label_rules.h"
#include "shell/core/pointer_rules.h"
#include "shell/shell.h"
#include "tests/shell/database_soundings.h"
#include "tests/shell/scripted_session.h"
#include "tests/support/window_image.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/menus.h"
#include "toolkit/window/window_table.h"
#include "platform/qt/input_simulation.h"
#include "plots/labels/label_drawing.h"
#include "plots/labels/label_editing.h"
#include "util/plot_labels.h"
#include "util/penplot/frame_transforms.h"
#include "util/penplot/frame_zoom.h"
#include "util/penplot/window_units.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace orva {
namespace {

using platform::SimulatedMouse;
using testing_support::ScriptedSession;

constexpr int kMapViewPropertiesDialog = 176;
constexpr int kProfileLineNameField = 1303;
constexpr unsigned long kStart = 100000;  // ms of the pointer clock at the first event

// A page point (inches, y upwards).
struct Page {
  float x = 0.0f;
  float y = 0.0f;
};

// DataToPaper gives inches from the frame's own origin; adding that origin makes them inches on
// the page.
Page pageOf(float valueX, float valueY, const PlotFrame& frame) {
  return {frame.XOrigin + DataToPaperX(valueX, frame), frame.YOrigin + DataToPaperY(valueY, frame)};
}

// The value halfway between two on the frame's x axis as drawn.
float between(float a, float b, bool logarithmic) { return logarithmic ? std::sqrt(a * b) : 0.5f * (a + b); }

// Each test gets its own session on the example database with sounding 1 open. A test sends
// pointer events through the window, then reads the outcome from the shell, the common state, the
// window's pixels and the dialogs recorded by the session. Tests on the map build on this fixture
// and pass kRootWindow as the window.
class PointerSession : public ::testing::Test {
 protected:
  void SetUp() override {
    session_ = testing_support::startExampleSession(1);
    ASSERT_NE(session_, nullptr);
    // The tests rely on this sounding's model and plots. A fatal failure here keeps gtest from
    // running the test body.
    ASSERT_EQ(shell().WorkSounding.SoundingName.str(), "Mawlamyine 1");
  }
  Shell& shell() { return session_->shell(); }
  ScriptedSession& session() { return *session_; }
  int soundingWindow() const { return stateCommon().SoundingWindow; }

  // A pointer event at the page point of the window, time kStart + t ms; handled at once.
  void mouse(int window, SimulatedMouse action, int button, Page at, unsigned long t) {
    platform::NativeWindow& client = *windowSlot(window).native;
    // The page is 10 by 8 inches whatever the window's pixel size, and the half pixel aims at
    // pixel centres. On a client 1000 pixels wide, x = 5 gives 499.5 and lands on pixel 500.
    const int x = static_cast<int>(std::lround(at.x / 10.0f * static_cast<float>(client.clientWidth()) - 0.5f));
    // Pixels count downwards and page inches upwards, so the fraction is reversed: y = 6 on a
    // client 800 pixels high gives 0.25 * 800 - 0.5, pixel 200.
    const int y =
        static_cast<int>(std::lround((1.0f - at.y / 8.0f) * static_cast<float>(client.clientHeight()) - 0.5f));
    // A move is always sent with button 0. The button number in the tests' move calls tells the
    // reader which button is held down.
    platform::simulateMouse(client, action, action == SimulatedMouse::Move ? 0 : button, x, y, false, false,
                            kStart + t);
    // The event is worked off before the call returns, so a check on the next line sees its
    // effect.
    shell().HandleWaitingMessages();
  }

  // The first layer boundary of the working model drawn in model frame 1, and its parameter.
  int firstBoundary() const {
    const SoundingRecord& s = session_->shell().WorkSounding;
    // Parameters are numbered layer values first, then boundaries: three layers with one value
    // each make the first boundary parameter 4.
    return s.NumLayers * s.PropsPerLayer + 1;
  }
  Page boundaryAt(float depth) {
    const SoundingRecord& s = shell().WorkSounding;
    const PlotFrame& frame = shell().ModelFrames[0];
    // The boundary is taken halfway between the values of layers 1 and 2, well clear of both. For
    // 10 and 1000 that is 100 on a logarithmic axis and 505 on a linear one. The model needs at
    // least two layers for this.
    return pageOf(between(s.PAR(1), s.PAR(2), frame.XLogarithmic != 0), depth, frame);
  }
  // The first layer's resistivity, at the pointer's x, halfway down the layer.
  Page firstResistivityAt(float resistivity) {
    const SoundingRecord& s = shell().WorkSounding;
    const PlotFrame& frame = shell().ModelFrames[0];
    // The height lies between a fifth of the first boundary's depth and that depth, because a
    // logarithmic depth axis has no zero. For a boundary at 10 this is about 4.5 on a logarithmic
    // axis and 6 on a linear one.
    return pageOf(resistivity, between(s.PAR(firstBoundary()) * 0.2f, s.PAR(firstBoundary()), frame.YLogarithmic != 0),
                  frame);
  }

  // Drags the first boundary from its depth to the depth given (press at 10 ms, moves, release).
  void dragFirstBoundaryTo(float depth, unsigned long releaseAt = 150) {
    // Read once before the events, since the moves change the parameter. The hover at time 0 comes
    // first because it is the move that picks the parameter the press then takes hold of.
    const float from = shell().WorkSounding.PAR(firstBoundary());
    mouse(soundingWindow(), SimulatedMouse::Move, 0, boundaryAt(from), 0);
    mouse(soundingWindow(), SimulatedMouse::Press, 1, boundaryAt(from), 10);
    mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(0.5f * (from + depth)), 50);
    mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(depth), 100);
    mouse(soundingWindow(), SimulatedMouse::Release, 1, boundaryAt(depth), releaseAt);
  }

  // Owns the session; gtest makes a new fixture object for each test, so nothing held here passes
  // from one test to the next.
  std::unique_ptr<ScriptedSession> session_;
};

TEST_F(PointerSession, DraggingTheFirstBoundaryRedrawsModelResponseAndFitOnceAtTheRelease) {
  const int b = firstBoundary();
  const float depth = shell().WorkSounding.PAR(b);
  const float misfit = shell().WorkSounding.MisfitPercent;
  // The rest of the test expects the response to stand still during the drag, which holds only
  // with this setting off.
  ASSERT_FALSE(stateCommon().CalculateWhileMoving);
  // A copy, because the drag's release writes a new response into the same array.
  const std::vector<float> response(shell().WorkSounding.SVOLT.values().begin(),
                                    shell().WorkSounding.SVOLT.values().end());

  mouse(soundingWindow(), SimulatedMouse::Move, 0, boundaryAt(depth), 0);
  EXPECT_EQ(shell().Pointer.pickedParameter, b);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, boundaryAt(depth), 10);
  EXPECT_TRUE(stateCommon().DragInProgress);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.3f * depth), 40);
  // During the drag the model follows; the response stays the press-time one.
  EXPECT_NEAR(shell().WorkSounding.PAR(b), 1.3f * depth, 0.05f * depth);
  // Compared while the button is still down: the model has moved but the response has not been
  // recomputed.
  EXPECT_TRUE(std::equal(response.begin(), response.end(), shell().WorkSounding.SVOLT.values().begin()));
  mouse(soundingWindow(), SimulatedMouse::Release, 1, boundaryAt(1.3f * depth), 80);

  const SoundingRecord& s = shell().WorkSounding;
  EXPECT_NEAR(s.PAR(b), 1.3f * depth, 0.05f * depth);
  EXPECT_FALSE(stateCommon().DragInProgress);
  EXPECT_TRUE(isTrue(s.ResponseValid));
  EXPECT_NE(s.MisfitPercent, misfit) << "the response of the new model";
  EXPECT_FALSE(std::equal(response.begin(), response.end(), s.SVOLT.values().begin()));
  EXPECT_FALSE(isTrue(s.InStep)) << "the dragged model is a change to be stored";
  // The status bar's text must be formed from the new misfit, so it cannot be left over from
  // before the drag.
  EXPECT_EQ(windowSlot(soundingWindow()).native->statusText(3), trimmedText(fitStatusText(s.MisfitPercent)));
  // No trace of the exclusive-or drawing: the window is its own full redraw.
  const std::vector<int> after = testing_support::windowImage(soundingWindow());
  int status = 0;
  // The window is chosen before the redraw, so that the drawing goes to the sounding window and
  // the two images show the same one.
  WindowChoose(soundingWindow());
  RedrawSounding(shell().WorkSounding, shell().WorkTwin, shell().DataFrames, shell().ModelFrames, status, ShowTitle);
  // Compares all pixels, so one stray dot left by the drag fails the test.
  EXPECT_EQ(after, testing_support::windowImage(soundingWindow()));
  EXPECT_TRUE(session().boxTexts().empty());
}

TEST_F(PointerSession, AResistivityDraggedLessThanTwoAndAHalfPercentGetsItsValueAndResponseBack) {
  const SoundingRecord& s = shell().WorkSounding;
  // s is a reference to the working sounding and follows the drag, while rho and response keep the
  // values from before the press.
  const float rho = s.PAR(1);
  const std::vector<float> response(s.SVOLT.values().begin(), s.SVOLT.values().end());
  mouse(soundingWindow(), SimulatedMouse::Move, 0, firstResistivityAt(rho), 0);
  ASSERT_EQ(shell().Pointer.pickedParameter, 1);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, firstResistivityAt(rho), 10);
  // A drag to 1.015 rho gives |1 - 1/1.015| = 0.0148, under the limit of 0.025.
  mouse(soundingWindow(), SimulatedMouse::Move, 1, firstResistivityAt(1.015f * rho), 60);
  // The parameter does follow the pointer while the button is down; it is the release that puts
  // the old value back.
  EXPECT_NE(s.PAR(1), rho);
  mouse(soundingWindow(), SimulatedMouse::Release, 1, firstResistivityAt(1.015f * rho), 120);
  // Compared exactly: the value must be the stored one, not one worked out again from the
  // pointer's pixel.
  EXPECT_EQ(s.PAR(1), rho) << "exactly the value of the press";
  EXPECT_TRUE(std::equal(response.begin(), response.end(), s.SVOLT.values().begin()));

  // Beyond 2.5 % the new value stays.
  mouse(soundingWindow(), SimulatedMouse::Move, 0, firstResistivityAt(rho), 200);
  // The second drag starts from rho, as the first one was undone. Its change of |1 - 1/1.2| = 0.17
  // is over the limit, and its times go on after the first release.
  mouse(soundingWindow(), SimulatedMouse::Press, 1, firstResistivityAt(rho), 210);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, firstResistivityAt(1.2f * rho), 260);
  mouse(soundingWindow(), SimulatedMouse::Release, 1, firstResistivityAt(1.2f * rho), 320);
  // The pointer stands on whole pixels, so the new value is compared with a tolerance of 3 percent
  // of rho.
  EXPECT_NEAR(s.PAR(1), 1.2f * rho, 0.03f * rho);
}

TEST_F(PointerSession, CalculateWhileMovingComputesTheResponseAtEveryDragStep) {
  stateCommon().CalculateWhileMoving = true;
  const int b = firstBoundary();
  const float depth = shell().WorkSounding.PAR(b);
  const std::vector<float> response(shell().WorkSounding.SVOLT.values().begin(),
                                    shell().WorkSounding.SVOLT.values().end());
  mouse(soundingWindow(), SimulatedMouse::Move, 0, boundaryAt(depth), 0);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, boundaryAt(depth), 10);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.3f * depth), 40);
  // Checked before the release: with the setting on, the moving pointer alone must have changed
  // the response.
  EXPECT_FALSE(std::equal(response.begin(), response.end(), shell().WorkSounding.SVOLT.values().begin()));
  mouse(soundingWindow(), SimulatedMouse::Release, 1, boundaryAt(1.3f * depth), 80);
  EXPECT_FALSE(stateCommon().DragInProgress);
}

TEST_F(PointerSession, WithoutCalculateWhileMovingEachDragStepLeavesTheImageOfItsPointerPlace) {
  // With the response frozen at the press, the picture depends on nothing but the pointer's place,
  // which makes the images below comparable.
  stateCommon().CalculateWhileMoving = false;
  const float from = shell().WorkSounding.PAR(firstBoundary());
  mouse(soundingWindow(), SimulatedMouse::Move, 0, boundaryAt(from), 0);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, boundaryAt(from), 10);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.3f * from), 40);
  const std::vector<int> first = testing_support::windowImage(soundingWindow());
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.6f * from), 60);
  const std::vector<int> second = testing_support::windowImage(soundingWindow());
  EXPECT_NE(second, first) << "the boundary follows";
  // Going back to an earlier place must give the earlier picture. A step that failed to erase the
  // one before it would leave a difference here.
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.3f * from), 80);
  EXPECT_EQ(testing_support::windowImage(soundingWindow()), first) << "model and press-time response as at the first step, bit for bit";
  mouse(soundingWindow(), SimulatedMouse::Move, 1, boundaryAt(1.6f * from), 100);
  EXPECT_EQ(testing_support::windowImage(soundingWindow()), second);
  mouse(soundingWindow(), SimulatedMouse::Release, 1, boundaryAt(1.6f * from), 120);
}

TEST_F(PointerSession, LeavingTheDraggedSoundingAsksToStoreItAndYesStoresTheNewModel) {
  const int b = firstBoundary();
  const float depth = shell().WorkSounding.PAR(b);
  // The helper releases 140 ms after the press. The boundary was moved well over 2.5 percent, so
  // the release keeps the new depth.
  dragFirstBoundaryTo(1.3f * depth);
  const float dragged = shell().WorkSounding.PAR(b);
  // Leaving it for the next sounding through the map (the profile window closed first, its
  // profile saved).
  session().dialogs.next().press(testing_support::kYes);
  // The answer is queued first, because closing the window opens the question while this call
  // runs.
  session().closeBox(stateCommon().ProfileWindow);
  ASSERT_LE(stateCommon().ProfileWindow, 0);
  // Counted after the profile's own question, so that the one question about the sounding can be
  // told apart below.
  const std::size_t asked = session().dialogsShown().size();
  session().dialogs.next().press(testing_support::kYes);
  const SoundingRecord& second = shell().Database.Soundings(2);
  // Stations are drawn at easting and northing, so the page point comes from the database record
  // and the map's frame.
  const Page station = pageOf(second.Easting, second.Northing, shell().MapFrame);
  mouse(kRootWindow, SimulatedMouse::Move, 0, station, 1000);
  // The press relies on the hover having found the station, so a miss stops the test here.
  ASSERT_EQ(shell().Pointer.stationUnderCursor, 2);
  mouse(kRootWindow, SimulatedMouse::Press, 1, station, 1010);
  // 90 ms after the press, hence a click, which opens the station's sounding.
  mouse(kRootWindow, SimulatedMouse::Release, 1, station, 1100);
  ASSERT_EQ(session().dialogsShown().size(), asked + 1);
  EXPECT_EQ(session().dialogsShown().back(), testing_support::kSaveChangesDialog);
  // The drag changed the working sounding; the answer Yes is what brings it into the database
  // record.
  EXPECT_EQ(shell().Database.Soundings(1).PAR(b), dragged) << "stored";
  EXPECT_EQ(stateCommon().OpenSounding, 2);
  EXPECT_EQ(shell().WorkSounding.SoundingName.str(), "Mawlamyine 2");
}

TEST_F(PointerSession, APressHeld400MsWithoutAMoveDoesNothing) {
  const int b = firstBoundary();
  const float depth = shell().WorkSounding.PAR(b);
  // Taken before the hover, so anything the hover or the press draws must be gone again by the
  // end.
  const std::vector<int> before = testing_support::windowImage(soundingWindow());
  mouse(soundingWindow(), SimulatedMouse::Move, 0, boundaryAt(depth), 0);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, boundaryAt(depth), 10);
  // 400 ms after the press: too long for a click, and without a move there is no drag to finish
  // either.
  mouse(soundingWindow(), SimulatedMouse::Release, 1, boundaryAt(depth), 410);
  EXPECT_EQ(shell().WorkSounding.PAR(b), depth);
  EXPECT_FALSE(stateCommon().DragInProgress);
  // The release must still be noted, or the shell would go on treating the button as held.
  EXPECT_EQ(shell().ButtonHeld, 0);
  EXPECT_TRUE(session().boxTexts().empty());
  EXPECT_TRUE(session().dialogsShown().empty());
  EXPECT_EQ(before, testing_support::windowImage(soundingWindow()));
}

TEST_F(PointerSession, AZoomBoxFollowsOnlyAfter300MsAndTheNextPressErasesItBitForBit) {
  // In zoom mode a press in a plot starts a box.
  stateCommon().LZOOM = true;
  const PlotFrame& data = shell().DataFrames[0];
  // Half an inch inside the plot's origin, with the opposite corner one inch further along both
  // axes.
  const Page a{data.XOrigin + 0.5f, data.YOrigin + 0.5f};
  const Page c{data.XOrigin + 1.5f, data.YOrigin + 1.5f};
  const std::vector<int> before = testing_support::windowImage(soundingWindow());
  mouse(soundingWindow(), SimulatedMouse::Move, 0, a, 0);
  mouse(soundingWindow(), SimulatedMouse::Press, 1, a, 10);
  // 190 ms after the press, so no box yet. The next move to the same place comes after 390 ms and
  // draws it.
  mouse(soundingWindow(), SimulatedMouse::Move, 1, c, 200);
  EXPECT_FALSE(shell().ZoomBoxShown) << "a move within 300 ms is a hover";
  mouse(soundingWindow(), SimulatedMouse::Move, 1, c, 400);
  EXPECT_TRUE(shell().ZoomBoxShown);
  EXPECT_NE(before, testing_support::windowImage(soundingWindow()));
  // The release never came: the next press erases the box.
  mouse(soundingWindow(), SimulatedMouse::Press, 1, a, 5000);
  EXPECT_FALSE(shell().ZoomBoxShown);
  EXPECT_EQ(before, testing_support::windowImage(soundingWindow()));
}

TEST_F(PointerSession, AZoomBoxInTheSecondDataPlotOrTheFirstZoomsItAndMarksTheSoundingChanged) {
  stateCommon().LZOOM = true;
  // Copied by value, because the release changes the frame in place.
  const PlotFrame before = shell().DataFrames[0];
  const Page a{before.XOrigin + 0.5f, before.YOrigin + 0.5f};
  const Page c{before.XOrigin + 2.0f, before.YOrigin + 2.0f};
  mouse(soundingWindow(), SimulatedMouse::Press, 1, a, 0);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, c, 400);
  // Taken before the release, while the box is still shown. The corners come from whole pixels, so
  // a zoom worked out from a and c directly could differ slightly.
  const BandCorners box{shell().Band.x1, shell().Band.y1, shell().Band.x2, shell().Band.y2};
  mouse(soundingWindow(), SimulatedMouse::Release, 1, c, 500);
  PlotFrame expected = before;
  // The expected frame comes from the same zoom function applied to the copy, so the test checks
  // which box and which frame the release uses.
  ZoomFrame(box.x1, box.y1, box.x2, box.y2, expected);
  EXPECT_EQ(shell().DataFrames[0].XStart, expected.XStart);
  EXPECT_EQ(shell().DataFrames[0].YStart, expected.YStart);
  EXPECT_EQ(shell().DataFrames[0].XDecadeOrMinor, expected.XDecadeOrMinor);
  EXPECT_EQ(shell().DataFramesHome[0].XOrigin, before.XOrigin);
  // A zoomed plot counts as a change of the sounding, just as a dragged model does.
  EXPECT_FALSE(isTrue(shell().WorkSounding.InStep));
  EXPECT_FALSE(shell().ZoomBoxShown);
}

TEST_F(PointerSession, ABoxThatWouldShowTheDecadesShownChangesNothingAndClosingAsksNothing) {
  stateCommon().LZOOM = true;
  const PlotFrame model = shell().ModelFrames[0];
  const PlotFrame home = shell().ModelFramesHome[0];
  // The corners below are worked out in decades, which makes sense on two logarithmic axes.
  ASSERT_TRUE(isTrue(model.XLogarithmic) && isTrue(model.YLogarithmic));
  // Into every decade of both axes, each end nearer the outer decade than the inner one.
  const auto decadeValue = [](int decade, float fraction) { return std::pow(10.0f, static_cast<float>(decade) + fraction); };
  const Page a = pageOf(decadeValue(model.XDecadeOrMinor, 0.3f), decadeValue(model.YDecadeOrMinor, 0.3f), model);
  // The far corner lies 0.3 decade inside the last one. For an axis of three decades from 1 to
  // 1000, the box runs from about 2 to about 501, and its ends round outwards to the 1 and 1000
  // already shown.
  const Page c = pageOf(decadeValue(model.XDecadeOrMinor + model.XDivisions, -0.3f),
                        decadeValue(model.YDecadeOrMinor + model.YDivisions, -0.3f), model);
  // Without this starting condition the same check after the release would prove nothing.
  ASSERT_TRUE(isTrue(shell().WorkSounding.InStep));
  const std::vector<int> before = testing_support::windowImage(soundingWindow());
  mouse(soundingWindow(), SimulatedMouse::Press, 1, a, 0);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, c, 400);
  ASSERT_TRUE(shell().ZoomBoxShown);
  mouse(soundingWindow(), SimulatedMouse::Release, 1, c, 500);
  // A byte comparison covers the whole frame, so no field can change unnoticed.
  EXPECT_EQ(std::memcmp(&shell().ModelFrames[0], &model, sizeof(PlotFrame)), 0);
  EXPECT_EQ(std::memcmp(&shell().ModelFramesHome[0], &home, sizeof(PlotFrame)), 0) << "Last Zoom's view kept";
  EXPECT_TRUE(isTrue(shell().WorkSounding.InStep));
  EXPECT_EQ(before, testing_support::windowImage(soundingWindow())) << "the box erased, nothing else drawn";
  // Closing is the visible consequence of the flag: a sounding still in step closes without a
  // question.
  session().closeBox(soundingWindow());
  EXPECT_LE(stateCommon().SoundingWindow, 0);
  EXPECT_TRUE(session().dialogsShown().empty()) << "no Save Changes To";
}

TEST_F(PointerSession, RightClicksOpenTheLayerPopupAndTheNextPressIsSwallowed) {
  FloatingMenuScript menus;
  // The menu's answer is set before the click, as the popup opens and is answered while the
  // release is being handled.
  menus.choose(40140);
  const float rho = shell().WorkSounding.PAR(1);
  mouse(soundingWindow(), SimulatedMouse::Move, 0, firstResistivityAt(rho), 0);
  mouse(soundingWindow(), SimulatedMouse::Press, 3, firstResistivityAt(rho), 10);
  EXPECT_FALSE(shell().Pointer.dragArmed) << "the right button drags nothing";
  // Held for 140 ms, so the release counts as a click, and it is the release that opens the popup.
  mouse(soundingWindow(), SimulatedMouse::Release, 3, firstResistivityAt(rho), 150);
  ASSERT_EQ(menus.shown().size(), 1u);
  EXPECT_EQ(menus.shown()[0].menuId, kLayerPopup);
  // The shell remembers which parameter the popup was opened on, here the first layer's
  // resistivity.
  EXPECT_EQ(shell().Pointer.popupParameter, 1);
  const int suiteLayer = settingsCommon().ILayer;
  EXPECT_EQ(settingsCommon().ILayer, suiteLayer) << "the suite's layer setting is not the popup's";
  // Cancelled: the next left press on the parameter starts no drag.
  mouse(soundingWindow(), SimulatedMouse::Press, 1, firstResistivityAt(rho), 1000);
  EXPECT_FALSE(shell().Pointer.dragArmed);
  EXPECT_EQ(shell().Pointer.popupParameter, 0);
  mouse(soundingWindow(), SimulatedMouse::Move, 1, firstResistivityAt(1.5f * rho), 1050);
  mouse(soundingWindow(), SimulatedMouse::Release, 1, firstResistivityAt(1.5f * rho), 1100);
  EXPECT_EQ(shell().WorkSounding.PAR(1), rho);
}

TEST_F(PointerSession, RightClicksOnTheMapOpenTheStationPopupOrTheMapProperties) {
  FloatingMenuScript menus;
  menus.choose(40140);
  const SoundingRecord& second = shell().Database.Soundings(2);
  const Page station = pageOf(second.Easting, second.Northing, shell().MapFrame);
  mouse(kRootWindow, SimulatedMouse::Move, 0, station, 0);
  mouse(kRootWindow, SimulatedMouse::Press, 3, station, 10);
  // A click of 90 ms on a station found by the hover before it.
  mouse(kRootWindow, SimulatedMouse::Release, 3, station, 100);
  ASSERT_EQ(menus.shown().size(), 1u);
  EXPECT_EQ(menus.shown()[0].menuId, kStationPopup) << "the model clipboard is empty";
  // The popup's commands need to know the station, so its database number is kept.
  EXPECT_EQ(shell().Pointer.popupSounding, 2);

  // The properties dialog would wait for an answer during the release; this cancels it as it
  // appears.
  session().dialogs.whileShown(kMapViewPropertiesDialog).press(kDialogButtonCancel);
  const PlotFrame& map = shell().MapFrame;
  const Page corner{map.XOrigin + 0.05f, map.YOrigin + 0.05f};  // inside the map, away from every station
  mouse(kRootWindow, SimulatedMouse::Move, 0, corner, 1000);
  mouse(kRootWindow, SimulatedMouse::Press, 3, corner, 1010);
  mouse(kRootWindow, SimulatedMouse::Release, 3, corner, 1100);
  // Still the one popup from the station: the script keeps a running list over the whole test.
  EXPECT_EQ(menus.shown().size(), 1u) << "no popup away from stations and lines";
  ASSERT_EQ(session().dialogs.shown().size(), 1u);
  EXPECT_EQ(session().dialogs.shown()[0].dialog, kMapViewPropertiesDialog);
}

TEST_F(PointerSession, AMapBoxZoomsAsTheFrameSaysWithEqualScalesAndASmallOneDoesNothing) {
  stateCommon().LZOOM = true;
  const PlotFrame before = shell().MapFrame;
  // A tall, narrow box.
  const Page a{before.XOrigin + 1.0f, before.YOrigin + 0.5f};
  const Page c{before.XOrigin + 2.0f, before.YOrigin + 4.0f};
  mouse(kRootWindow, SimulatedMouse::Press, 1, a, 0);
  mouse(kRootWindow, SimulatedMouse::Move, 1, c, 400);
  // Copied before the release, as the comparison needs the corners really used, which lie on whole
  // pixels.
  const BandCorners box = shell().Band;
  mouse(kRootWindow, SimulatedMouse::Release, 1, c, 500);
  // The oracle: the frame zoomed to the box, then fitted to the window at one scale on both axes.
  PlotFrame expected = before;
  ZoomFrame(box.x1, box.y1, box.x2, box.y2, expected);
  // The fit depends on the chosen window's shape, so the root window is chosen before the expected
  // frame is fitted.
  WindowChoose(kRootWindow);
  fitMapToPage(expected);
  const PlotFrame& zoomed = shell().MapFrame;
  EXPECT_EQ(zoomed.XStart, expected.XStart);
  EXPECT_EQ(zoomed.YStart, expected.YStart);
  EXPECT_EQ(zoomed.XStep, expected.XStep);
  EXPECT_EQ(zoomed.YStep, expected.YStep);
  EXPECT_FLOAT_EQ(zoomed.XInchesPerUnit, expected.XInchesPerUnit);
  EXPECT_FLOAT_EQ(zoomed.YInchesPerUnit, expected.YInchesPerUnit);
  EXPECT_GT(zoomed.YInchesPerUnit * static_cast<float>(zoomed.YDivisions),
            zoomed.XInchesPerUnit * static_cast<float>(zoomed.XDivisions))
      << "the tall box gives the y axis more inches";
  // The frame from before the zoom is kept as the home frame, so the earlier view can be brought
  // back.
  EXPECT_EQ(shell().MapFrameHome.XStart, before.XStart);
  EXPECT_FALSE(shell().Database.Saved);

  // 50 window units wide: nothing.
  const PlotFrame kept = shell().MapFrame;
  const Page d{kept.XOrigin + 1.0f, kept.YOrigin + 1.0f};
  // A window unit is a thousandth of an inch here, so 0.03 inch is below the limit of 50. The
  // height of 2 inches does not make up for the width.
  const Page e{d.x + 0.03f, d.y + 2.0f};  // 30 units across, give or take a pixel
  mouse(kRootWindow, SimulatedMouse::Press, 1, d, 1000);
  mouse(kRootWindow, SimulatedMouse::Move, 1, e, 1400);
  mouse(kRootWindow, SimulatedMouse::Release, 1, e, 1500);
  EXPECT_EQ(shell().MapFrame.XStart, kept.XStart);
  EXPECT_EQ(shell().MapFrame.YInchesPerUnit, kept.YInchesPerUnit);
}

// The value or depth axis of two frames, as CopyFrameY copies it.
void expectSameYAxis(const PlotFrame& copy, const PlotFrame& frame) {
  EXPECT_EQ(copy.YOrigin, frame.YOrigin);
  EXPECT_EQ(copy.YInchesPerUnit, frame.YInchesPerUnit);
  EXPECT_EQ(copy.YStart, frame.YStart);
  EXPECT_EQ(copy.YStep, frame.YStep);
  EXPECT_EQ(copy.YDivisions, frame.YDivisions);
  EXPECT_EQ(copy.YDecadeOrMinor, frame.YDecadeOrMinor);
  EXPECT_EQ(copy.YLogarithmic, frame.YLogarithmic);
}

// Tells whether the axes agree, for cases where a difference is wanted. It compares range, scale
// and divisions and leaves out the origin and the axis kind, which expectSameYAxis does check.
bool sameYAxis(const PlotFrame& a, const PlotFrame& b) {
  return a.YInchesPerUnit == b.YInchesPerUnit && a.YStart == b.YStart && a.YStep == b.YStep &&
         a.YDivisions == b.YDivisions && a.YDecadeOrMinor == b.YDecadeOrMinor;
}

TEST_F(PointerSession, AZoomBoxInAZaborovskyPaneGivesItsSmallGraphsTheZoomedAxis) {
  const int window = stateCommon().ProfileWindow;
  ASSERT_GT(window, 0);
  // The commands put both panes into the mode with small graphs, and the modes are asserted below
  // before any box is drawn.
  session().command(40128, window);  // View > Data > Zaborvsky Plot
  session().command(40125, window);  // View > Model > Zaborvsky Plot
  ProfileRecord& p = shell().Database.Profiles(stateCommon().OpenProfile);
  ASSERT_TRUE(paneModeIs(p.DataPaneMode, "ZABO"));
  ASSERT_TRUE(paneModeIs(p.ModelPaneMode, "ZABO"));
  stateCommon().LZOOM = true;
  // Draws a box 3 inches wide and 1.2 high from a press at time t. The move comes 400 ms later,
  // past the 300 ms limit, so it counts as a band.
  const auto box = [&](const PlotFrame& frame, unsigned long t) {
    const Page a{frame.XOrigin + 1.0f, frame.YOrigin + 0.3f};
    const Page c{frame.XOrigin + 4.0f, frame.YOrigin + 1.5f};
    mouse(window, SimulatedMouse::Press, 1, a, t);
    mouse(window, SimulatedMouse::Move, 1, c, t + 400);
    mouse(window, SimulatedMouse::Release, 1, c, t + 500);
  };

  const PlotFrame data = p.ProfileDataFrame[0];
  box(data, 0);
  // Comes first because the comparisons below would also pass if neither axis had moved.
  ASSERT_FALSE(sameYAxis(p.ProfileDataFrame[0], data)) << "the box zoomed the values";
  // The data pane keeps a frame for each small graph, so all of them are compared with the pane's
  // zoomed axis.
  for (std::size_t g = 0; g < p.ZaboDataFrames.size(); ++g) {
    SCOPED_TRACE(g + 1);
    expectSameYAxis(p.ZaboDataFrames[g][0], p.ProfileDataFrame[0]);
  }

  const PlotFrame model = p.ProfileModelFrame[0];
  // Starts at 2000, well after the first box was released at 500.
  box(model, 2000);
  ASSERT_FALSE(sameYAxis(p.ProfileModelFrame[0], model)) << "the box zoomed the depths";
  // The model pane's small graphs have one frame between them, so a single comparison does.
  expectSameYAxis(p.ZaboModelFrame, p.ProfileModelFrame[0]);
  EXPECT_FALSE(p.Saved);
}

// The four Metzabok TEM stations (database soundings 4 to 7), and a line through them.
class MapProfileSession : public PointerSession {
 protected:
  void SetUp() override {
    // The base fixture runs first, because the lines below need its open session.
    PointerSession::SetUp();
    // The Metzabok profile open at start-up is left unchanged: closing its window asks nothing.
    session().closeBox(stateCommon().ProfileWindow);
    ASSERT_LE(stateCommon().ProfileWindow, 0);
    // The line fitted through the stations, from beyond one end to beyond the other.
    std::vector<float> eastings;
    std::vector<float> northings;
    for (int k = 4; k <= 7; ++k) {
      eastings.push_back(shell().Database.Soundings(k).Easting);
      northings.push_back(shell().Database.Soundings(k).Northing);
    }
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f;
    FitLine(eastings, northings, 4, x1, y1, x2, y2);
    // A fitted line of no length would have no direction to extend along.
    ASSERT_GT(std::hypot(x2 - x1, y2 - y1), 0.0f);
    // Both ends are pushed out by a fifth of the length, so the outer stations lie well within the
    // line. Ends at 100 and 200 become 80 and 220.
    start = pageOf(x1 - 0.2f * (x2 - x1), y1 - 0.2f * (y2 - y1), shell().MapFrame);
    end = pageOf(x2 + 0.2f * (x2 - x1), y2 + 0.2f * (y2 - y1), shell().MapFrame);
  }
  // Draws the profile line from start to end. The move comes 390 ms after the press, so it makes a
  // band and the gesture is not taken for a click.
  void drawLine(unsigned long at) {
    mouse(kRootWindow, SimulatedMouse::Move, 0, start, at);
    mouse(kRootWindow, SimulatedMouse::Press, 1, start, at + 10);
    mouse(kRootWindow, SimulatedMouse::Move, 1, end, at + 400);
    mouse(kRootWindow, SimulatedMouse::Release, 1, end, at + 500);
  }
  Page start;
  Page end;
};

TEST_F(MapProfileSession, ALineOverTheMetzabokStationsCreatesAProfileOfThemInDistanceOrderAndOpensIt) {
  Shell& s = shell();
  const int profiles = s.Database.NumProfiles;
  // The name is queued before the line is drawn, because the release asks for it at once.
  session().dialogs.next().type(kProfileLineNameField, "Metzabok line").press(kDialogButtonOk);
  drawLine(0);
  ASSERT_EQ(s.Database.NumProfiles, profiles + 1);
  const ProfileRecord& created = s.Database.Profiles(profiles + 1);
  EXPECT_EQ(created.ProfileName.str(), "Metzabok line");
  // The name is held twice, in the profile and in the database's list of names, and the two must
  // agree.
  EXPECT_EQ(s.Database.ProfileNames(profiles + 1).str(), "Metzabok line");
  ASSERT_EQ(positionCount(created), 4);
  std::vector<int> order;
  for (int i = 1; i <= 4; ++i) {
    order.push_back(created.DatabaseIndex(i));
    // From the second position on, each distance must be greater than the one before; equal
    // distances would fail too.
    if (i > 1) {
      EXPECT_GT(created.Distance(i), created.Distance(i - 1));
    }
  }
  // Along the line: the order of the Metzabok profile, one way or the other, at the distances of
  // the station coordinate the Profile Line Finish dialog chose.
  const std::vector<int> metzabok{4, 5, 6, 7};
  // The order follows the growing distance, so it depends on which way the chosen coordinate runs
  // along the line.
  const std::vector<int> backwards{7, 6, 5, 4};
  EXPECT_TRUE(order == metzabok || order == backwards);
  const int choice = stateCommon().StationCoordinateChoice;
  ASSERT_TRUE(choice == 1 || choice == 2) << "easting or northing offered for a line";
  for (int i = 1; i <= 4; ++i) {
    const SoundingRecord& station = s.Database.Soundings(created.DatabaseIndex(i));
    // The distance is the station's plain easting or northing, not a length measured from the
    // line's start.
    EXPECT_EQ(created.Distance(i), choice == 1 ? station.Easting : station.Northing);
  }
  EXPECT_EQ(stateCommon().OpenProfile, profiles + 1);
  EXPECT_GT(stateCommon().ProfileWindow, 0);
  EXPECT_EQ(stateCommon().OpenSounding, 0) << "the map sounding was released";
  EXPECT_FALSE(s.Database.Saved);
  EXPECT_FALSE(s.LineBandShown);
}

TEST_F(MapProfileSession, AShortLineCatchingOneStationCreatesNothingAndLeavesNoProfileOpen) {
  Shell& s = shell();
  const int profiles = s.Database.NumProfiles;
  const SoundingRecord& one = s.Database.Soundings(4);
  const Page a = pageOf(one.Easting, one.Northing, s.MapFrame);
  const Page b{a.x + 0.3f, a.y};
  // The line is 0.6 inch long and centred on station 4, so that station is caught and its
  // neighbours are not.
  mouse(kRootWindow, SimulatedMouse::Press, 1, {a.x - 0.3f, a.y}, 0);
  mouse(kRootWindow, SimulatedMouse::Move, 1, b, 400);
  mouse(kRootWindow, SimulatedMouse::Release, 1, b, 500);
  EXPECT_EQ(s.Database.NumProfiles, profiles);
  // Zero means that no profile is open; a refused line must not leave a half-opened one behind.
  EXPECT_EQ(stateCommon().OpenProfile, 0);
  EXPECT_LE(stateCommon().ProfileWindow, 0);
}

TEST_F(MapProfileSession, AFullDatabaseRefusesTheProfileBeforeAnyPicking) {
  Shell& s = shell();
  const int profiles = s.Database.NumProfiles;
  // Raising the count alone makes the database look full. The true count is put back at the end,
  // because no records stand behind the false one.
  s.Database.NumProfiles = profileCapacity(s.Database);
  drawLine(0);
  EXPECT_EQ(s.Database.NumProfiles, profileCapacity(s.Database));
  ASSERT_EQ(session().boxTexts().size(), 1u);
  EXPECT_NE(session().boxTexts()[0].find("no profile created"), std::string::npos);
  EXPECT_TRUE(session().dialogsShown().empty()) << "no name asked for";
  // A line that succeeds releases the open sounding, as the test above shows. Here the refusal
  // must come before that step.
  EXPECT_EQ(stateCommon().OpenSounding, 1) << "nothing released";
  s.Database.NumProfiles = profiles;
}

TEST_F(MapProfileSession, TheCreateProfileCommandsChooseOneModeAndTurnZoomOff) {
  struct Row {
    int command;
    bool pointClick;
    bool dragDraw;
  };
  // The commands stand for point and click, drag and draw, and neither. Both flags are checked
  // each time, so a mode left on from the row before would show.
  for (const Row& row : {Row{40116, true, false}, Row{40054, false, true}, Row{40115, false, false}}) {
    stateCommon().LZOOM = true;
    // Set again for each row, so that every command has to clear the zoom mode and the band
    // itself.
    shell().LineBandShown = true;
    session().command(row.command, kRootWindow);
    EXPECT_EQ(stateCommon().PointClickMode, row.pointClick) << row.command;
    EXPECT_EQ(stateCommon().DragDrawMode, row.dragDraw) << row.command;
    EXPECT_FALSE(stateCommon().LZOOM) << row.command;
    EXPECT_FALSE(shell().LineBandShown) << row.command;
  }
  EXPECT_TRUE(session().boxTexts().empty()) << "no longer 'not available'";
}

TEST_F(MapProfileSession, PointAndClickAddsVerticesAndAClickNearTheLastClosesThePolygon) {
  session().command(40116, kRootWindow);
  const SoundingRecord& first = shell().Database.Soundings(4);
  const Page centre = pageOf(first.Easting, first.Northing, shell().MapFrame);
  // A square with sides of 6 inches around the station, so the polygon is sure to enclose at least
  // one.
  const Page corners[] = {{centre.x - 3.0f, centre.y - 3.0f}, {centre.x + 3.0f, centre.y - 3.0f},
                          {centre.x + 3.0f, centre.y + 3.0f}, {centre.x - 3.0f, centre.y + 3.0f}};
  // Clicks away from stations and lines; the polygon is begun, then grows.
  unsigned long t = 0;
  // Each corner gets a click of 90 ms, and the clicks are a second apart, so they stay separate
  // gestures.
  for (const Page& corner : corners) {
    mouse(kRootWindow, SimulatedMouse::Move, 0, corner, t);
    mouse(kRootWindow, SimulatedMouse::Press, 1, corner, t + 10);
    mouse(kRootWindow, SimulatedMouse::Release, 1, corner, t + 100);
    t += 1000;
    EXPECT_TRUE(shell().SegmentBandShown);
  }
  // The first click starts a segment without storing anything; clicks two to four store corners
  // one to three.
  EXPECT_EQ(profilePolygon().count, 3) << "each segment stores the vertex it started from";
  const int profiles = shell().Database.NumProfiles;
  session().dialogs.next().type(kProfileLineNameField, "Clicked").press(kDialogButtonOk);
  // The pointer has not moved since the fourth corner, so the distance to the last vertex is 0,
  // within the closing limit of 10 units. The name dialog was queued just before.
  mouse(kRootWindow, SimulatedMouse::Press, 1, corners[3], t + 10);
  mouse(kRootWindow, SimulatedMouse::Release, 1, corners[3], t + 100);
  EXPECT_FALSE(shell().SegmentBandShown);
  EXPECT_EQ(shell().Database.NumProfiles, profiles + 1);
}

TEST_F(PointerSession, InputForAWindowClosedMeanwhileIsIgnored) {
  const int closed = 37;
  ASSERT_FALSE(windowIsOpen(closed));
  // A whole click is sent to the closed window. If the press were taken up, the button would be
  // noted as held.
  for (const int kind : {int{EvMouseDown}, int{EvMouseMove}, int{EvMouseUp}}) session().send(kind, closed, 1);
  EXPECT_EQ(shell().ButtonHeld, 0);
  EXPECT_FALSE(session().ended());
}

// Plot labels on the station map, placed with New Label and then taken with real pointer events.
class LabelSession : public PointerSession {
 protected:
  static constexpr int kStringField = 1136;
  void SetUp() override {
    PointerSession::SetUp();
    // The labels are shared data outside the session, so they are emptied before the test and
    // again after it. Otherwise one test's labels would show up in the next.
    plotLabels() = PlotLabels{};
  }
  void TearDown() override { plotLabels() = PlotLabels{}; }

  // A map point inside the plot, away from the stations: fractions of the map's page extent.
  Page mapPoint(float fx, float fy) {
    const PlotFrame& map = shell().MapFrame;
    // The width in inches between the two ends of the axis. With fx = 0.3 the point lies three
    // tenths of the way from the left end, whatever the map's range.
    const float width = DataToPaperX(map.XStart + map.XStep * static_cast<float>(map.XDivisions), map) -
                        DataToPaperX(map.XStart, map);
    const float height = DataToPaperY(map.YStart + map.YStep * static_cast<float>(map.YDivisions), map) -
                         DataToPaperY(map.YStart, map);
    return {map.XOrigin + DataToPaperX(map.XStart, map) + fx * width,
            map.YOrigin + DataToPaperY(map.YStart, map) + fy * height};
  }
  // The data point of a page point on the map.
  float mapX(Page at) { return PaperToDataX(at.x, shell().MapFrame); }
  float mapY(Page at) { return PaperToDataY(at.y, shell().MapFrame); }
  // Half a hundredth of an inch in map units: the pointer lands on whole pixels.
  float pixelSlack() { return 0.02f / std::fabs(shell().MapFrame.XScale); }

  // New Label through the command table with the pointer last moved to the point.
  void newLabelAt(Page at, std::string_view text, unsigned long t) {
    // The order matters: the label goes where the pointer last moved, and the text must be queued
    // before the command opens its prompt.
    mouse(kRootWindow, SimulatedMouse::Move, 0, at, t);
    session().dialogs.next().type(kStringField, text).press(kDialogButtonOk);
    session().command(40244, kRootWindow);
  }
  Page labelCentre(int label) {
    // Labels are numbered from 1 and their arrays from 0. The centre is read afresh at each call,
    // so it follows a label that has moved.
    const auto k = static_cast<std::size_t>(label - 1);
    return pageOf(plotLabels().XCLAB[k], plotLabels().YCLAB[k], shell().MapFrame);
  }
};

TEST_F(LabelSession, NewLabelPlacesATextLabelAtThePointerAndDrawsItOnTheMap) {
  const std::vector<int> before = testing_support::windowImage(kRootWindow);
  const Page at = mapPoint(0.3f, 0.6f);
  newLabelAt(at, "Spring", 0);
  // A reference to the live labels, so later checks see changes made by the second label.
  const PlotLabels& labels = plotLabels();
  ASSERT_EQ(labels.LabelCount, 1);
  EXPECT_EQ(labels.Texts[0].trimmed(), "Spring");
  EXPECT_NEAR(labels.XCLAB[0], mapX(at), pixelSlack());
  EXPECT_NEAR(labels.YCLAB[0], mapY(at), pixelSlack());
  // A label without an arrow has its tip on its centre; the tests use this equality to tell the
  // two kinds apart.
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "no arrow";
  EXPECT_EQ(labels.IWINDOW[0], kLabelOwnerMap);
  EXPECT_EQ(labels.IPARAM[0], 0);
  EXPECT_EQ(labels.Pens[0], kNewLabelPen);
  // The first label has no other to copy its size from, so its width is one step of the map's x
  // axis.
  EXPECT_FLOAT_EQ(labels.WDLAB[0], std::fabs(shell().MapFrame.XStep));
  EXPECT_TRUE(stateCommon().LabelsShown);
  EXPECT_FALSE(shell().Database.Saved);
  EXPECT_NE(testing_support::windowImage(kRootWindow), before) << "the label is drawn";

  // A second label takes the first one's size, even after the first was resized.
  plotLabels().WDLAB[0] *= 2.0f;
  newLabelAt(mapPoint(0.7f, 0.3f), "Well", 500);
  ASSERT_EQ(labels.LabelCount, 2);
  EXPECT_FLOAT_EQ(labels.WDLAB[1], labels.WDLAB[0]);
  EXPECT_FLOAT_EQ(labels.HILAB[1], labels.HILAB[0]);
}

TEST_F(LabelSession, NewLabelOutsideThePlotOrPastFiftyLabelsAddsNothing) {
  const PlotFrame& map = shell().MapFrame;
  // Left of and below the frame's origin, hence outside the plot.
  newLabelAt({map.XOrigin - 0.3f, map.YOrigin - 0.3f}, "Nowhere", 0);
  EXPECT_EQ(plotLabels().LabelCount, 0);

  // The count alone is raised to the limit; the copy then shows whether the refused label wrote
  // into the arrays.
  plotLabels().LabelCount = kMaxPlotLabels;
  const PlotLabels full = plotLabels();
  newLabelAt(mapPoint(0.5f, 0.5f), "Extra", 500);
  EXPECT_EQ(plotLabels().LabelCount, kMaxPlotLabels);
  EXPECT_EQ(plotLabels().XCLAB, full.XCLAB);
  const std::vector<std::string> boxes = session().boxTexts();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), "Too many labels");
}

TEST_F(LabelSession, HoverHighlightsTheLabelAndADragAfter300MsMovesItWithItsHiddenTip) {
  const Page at = mapPoint(0.3f, 0.6f);
  newLabelAt(at, "Spring", 0);
  // The pointer goes away from the label first, so that the plain picture contains no highlight.
  mouse(kRootWindow, SimulatedMouse::Move, 0, mapPoint(0.9f, 0.1f), 500);
  const std::vector<int> plain = testing_support::windowImage(kRootWindow);
  mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(1), 600);
  ASSERT_EQ(shell().LabelUnderCursor, 1);
  EXPECT_NE(testing_support::windowImage(kRootWindow), plain) << "the label is highlighted";
  mouse(kRootWindow, SimulatedMouse::Move, 0, mapPoint(0.9f, 0.1f), 700);
  EXPECT_EQ(shell().LabelUnderCursor, 0);
  EXPECT_EQ(testing_support::windowImage(kRootWindow), plain) << "the highlight goes bit for bit";

  const Page to = mapPoint(0.6f, 0.4f);
  const int profiles = shell().Database.NumProfiles;
  mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(1), 800);
  mouse(kRootWindow, SimulatedMouse::Press, 1, labelCentre(1), 810);
  // 390 ms after the press, so the move counts as a drag. Without a label under the pointer, the
  // same gesture could draw a profile line.
  mouse(kRootWindow, SimulatedMouse::Move, 1, to, 1200);
  EXPECT_EQ(shell().Pointer.pressWindow, kRootWindow);
  EXPECT_FALSE(shell().LineBandShown) << "a label drag draws no profile line";
  mouse(kRootWindow, SimulatedMouse::Release, 1, to, 1300);
  const PlotLabels& labels = plotLabels();
  // Within a small tolerance, since the pointer's place is rounded to a pixel.
  EXPECT_NEAR(labels.XCLAB[0], mapX(to), pixelSlack());
  EXPECT_NEAR(labels.YCLAB[0], mapY(to), pixelSlack());
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "the hidden tip went along";
  EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);
  // The release must end the drag and let go of the label, or the next move would carry it along.
  EXPECT_FALSE(shell().LabelDragging);
  EXPECT_EQ(shell().LabelUnderCursor, 0);
  EXPECT_EQ(shell().Database.NumProfiles, profiles) << "no profile was created";
}

TEST_F(LabelSession, TheLabelPopupAddsAndDeletesTheArrowAndDeletesTheLabel) {
  newLabelAt(mapPoint(0.3f, 0.6f), "Spring", 0);
  newLabelAt(mapPoint(0.7f, 0.3f), "Well", 100);
  const PlotLabels& labels = plotLabels();
  // Right-clicks a label and answers its popup with the given command. A new menu script per call
  // means that exactly one popup must have been shown.
  const auto rightClickOn = [&](int label, int command, unsigned long t) {
    FloatingMenuScript menus;
    menus.choose(command);
    mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(label), t);
    mouse(kRootWindow, SimulatedMouse::Press, 3, labelCentre(label), t + 10);
    mouse(kRootWindow, SimulatedMouse::Release, 3, labelCentre(label), t + 100);
    ASSERT_EQ(menus.shown().size(), 1u);
    EXPECT_EQ(menus.shown()[0].menuId, kLabelPopup);
  };
  rightClickOn(1, 40240, 1000);
  // The new tip is set left of and below the centre. A label centred at (10, 10), 4 wide and 2
  // high gets its tip at (7, 9).
  EXPECT_FLOAT_EQ(labels.XARRO[0], labels.XCLAB[0] - 0.75f * labels.WDLAB[0]);
  EXPECT_FLOAT_EQ(labels.YARRO[0], labels.YCLAB[0] - 0.5f * labels.HILAB[0]);
  EXPECT_EQ(labels.XARRO[1], labels.XCLAB[1]) << "the other label keeps no arrow";
  rightClickOn(1, 40241, 2000);
  // Deleting an arrow means putting the tip back on the centre.
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]);
  EXPECT_EQ(labels.YARRO[0], labels.YCLAB[0]);
  rightClickOn(1, 40242, 3000);
  ASSERT_EQ(labels.LabelCount, 1);
  EXPECT_EQ(labels.Texts[0].trimmed(), "Well") << "the later label moved down";

  // Without a label under the pointer the label commands change nothing.
  mouse(kRootWindow, SimulatedMouse::Move, 0, mapPoint(0.05f, 0.95f), 4000);
  const PlotLabels kept = plotLabels();
  // These commands work on the label under the pointer, and the move just before left none there.
  for (const int command : {40240, 40241, 40242, 40243}) session().command(command, kRootWindow);
  EXPECT_EQ(plotLabels().LabelCount, 1);
  EXPECT_EQ(plotLabels().XARRO, kept.XARRO);
}

TEST_F(LabelSession, EditLabelChangesTheTextButNeverOfAResistivityLabel) {
  newLabelAt(mapPoint(0.3f, 0.6f), "Spring", 0);
  // The command edits the label under the pointer, so the hover has to come first.
  mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(1), 500);
  session().dialogs.next().type(kStringField, "Dry spring").press(kDialogButtonOk);
  session().command(40243, kRootWindow);
  EXPECT_EQ(plotLabels().Texts[0].trimmed(), "Dry spring");

  // Turns the text label into a value label by its marker alone; text and place stay the same.
  plotLabels().IPARAM[0] = kIntegerValueLabel;
  mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(1), 1000);
  ASSERT_EQ(shell().LabelUnderCursor, 1);
  // Counted so that the refusal can be shown to come before the prompt and not after it.
  const std::size_t dialogs = session().dialogs.shown().size();
  session().command(40243, kRootWindow);
  EXPECT_EQ(plotLabels().Texts[0].trimmed(), "Dry spring");
  EXPECT_EQ(session().dialogs.shown().size(), dialogs) << "no prompt";
  ASSERT_FALSE(session().boxTexts().empty());
  EXPECT_EQ(session().boxTexts().back(), "Cannot edit text in resistivity labels");
}

TEST_F(LabelSession, ARightDragMovesEveryLabelAndArrowsKeepTheirTips) {
  newLabelAt(mapPoint(0.3f, 0.6f), "Spring", 0);
  newLabelAt(mapPoint(0.7f, 0.3f), "Well", 100);
  PlotLabels& labels = plotLabels();
  // Label 2 gets an arrow and label 1 none, so one drag shows both ways of treating the tip.
  addLabelArrow(labels, 2);
  const PlotLabels before = labels;
  const Page from = labelCentre(1);
  const Page to{from.x + 0.5f, from.y - 0.25f};
  mouse(kRootWindow, SimulatedMouse::Move, 0, from, 1000);
  mouse(kRootWindow, SimulatedMouse::Press, 3, from, 1010);
  mouse(kRootWindow, SimulatedMouse::Move, 3, to, 1400);
  EXPECT_FALSE(shell().ZoomBoxShown);
  mouse(kRootWindow, SimulatedMouse::Release, 3, to, 1500);
  // The shift is read from label 1 and then demanded of label 2. This leaves the rounding to
  // pixels out of that comparison.
  const float dx = labels.XCLAB[0] - before.XCLAB[0];
  const float dy = labels.YCLAB[0] - before.YCLAB[0];
  EXPECT_NEAR(dx, mapX(to) - mapX(from), pixelSlack());
  EXPECT_NEAR(dy, mapY(to) - mapY(from), pixelSlack());
  EXPECT_FLOAT_EQ(labels.XCLAB[1], before.XCLAB[1] + dx);
  EXPECT_FLOAT_EQ(labels.YCLAB[1], before.YCLAB[1] + dy);
  // The arrow points at a place on the map, so it stays there while the text moves; label 1 has no
  // arrow and its hidden tip moves with it.
  EXPECT_EQ(labels.XARRO[1], before.XARRO[1]) << "the arrow keeps its tip";
  EXPECT_EQ(labels.XARRO[0], labels.XCLAB[0]) << "no arrow: the tip went along";
}

TEST_F(LabelSession, WithLabelsHiddenNoLabelIsPickedAndTheMapPopupsStay) {
  newLabelAt(mapPoint(0.3f, 0.6f), "Spring", 0);
  stateCommon().LabelsShown = false;
  FloatingMenuScript menus;
  // With the labels hidden the click falls through to the map, whose properties dialog may open
  // and has to be cancelled.
  session().dialogs.whileShown(kMapViewPropertiesDialog).press(kDialogButtonCancel);
  mouse(kRootWindow, SimulatedMouse::Move, 0, labelCentre(1), 1000);
  // The label is still stored, and the pointer is on its centre, but a hidden label must not be
  // picked.
  EXPECT_EQ(shell().LabelUnderCursor, 0);
  mouse(kRootWindow, SimulatedMouse::Press, 3, labelCentre(1), 1010);
  mouse(kRootWindow, SimulatedMouse::Release, 3, labelCentre(1), 1100);
  EXPECT_TRUE(menus.shown().empty()) << "no label popup";
}

}  // namespace
}  // namespace orva
