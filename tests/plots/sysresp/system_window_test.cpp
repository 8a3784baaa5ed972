// The System Response window through its own loop: real mouse input with time stamps drags the
// markers and draws zoom boxes, real menu choices and toolbar clicks zoom, process, save and end
// it; the response, the frame and the saved file are checked afterwards.

#include "tests/plots/sysresp/system_window_fixture.h"

#include "plots/sysresp/system_file.h"
#include "tests/support/scoped_environment.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/window_commands.h"
#include "toolkit/core/message_box.h"
#include "toolkit/window/standard_dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orva {
namespace {

using platform::SimulatedMouse;
using testing_support::systemTimes;
using testing_support::systemValues;

using testing_support::kMenuCommand;
using testing_support::kOkCommand;
using testing_support::kCancelCommand;
constexpr int kSaveAs = 40021;
constexpr int kZoom = 40024;
constexpr int kZoomFirst = 40190;
constexpr int kZoomRange = 30112;
constexpr int kZoomDc = 40192;
constexpr int kUnzoom = 40025;
constexpr int kLastZoom = 40198;
constexpr int kTruncate = 40195;
constexpr int kDecimate = 40194;
constexpr int kFlip = 40196;

// Adds the two quantities the tests measure a finished run against: the frame expected at opening
// and the area under the response that the run left behind.
class SystemResponseWindowTest : public testing_support::SystemWindowTest {
 protected:
  // The frame the window fits to the response when it opens.
  PlotFrame openingFrame() const {
    // Built from original, not data, so it gives the same frame after a run has normalised,
    // truncated or emptied data.
    PlotFrame fitted;
    ScaleSystemResponse(original, fitted);
    SetPlotScales(fitted);
    return fitted;
  }
  // Takes the first NumSystem samples of data as they are now. The tests expect 1 after OK,
  // whatever processing went before.
  float area() const { return static_cast<float>(responseArea(data.SYSTEM.values(), data.TSYSTEM.values(), data.NumSystem)); }
};

// Each row ends the window in another way. OK keeps the 50 samples and scales them to area 1.
// Cancel and the close box both leave no samples, but the close box alone also sets cancelled.
TEST_F(SystemResponseWindowTest, OkNormalisesCancelAndTheCloseBoxDiscardAndOtherWindowsEventsAreNotItsOwn) {
  struct Row {
    const char* name;
    std::function<bool(platform::NativeWindow&)> end;
    int count;
    bool cancelled;
  };
  const Row rows[] = {
      {"a click on OK", [](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kOkCommand); },
       testing_support::kSystemSamples, false},
      {"Cancel chosen", [](platform::NativeWindow& w) { return platform::simulateMenuChoice(w, kCancelCommand); }, 0, false},
      {"the close box",
       [](platform::NativeWindow& w) {
         platform::simulateCloseBox(w);
         return true;
       },
       0, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    data = original;
    // This Cancel for the root window is already queued when the response window opens. If the
    // window's loop took it as its own, the OK row would end with 0 samples instead of 50.
    EventRecord fromRoot;
    fromRoot.Window = kRootWindow;
    fromRoot.Value1 = kCancelCommand;
    queueEvent(kMenuCommand, fromRoot);
    whenTheWindowShows([&](platform::NativeWindow& w) {
      EXPECT_EQ(w.title(), "Tavrolen Limited System Response Processing");
      EXPECT_EQ(windowSlot(stateCommon().SystemWindow).menuId, 30030);
      EXPECT_EQ(windowSlot(stateCommon().SystemWindow).toolbarIds[0], 30110);
      return row.end(w);
    });
    run();
    // A window that was open and has closed leaves -1 here, while one that never opened leaves 0,
    // as the next test checks.
    EXPECT_EQ(stateCommon().SystemWindow, -1) << "the window is closed";
    EXPECT_EQ(data.NumSystem, row.count);
    EXPECT_EQ(cancelled, row.cancelled);
    if (row.count > 0) {
      EXPECT_NEAR(area(), 1.0f, 1e-5f);
      EXPECT_EQ(systemTimes(data), systemTimes(original));
      // The ratio of two samples does not depend on a common factor, so this shows that OK only
      // scales the values and keeps the pulse's shape.
      EXPECT_FLOAT_EQ(data.SYSTEM(10) / data.SYSTEM(20), original.SYSTEM(10) / original.SYSTEM(20));
    } else {
      // Discarding releases the array as well as setting the count to 0.
      EXPECT_FALSE(data.SYSTEM.isAllocated());
    }
  }
  EXPECT_EQ(windowTable().current, kRootWindow);
}

TEST_F(SystemResponseWindowTest, AResponseWithoutSamplesOrWithoutAreaIsRefused) {
  MessageBoxScript boxes;
  // The arrays still hold the 50 samples, so the refusal has to come from the count alone.
  data.NumSystem = 0;
  run();
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(stateCommon().SystemWindow, 0) << "the window never opened";
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "No system response to process");

