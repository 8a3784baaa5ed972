// The array display window with the gates of the example sounding MET1: its scaling, window,
// drawing and closing steps, and the whole display run by its own loop until a real click on OK,
// a choice of Cancel or its close box ends it, printing on the way; commands of other windows are
// not its own.

#include "plots/windows/array_display.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/input_simulation.h"
#include "tests/plots/example_sounding.h"
#include "tests/plots/plot_trace.h"
#include "tests/plots/windows/window_fixture.h"
#include "tests/support/recording_device.h"
#include "tests/support/window_commands.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialog_table.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/window/events.h"
#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::findText;
using testing_support::ProgramWindowsTest;

using testing_support::kMenuCommand;
// The event number whose reporting the loop test sets before a display, with WEventEnable, and
// reads back after it, with YYEventEnableGet.
constexpr int kButtonUp = 5;
using testing_support::kOkCommand;
using testing_support::kCancelCommand;
constexpr int kPrint = 40022;

// Holds the gates of MET1 as two parallel vectors and a frame for the plot, the arguments that the
// whole display and its separate steps share. Because display() returns when the window has been
// ended, a test hands its clicks to whenTheWindowShows before calling it.
class ArrayDisplayTest : public ProgramWindowsTest {
 protected:
  void SetUp() override {
    ProgramWindowsTest::SetUp();
    met1 = testing_support::exampleSounding("MET1");
    // The record counts gates from 1 and the vectors from 0, so gate i lands at times[i - 1]. One
    // loop fills both vectors, which keeps them equally long, as count() assumes.
    for (int i = 1; i <= met1.NumPoints; ++i) {
      times.push_back(met1.TIME(i, 1));
      voltages.push_back(met1.VOLTS(i, 1));
    }
    frame.XOrigin = 1.5f;
    frame.YOrigin = 1.25f;
    // With one division on each axis, the inches per unit are the whole axis lengths, 6 and 5
    // inches. Scaling may choose other divisions but must keep the product: three decades along X
    // would make XInchesPerUnit 2.
    frame.XDivisions = 1;
    frame.XInchesPerUnit = 6.0f;
    frame.YDivisions = 1;
    frame.YInchesPerUnit = 5.0f;
    frame.AnnotateLeft = frame.AnnotateBottom = kTrue;
    // Pen and clip states are reached through references that outlive a test, so they are set back
    // to their defaults for each one.
    penPlotter() = PenPlotterState{};
    libraryClipWindow() = LibraryClipWindow{};
  }
  void TearDown() override {
    // The printing test changes the hardcopy words, so they are put back before the base fixture
    // takes down the windows.
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    ProgramWindowsTest::TearDown();
  }
  int count() const { return static_cast<int>(times.size()); }
  void display() { ArrayDisplay("MET1  ", times, voltages, count(), frame); }

  // Runs step in Qt's loop once the array display window is open with its toolbar (the display's
  // own loop waits then), and again until it reports done; a step never done closes the window.
  static void whenTheWindowShows(std::function<bool(platform::NativeWindow&)> step, int tries = 2000) {
    // The lambda copies step and tries because this function returns before the loop runs it. Each
    // failed attempt queues a new one with one try less, so 2000 tries allow 2001 attempts.
    platform::runInEventLoop([step, tries] {
      const int window = stateCommon().ArrayWindow;
      // The conditions go from cheap to dependent: the slot's native window is looked at after the
      // number is known to belong to an open window.
      const bool ready = window >= 1 && windowIsOpen(window) && windowSlot(window).native->hasToolbar(0);
      if (ready && step(*windowSlot(window).native)) return;
      if (tries > 0) {
        whenTheWindowShows(step, tries - 1);
      } else if (ready) {
        ADD_FAILURE() << "the step could not be done; the window is closed";
        // Closing the window lets the display's own loop end, so a step that cannot be done gives
        // a failed test instead of one that hangs.
        platform::simulateCloseBox(*windowSlot(window).native);
      }
    });
  }

  SoundingRecord met1;
  std::vector<float> times;
  std::vector<float> voltages;
  // ArrayDisplayScale writes its result here, and the opening, drawing and closing steps then take
  // the same scaled frame.
  PlotFrame frame;
};