  // Values that cancel out: OK is refused, and Cancel then ends the window.
  testing_support::putSystemResponse(data, {1, 2}, {1, -2});
  // The refused OK must leave the window open, or there would be nothing for the Cancel click to
  // end. The && sends Cancel only if the toolbar accepted the first click.
  whenTheWindowShows([](platform::NativeWindow& w) {
    return platform::simulateToolbarClick(w, kOkCommand) && platform::simulateToolbarClick(w, kCancelCommand);
  });
  run();
  ASSERT_EQ(boxes.shown().size(), 2u);
  EXPECT_EQ(boxes.shown()[1].text, "The system response has no area: it cannot be normalised");
  EXPECT_EQ(data.NumSystem, 0);
}

TEST_F(SystemResponseWindowTest, DraggedPicksSnapToSamplesKeepTheirOrderAndIgnoreThePointerOutsideThePlot) {
  const PlotFrame fitted = openingFrame();
  frame = fitted;
  const float middle = 0.5f;  // a value away from the DC line at 0
  const float dt = 0.1f;
  whenTheWindowShows([&](platform::NativeWindow& w) {
    // The stamp grows by 10 ms with each event, so the input reaches the window in a plausible
    // time order.
    unsigned long t = 1000;
    // The first line from sample 1 to just past sample 10: it snaps to sample 11.
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(1), middle), t += 10);
    mouse(w, SimulatedMouse::Press, pixelOf(sampleTime(1), middle), t += 10);
    // The pointer goes to 0.63 and then 1.03 ms. The nearest sample to 1.03 is sample 10 at 1.0,
    // yet the line goes on to sample 11 at 1.1, the next one after the pointer.
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(6) + 0.3f * dt, middle), t += 10);
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(10) + 0.3f * dt, middle), t += 10);
    // Above the plot at sample 40: the line stays.
    mouse(w, SimulatedMouse::Move, pixelOfPage(frame.XOrigin + DataToPaperX(sampleTime(40), frame), 7.9f), t += 10);
    // The button is let go at sample 40, inside the plot. The 20 samples expected below show that
    // a release does not move the line from sample 11.
    mouse(w, SimulatedMouse::Release, pixelOf(sampleTime(40), middle), t += 10);
    // The last line from sample 50: not before the first pick, then to sample 30.
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(50), middle), t += 10);
    mouse(w, SimulatedMouse::Press, pixelOf(sampleTime(50), middle), t += 10);
    // Sample 5 lies before the first pick at sample 11, so the last line may not follow the
    // pointer there. The drag must survive this, as the next move still takes the line to sample
    // 30.
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(5), middle), t += 10);
    mouse(w, SimulatedMouse::Move, pixelOf(sampleTime(30) - 0.2f * dt, middle), t += 10);
    mouse(w, SimulatedMouse::Release, pixelOf(sampleTime(30), middle), t += 10);
    return platform::simulateMenuChoice(w, kTruncate) && platform::simulateToolbarClick(w, kOkCommand);
  });
  run();
  ASSERT_EQ(data.NumSystem, 20) << "samples 11 to 30 kept";
  const std::vector<float> times = systemTimes(data);
  // Truncating also shifts the times by that of the last sample cut off, sample 10 at 1.0 ms.
  // Sample 11 therefore moves from 1.1 to 0.1 and sample 30 from 3.0 to 2.0.
  EXPECT_NEAR(times.front(), sampleTime(11) - sampleTime(10), 1e-5f);
  EXPECT_NEAR(times.back(), sampleTime(30) - sampleTime(10), 1e-5f);
  EXPECT_NEAR(area(), 1.0f, 1e-5f);
}

TEST_F(SystemResponseWindowTest, TheDcLineFollowsThePointerAndItsZoomCentresOnIt) {
  frame = openingFrame();
  whenTheWindowShows([&](platform::NativeWindow& w) {
    unsigned long t = 1000;
    const float x = sampleTime(25);
    // The press must be near enough to the line to pick it up and still inside the plot, hence a
    // value just above the edge.
    const float nearLine = 0.01f;  // the DC line at 0 lies on the frame's lower edge
    mouse(w, SimulatedMouse::Move, pixelOf(x, nearLine), t += 10);
    mouse(w, SimulatedMouse::Press, pixelOf(x, nearLine), t += 10);
    mouse(w, SimulatedMouse::Move, pixelOf(x, 0.3f), t += 10);
    mouse(w, SimulatedMouse::Move, pixelOf(x, 0.6f), t += 10);
    mouse(w, SimulatedMouse::Release, pixelOf(x, 0.6f), t += 10);
    return platform::simulateToolbarClick(w, kZoomDc) && platform::simulateToolbarClick(w, kOkCommand);
  });
  run();
  // Computed again because the run has zoomed frame, and the unzoomed height is needed for
  // comparison.
  const PlotFrame fitted = openingFrame();
  const float high = frame.YStart + frame.YStep * static_cast<float>(frame.YDivisions);
  // The line was dropped at 0.6. The margin of 0.01 on either side allows for positions being
  // rounded to whole pixels.
  EXPECT_LE(frame.YStart, 0.59f);
  EXPECT_GE(high, 0.61f);
  EXPECT_LT(high - frame.YStart, 0.5f * fitted.YStep * static_cast<float>(fitted.YDivisions)) << "zoomed in on the DC level";
  // The product is the axis length in inches, so the factor must change with the number of
  // divisions: 5 divisions need 1.2, 6 need 1.0.
  EXPECT_FLOAT_EQ(frame.YInchesPerUnit * static_cast<float>(frame.YDivisions), 6.0f) << "the axis keeps its length";
}

// The first case meets every condition and zooms; each later one breaks a single condition and
// must leave the frame as fitted. The press at 1.55 ms lies between samples 15 and 16, well away
// from the lines at 0.1 and 5.0.
TEST_F(SystemResponseWindowTest, AZoomBoxNeedsZoomOnTheButtonHeldOver300MsAwayFromTheLinesAndASizeOverFiftyUnits) {
  struct Case {
    const char* name;
    bool zoomOn;
    unsigned long held;  // ms from the press to the first move
    float pressTime;     // the time where the press is: 0.1 lies on the first line
    float endTime;
    bool zooms;
  };
  const Case cases[] = {
      {"zoom on, held 400 ms", true, 400, 1.55f, 3.55f, true},
      {"zoom off", false, 400, 1.55f, 3.55f, false},
      {"held 200 ms", true, 200, 1.55f, 3.55f, false},
      {"pressed on the first line", true, 400, 0.1f, 3.55f, false},
      {"a box of a few units", true, 400, 1.55f, 1.56f, false},
  };
  const PlotFrame fitted = openingFrame();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = original;
    frame = fitted;
    // The zoom switch is shared state that outlives a window, so each case sets it before opening
    // its own.
    stateCommon().LZOOM = c.zoomOn;
    whenTheWindowShows([&](platform::NativeWindow& w) {
      unsigned long t = 5000;
      mouse(w, SimulatedMouse::Move, pixelOf(c.pressTime, 0.8f), t);
      mouse(w, SimulatedMouse::Press, pixelOf(c.pressTime, 0.8f), t);
      // The hold is counted up to this first move: pressed at 5000, it comes at 5400 or 5200. In
      // the short case even the release, at 5260, is under 300 ms after the press, so no later
      // event can start a box.
      mouse(w, SimulatedMouse::Move, pixelOf(c.pressTime + 0.01f, 0.75f), t + c.held);
      // The box is as tall in all cases, from about 0.8 down to 0.35, so in the last case its
      // width alone makes it too small.
      mouse(w, SimulatedMouse::Move, pixelOf(c.endTime, 0.35f), t + c.held + 50);
      mouse(w, SimulatedMouse::Release, pixelOf(c.endTime, 0.35f), t + c.held + 60);
      return platform::simulateToolbarClick(w, kOkCommand);
    });
    run();
    const float xHigh = frame.XStart + frame.XStep * static_cast<float>(frame.XDivisions);
    if (c.zooms) {
      EXPECT_LE(frame.XStart, 1.55f);
      EXPECT_GE(xHigh, 3.55f);
      EXPECT_LT(xHigh - frame.XStart, 3.0f) << "zoomed to the box";
      EXPECT_LE(frame.YStart, 0.35f);
    } else {
      // Exact equality is meant: without a zoom, the frame must be the very one fitted at opening.
      EXPECT_EQ(frame.XStart, fitted.XStart);
      EXPECT_EQ(frame.XStep, fitted.XStep);
      EXPECT_EQ(frame.YStep, fitted.YStep);
    }
  }
}