TEST_F(ArrayDisplayTest, ItsStepsScaleOpenDrawAndCloseTheWindowOfMET1sGates) {
  ASSERT_GE(count(), 20);
  ArrayDisplayScale("MET1", times, voltages, count(), frame);
  // After scaling, this word holds the exponent of the first decade. An exponent of -5 with 3
  // divisions, for example, spans 1e-5 to 1e-2, and the first and last gate must lie within the
  // span; the check takes the times to be in rising order.
  const float firstDecade = static_cast<float>(frame.XDecadeOrMinor);
  EXPECT_TRUE(isTrue(frame.XLogarithmic));
  EXPECT_LE(std::pow(10.0f, firstDecade), times.front());
  EXPECT_GE(std::pow(10.0f, firstDecade + static_cast<float>(frame.XDivisions)), times.back());
  EXPECT_FLOAT_EQ(frame.XInchesPerUnit * static_cast<float>(frame.XDivisions), 6.0f) << "the axes keep their lengths";
  EXPECT_FLOAT_EQ(frame.YInchesPerUnit * static_cast<float>(frame.YDivisions), 5.0f);
  for (const float v : voltages) {
    EXPECT_GE(v, frame.YStart);
    EXPECT_LE(v, frame.YStart + frame.YStep * static_cast<float>(frame.YDivisions));
  }

  StateCommon& state = stateCommon();
  // Both words are out of range on purpose: the opening must raise the width from 150 to 200 and
  // turn state 0 into 1, and store both back.
  state.ArrayW = 150;
  state.ArrayState = 0;
  ArrayDisplayOpen("MET1  ", times, voltages, count(), frame);
  const int window = state.ArrayWindow;
  ASSERT_GE(window, 1);
  EXPECT_EQ(windowSlot(window).native->title(), "Array [MET1]");
  EXPECT_EQ(windowSlot(window).menuId, 30042);
  EXPECT_EQ(windowSlot(window).toolbarIds[0], 30113);
  EXPECT_EQ(windowSlot(window).native->statusEdges().size(), 5u);
  EXPECT_EQ(state.ArrayW, 200);
  EXPECT_EQ(state.ArrayState, 1);
  // The root window is made current first; otherwise the check after the second opening would pass
  // even if that opening chose nothing.
  WindowChoose(kRootWindow);
  ArrayDisplayOpen("MET1  ", times, voltages, count(), frame);
  EXPECT_EQ(state.ArrayWindow, window) << "open: only made current";
  EXPECT_EQ(windowTable().current, window);

  testing_support::RecordingDevices devices;
  PlotPen(1.0f, 0.0f, kPenInitialise);
  ArrayDisplayDraw("MET1  ", times, voltages, count(), frame);
  const std::vector<testing_support::TraceText> texts = testing_support::traceTexts(devices.screen);
  for (const char* text : {"MET1", "ReceivedVoltage(nV/m^2)", "Time(Sec)"}) EXPECT_NE(findText(texts, text), nullptr) << text;
  const testing_support::TraceText* voltage = findText(texts, "ReceivedVoltage(nV/m^2)");
  ASSERT_NE(voltage, nullptr);
  EXPECT_FLOAT_EQ(voltage->angle, 90.0f);
  EXPECT_LT(voltage->at.x, frame.XOrigin);
  // Joining n gates takes n - 1 lines. Lines are told apart by the pen, and the check is a lower
  // bound, so other lines drawn with LogPen do no harm.
  int curve = 0;
  for (const testing_support::TraceLine& line : testing_support::traceLines(devices.screen)) {
    curve += line.pen == settingsCommon().LogPen ? 1 : 0;
  }
  EXPECT_GE(curve, count() - 1) << "the curve through the gates";

  // The arguments are width, height, x, y and state, while the check below lists x, y, width and
  // height. The values differ from those at opening, so they can reach the state only if closing
  // reads them from the window.
  WindowChildSettings(333, 222, 40, 30, 1);
  ArrayDisplayClose("MET1  ", times, voltages, count(), frame);
  EXPECT_FALSE(windowIsOpen(window));
  EXPECT_EQ(state.ArrayWindow, -1);
  EXPECT_EQ(windowTable().current, kRootWindow);
  EXPECT_EQ((std::array<int, 5>{state.ArrayX, state.ArrayY, state.ArrayW, state.ArrayH, state.ArrayState}),
            (std::array<int, 5>{40, 30, 333, 222, 1}));
  EXPECT_EQ(lastToolkitError(), 0);
}