// Runs lists of commands, each in a fresh window on the same response, and looks only at whether
// the time axis ended up different. Last Zoom must undo the pick zoom before it, so that case
// counts as unchanged.
TEST_F(SystemResponseWindowTest, PickZoomsUnzoomAndLastZoomAndTheCommandsThatDoNothingHere) {
  const PlotFrame fitted = openingFrame();
  struct Case {
    const char* name;
    std::vector<int> commands;
    bool changed;
  };
  const Case cases[] = {
      {"Zoom to First Pick", {kZoomFirst}, true},
      {"Zoom to Pick Range after Unzoom", {kUnzoom, kZoomRange}, false},  // the range 0.1..5 is the whole
      {"Last Zoom after a pick zoom", {kZoomFirst, kLastZoom}, false},
      {"Print, Grid, Properties and Help", {40022, 40153, 40152, 40060}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    data = original;
    frame = fitted;
    whenTheWindowShows([&](platform::NativeWindow& w) {
      for (const int command : c.commands) {
        // A command may be on the menu, the toolbar or both. The menu is tried first and the
        // toolbar only if that fails; an id found on neither fails the test rather than passing as
        // a command without effect.
        if (!platform::simulateMenuChoice(w, command) && !platform::simulateToolbarClick(w, command)) {
          ADD_FAILURE() << "no item " << command;
        }
      }
      return platform::simulateToolbarClick(w, kOkCommand);
    });
    run();
    const float span = frame.XStep * static_cast<float>(frame.XDivisions);
    if (c.changed) {
      EXPECT_LE(frame.XStart, sampleTime(1));
      // With the first pick still at sample 1, the zoomed axis must cover that time and span less
      // than a quarter of the fitted one.
      EXPECT_LT(span, 0.25f * fitted.XStep * static_cast<float>(fitted.XDivisions));
      EXPECT_FLOAT_EQ(frame.XInchesPerUnit * static_cast<float>(frame.XDivisions), 8.0f);
    } else {
      EXPECT_EQ(frame.XStart, fitted.XStart);
      EXPECT_EQ(span, fitted.XStep * static_cast<float>(fitted.XDivisions));
    }
    // Zooming and the other commands must leave the samples alone, so OK normalises as usual.
    EXPECT_NEAR(area(), 1.0f, 1e-5f);
  }
  // Pick zooms do nothing on a logarithmic axis.
  data = original;
  frame = fitted;
  frame.XLogarithmic = kTrue;
  PlotFrame logFitted = frame;
  // The expected decades and divisions come from fitting a copy that has the logarithmic flag set,
  // as the window does with frame when it opens.
  ScaleSystemResponse(original, logFitted);
  whenTheWindowShows([](platform::NativeWindow& w) {
    return platform::simulateMenuChoice(w, kZoomFirst) && platform::simulateToolbarClick(w, kOkCommand);
  });
  run();
  EXPECT_EQ(frame.XStep, 0.0f);
  EXPECT_EQ(frame.XDecadeOrMinor, logFitted.XDecadeOrMinor);
  EXPECT_EQ(frame.XDivisions, logFitted.XDivisions);
}

// Two runs share the zoom switch: the first turns it on from the toolbar, the second off from the
// menu. The first ends with Cancel, which empties the data but keeps both the switch and the
// frame.
TEST_F(SystemResponseWindowTest, ZoomTogglesItsCheckMarkAndProcessingGoesThroughTheMenus) {
  stateCommon().LZOOM = false;
  factor = 5;
  whenTheWindowShows([&](platform::NativeWindow& w) {
    const int n = stateCommon().SystemWindow;
    EXPECT_FALSE(checked(n, kZoom));
    return platform::simulateToolbarClick(w, kZoom) && platform::simulateMenuChoice(w, kFlip) &&
           platform::simulateMenuChoice(w, kDecimate) && platform::simulateMenuChoice(w, kCancelCommand);
  });
  run();
  EXPECT_TRUE(stateCommon().LZOOM);
  EXPECT_EQ(data.NumSystem, 0) << "cancelled";
  // Flipping turns the pulse's range from 0 .. 1 into -1 .. 0, so the refitted axis must reach
  // below -0.9 and end no higher than 0.
  EXPECT_LT(frame.YStart, -0.9f) << "the frame was fitted to the flipped response";
  EXPECT_LE(frame.YStart + frame.YStep * static_cast<float>(frame.YDivisions), 0.0f);

  // Decimate and the check mark, seen before OK ends the window.
  data = original;
  // The switch is still on from the first run, so choosing Zoom here turns it off.
  whenTheWindowShows([&](platform::NativeWindow& w) {
    return platform::simulateMenuChoice(w, kDecimate) && platform::simulateMenuChoice(w, kZoom);
  });
  whenTheWindowShows([&](platform::NativeWindow& w) {
    // Returning false makes the fixture run this step again later, so OK is not clicked until the
    // menu choice has taken effect.
    if (stateCommon().LZOOM) return false;  // not yet toggled
    EXPECT_FALSE(checked(stateCommon().SystemWindow, kZoom)) << "toggled off again";
    return platform::simulateToolbarClick(w, kOkCommand);
  });
  run();
  EXPECT_FALSE(stateCommon().LZOOM);
  // A factor of 5 leaves 50 / 5 = 10 samples, and the first has the time of old sample 5, 0.5 ms.
  ASSERT_EQ(data.NumSystem, 10);
  EXPECT_FLOAT_EQ(data.TSYSTEM(1), 0.5f);
  EXPECT_NEAR(area(), 1.0f, 1e-5f);
}

TEST_F(SystemResponseWindowTest, SaveAsWritesTheResponseOverTheOldFileOrTellsWhyNot) {
  // The save dialog makes the chosen file's folder, gone after the test, the working folder.
  const testing_support::ScopedWorkingFolder keep(std::filesystem::current_path().string());
  testing_support::TemporaryFolder folder;
  const std::filesystem::path target = folder.path() / "PULSE.SYS";
  {
    // The inner block closes this stream before the window writes to the same path.
    std::ofstream old(target);
    old << "old contents that are longer than the new ones would be if they were short\n";
  }
  // Its folder is never created, so opening the file must fail.
  const std::filesystem::path nowhere = folder.path() / "missing" / "PULSE.SYS";
  MessageBoxScript boxes;
  StandardDialogScript files;
  // The answers are used in the order given, one for each Save As: a good path, one that cannot be
  // opened, and a cancelled dialog.
  files.chooseFiles({target.string()});
  files.chooseFiles({nowhere.string()});
  files.cancelFileDialog();
  whenTheWindowShows([](platform::NativeWindow& w) {
    return platform::simulateMenuChoice(w, kSaveAs) && platform::simulateMenuChoice(w, kSaveAs) &&
           platform::simulateMenuChoice(w, kSaveAs) && platform::simulateToolbarClick(w, kCancelCommand);
  });
  run();
  // Read as binary so that the carriage returns reach the comparison unchanged.
  std::ifstream in(target, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Compared with original because Cancel has emptied data by now. The file holds the values as
  // they were, not normalised.
  EXPECT_EQ(text.str(), systemFileText(original.TSYSTEM.values(), original.SYSTEM.values(), original.NumSystem));
  // One line is two columns of 13 characters and the line end of 2, which makes 28.
  EXPECT_EQ(text.str().substr(0, 28), "  1.00000E-01  0.00000E+00\r\n");
  ASSERT_EQ(files.shown().size(), 3u);
  EXPECT_EQ(files.shown()[0].title, "ASCII System Response file");
  EXPECT_EQ(files.shown()[0].filter, "ASCII System Response file|*.SYS *.sys|");
  EXPECT_EQ(files.shown()[0].flags, 47) << "a save dialog that confirms overwriting";
  // Only the path that could not be opened brings up a message; the successful save and the
  // cancelled dialog are silent.
  ASSERT_EQ(boxes.shown().size(), 1u);
  EXPECT_EQ(boxes.shown()[0].text, "CANNOT OPEN FILE: " + nowhere.string());
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace orva