// Three ways of ending, each with button-ups off and on, give six runs of the whole display.
TEST_F(ArrayDisplayTest, TheDisplayRunsUntilOkCancelOrItsCloseBoxEndsItAndLeavesButtonUpsAsTheyWere) {
  struct Row {
    const char* name;
    std::function<bool(platform::NativeWindow&)> end;
  };
  const Row rows[] = {
      {"a click on OK", [](platform::NativeWindow& w) { return platform::simulateToolbarClick(w, kOkCommand); }},
      {"Cancel chosen", [](platform::NativeWindow& w) { return platform::simulateMenuChoice(w, kCancelCommand); }},
      {"the close box",
       [](platform::NativeWindow& w) {
         platform::simulateCloseBox(w);
         return true;
       }},
  };
  for (const Row& row : rows) {
    for (const int buttonUps : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << row.name << ", button-ups reported " << buttonUps);
      WEventEnable(kButtonUp, buttonUps);
      // A command of the root window is no command of the display.
      EventRecord fromRoot;
      // This event carries the same OK number as a real click and differs in its window, so a
      // display that looked at the command alone would take it for its own.
      fromRoot.Window = kRootWindow;
      fromRoot.Value1 = kOkCommand;
      queueEvent(kMenuCommand, fromRoot);
      // Capturing by reference works because display() runs the step within this same pass, while
      // row is still alive. If the ending returns false, the next attempt presses the mouse again
      // before it.
      whenTheWindowShows([&](platform::NativeWindow& w) {
        // The mouse switches button-ups on while it is held.
        platform::simulateMouse(w, platform::SimulatedMouse::Press, 1, 20, 20);
        return row.end(w);
      });
      display();
      EXPECT_EQ(stateCommon().ArrayWindow, -1);
      // Starting from -1, which matches neither setting, makes the check fail if the query leaves
      // the word unwritten.
      int reported = -1;
      YYEventEnableGet(kButtonUp, reported);
      EXPECT_EQ(reported, buttonUps);
    }
  }
  EXPECT_EQ(windowTable().current, kRootWindow);
}

TEST_F(ArrayDisplayTest, PrintDrawsThePlotIntoAHardcopyWithThePrinterGeometryAndRedrawsTheWindow) {
  SettingsCommon& settings = settingsCommon();
  // Four different values, so that a width, height or shift stored in the wrong word would show.
  settings.IPRWIDTH = 700;
  settings.IPRHEIGHT = 500;
  settings.IPRXSHIFT = 30;
  settings.IPRYSHIFT = 40;
  testing_support::RecordingDevices devices;
  // The selected driver's options dialog (here the DXF driver's, the recording driver in its
  // place) answered OK: its width and height go back as they came.
  const testing_support::InstalledHardcopyDriver dxf(kDxfDevice, devices.hardcopy);
  IGrDriverSelect(kOpStart, kDxfDevice);
  // The script must be in place before the display starts, since the dialog comes up and is
  // answered inside display().
  DialogScript options;
  options.whileShown(kDriverDialogBase + kDxfDevice).press(kDialogButtonOk);
  whenTheWindowShows([](platform::NativeWindow& w) { return platform::simulateMenuChoice(w, kPrint); });
  // OK once the options dialog has come and gone (its loop passes over the window's events).
  whenTheWindowShows(
      [&options](platform::NativeWindow& w) {
        // Both halves are needed: an unloaded dialog alone would also describe the time before it
        // came up, and a shown one alone would be true while it is still waiting for its answer.
        const bool answered = !options.shown().empty() && loadedDialog(kDriverDialogBase + kDxfDevice) == nullptr;
        return answered && platform::simulateToolbarClick(w, kOkCommand);
      },
      20000);
  display();
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(stateCommon().ArrayWindow, -1);
  EXPECT_EQ((std::array<int, 4>{settings.IPRWIDTH, settings.IPRHEIGHT, settings.IPRXSHIFT, settings.IPRYSHIFT}),
            (std::array<int, 4>{700, 500, 30, 40}))
      << "the geometry the options gave back is kept";
  EXPECT_GE(devices.hardcopy.withOpcode(kOpLine).size(), static_cast<std::size_t>(count() - 1))
      << "the plot went to the hardcopy";
  EXPECT_EQ(graphicsState().hardcopyOpen, 0) << "and the hardcopy is closed";
  EXPECT_GE(testing_support::traceTexts(devices.screen).size(), 2u) << "the window is drawn again";
}

}  // namespace
}  // namespace orva
