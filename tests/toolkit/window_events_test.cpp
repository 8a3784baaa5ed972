// Window input turned into events: kinds, values, positions, keys, deferral and the poll.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/reporting_kept.h"

#include <functional>

namespace orva {
namespace {

using platform::SimulatedKey;
using platform::SimulatedMouse;
using testing_support::WindowTest;

// Feeds simulated mouse, key, wheel and close-box input, or posted window messages, to a window
// and checks the event records that come out. Input goes in through the native window, and the
// tests take it out again with nextEvent, which polls, or with WEventWait, which blocks. Which
// kinds are reported is switched by WEventEnable; releases and moves start switched off. Each test
// begins with an open root window of 100 x 80 pixels and an empty queue, so the expected positions
// and sizes follow from those two numbers.
class Events : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot(100, 80);
    // Drops whatever the opening of the root window left behind, so the first event a test sees is
    // one it caused.
    clearEvents();
  }
};

TEST_F(Events, ALeftPressGivesKindFourWithItsPositionsInUnitsAndPixels) {
  simulateMouse(native(0), SimulatedMouse::Press, 1, 50, 40, false, true);
  EventRecord event;
  // An assertion that ends the test on failure, since the fields below mean nothing if another
  // kind arrived.
  ASSERT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(event.Window, 0);
  EXPECT_EQ(event.Value1, 1);
  EXPECT_EQ(event.Value2, 1 | 4) << "Ctrl and the left button held";
  EXPECT_EQ(event.Origin, 0);
  EXPECT_EQ(event.Field, -1);
  // Relative units run from 0 to 9999 across the client area and name the pixel's centre: 50.5 *
  // 9999 / 100 = 5049.495 gives 5049, and 40.5 * 9999 / 80 = 5061.99 gives 5061.
  EXPECT_EQ(event.RelativeX, 5049);
  EXPECT_EQ(event.RelativeY, 5061);
  EXPECT_EQ(event.PixelX, 50);
  EXPECT_EQ(event.PixelY, 40);
  EXPECT_FLOAT_EQ(event.UserX, 50.5F / (100 - 0.01F)) << "pixel centre in the default user units 0..1";
  // Pixel rows count downwards and user units upwards, so row 40 of 80 becomes 80 - 1 - 40 = 39
  // before the half pixel is added.
  EXPECT_FLOAT_EQ(event.UserY, (80 - 1 - 40 + 0.5F) / (80 - 0.01F)) << "counted upwards";
  EXPECT_GE(event.Time, 0);
  // Ends the press, so that the simulated button is not left held; the release itself gives no
  // event because that kind is off.
  simulateMouse(native(0), SimulatedMouse::Release, 1, 50, 40);
}

TEST_F(Events, ReleasesAndMovesAreSilentUntilEnabled) {
  simulateMouse(native(0), SimulatedMouse::Press, 3, 10, 10);
  simulateMouse(native(0), SimulatedMouse::Move, 0, 11, 12);
  simulateMouse(native(0), SimulatedMouse::Release, 3, 11, 12);
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(event.Value1, 3);
  // The move and the release were simulated before this poll, so an empty queue here shows that
  // both were dropped and not merely late.
  EXPECT_EQ(nextEvent(event), EvNone);

  WEventEnable(EvMouseUp, 1);
  WEventEnable(EvMouseMove, 1);
  simulateMouse(native(0), SimulatedMouse::Move, 0, 20, 30);
  simulateMouse(native(0), SimulatedMouse::Release, 2, 20, 30);
  ASSERT_EQ(nextEvent(event), EvMouseMove);
  // A move belongs to no button, hence -1 where a press or a release gives the button number.
  EXPECT_EQ(event.Value1, -1);
  EXPECT_EQ(event.PixelX, 20);
  ASSERT_EQ(nextEvent(event), EvMouseUp);
  EXPECT_EQ(event.Value1, 2);
}

TEST_F(Events, TheWheelGivesButtonFourOrFiveAndADoubleClickASecondPress) {
  // Releases are switched on so that one sent after a wheel turn would show up between the presses
  // below.
  WEventEnable(EvMouseUp, 1);
  simulateWheel(native(0), 5, 5, 1);
  simulateWheel(native(0), 5, 5, -1);
  // No first press is simulated, so the event this gives must come from the double click itself.
  simulateMouse(native(0), SimulatedMouse::DoubleClick, 1, 5, 5);
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(event.Value1, 4);
  ASSERT_EQ(nextEvent(event), EvMouseDown) << "no release follows a wheel turn";
  EXPECT_EQ(event.Value1, 5);
  ASSERT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(event.Value1, 1);
  simulateMouse(native(0), SimulatedMouse::Release, 1, 5, 5);
}

TEST_F(Events, KeysGiveTheirCharactersOrKeyCodes) {
  struct Row {
    const char* name;
    SimulatedKey key;
    bool shift;
    bool ctrl;
    bool keypad;
    char character;
    int expected;  // 0: no event
  };
  // Modifiers can change the code or leave it alone: Shift+Up gives 262, the same code as Page Up,
  // while Ctrl+Tab stays 9 like plain Tab. The keypad digit gives 287 and not the character code
  // of '7', which is 55. A character is supplied just for the letter and digit rows.
  const Row rows[] = {
      {"Up", SimulatedKey::Up, false, false, false, 0, 258},
      {"Shift+Up", SimulatedKey::Up, true, false, false, 0, 262},
      {"Page Up", SimulatedKey::PageUp, false, false, false, 0, 262},
      {"Ctrl+Left", SimulatedKey::Left, false, true, false, 0, 269},
      {"Home", SimulatedKey::Home, false, false, false, 0, 270},
      {"Delete", SimulatedKey::Delete, false, false, false, 0, 273},
      {"Shift+Tab", SimulatedKey::Tab, true, false, false, 0, 274},
      {"Tab", SimulatedKey::Tab, false, false, false, 0, 9},
      {"Ctrl+Tab", SimulatedKey::Tab, false, true, false, 0, 9},
      {"keypad 7 with Num Lock", SimulatedKey::Digit, false, false, true, '7', 287},
      {"Enter", SimulatedKey::Return, false, false, false, 0, 13},
      {"keypad Enter", SimulatedKey::Enter, false, false, true, 0, 13},
      {"a", SimulatedKey::Letter, false, false, false, 'a', 97},
      {"Shift+F12", SimulatedKey::F12, true, false, false, 0, 332},
      {"Ctrl+F1", SimulatedKey::F1, false, true, false, 0, 341},
      {"Shift alone", SimulatedKey::Shift, true, false, false, 0, 0},
      {"Ctrl alone", SimulatedKey::Control, false, true, false, 0, 0},
  };
  for (const Row& row : rows) {
    simulateKey(native(0), row.key, row.shift, row.ctrl, row.keypad, row.character);
    EventRecord event;
    const int kind = nextEvent(event);
    if (row.expected == 0) {
      EXPECT_EQ(kind, EvNone) << row.name;
      // A modifier pressed alone leaves no record to inspect, so the value checks are skipped for
      // it.
      continue;
    }
    // Failing here ends the whole test, so the rows after it are not tried.
    ASSERT_EQ(kind, EvKey) << row.name;
    EXPECT_EQ(event.Value1, row.expected) << row.name;
    EXPECT_EQ(event.Value2, -1) << row.name;
  }
}

TEST_F(Events, TheCloseBoxGivesKindNineAndTheWindowStays) {
  simulateCloseBox(native(0));
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvClose);
  EXPECT_EQ(event.Window, 0);
  EXPECT_EQ(event.Value1, -1);
  // The close box is a request: the program receives the event and the window remains open, still
  // in state 1, until it is closed by a call.
  EXPECT_TRUE(windowIsOpen(0));
  EXPECT_EQ(WindowQuery(9), 1);
}

TEST_F(Events, APollOnAnEmptyQueueGivesMinusOneAndKeepsTheOtherWords) {
  EventRecord event;
  // Two marks in words that an empty poll must leave alone, unlike the ten words checked in the
  // loop, which it sets to -1.
  event.UserX = 7.0F;
  event.PixelWidth = 33;
  int kind = 0;
  WEventPoll(kind, event);
  EXPECT_EQ(kind, -1);
  for (const int word : {event.Window, event.Value1, event.Value2, event.Origin, event.Field, event.RelativeX,
                         event.RelativeY, event.Time, event.PixelX, event.PixelY}) {
    EXPECT_EQ(word, -1);
  }
  EXPECT_FLOAT_EQ(event.UserX, 7.0F);
  EXPECT_EQ(event.PixelWidth, 33);
}

TEST_F(Events, AWindowResizedBetweenWaitsGivesKindEightBeforeNewInput) {
  // The press is queued before the size changes, yet the resize must be delivered first, so that a
  // program handles the click with the new size already known.
  simulateMouse(native(0), SimulatedMouse::Press, 1, 1, 1);
  int width = 150;
  int height = 90;
  YYWindowPlace(kAbsent, kAbsent, width, height, -1);
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvResize);
  EXPECT_EQ(event.Value1, 150);
  EXPECT_EQ(event.Value2, 90);
  EXPECT_EQ(event.PixelWidth, 150);
  EXPECT_EQ(event.PixelHeight, 90);
  // The press is not lost by being overtaken; it follows as the second event.
  EXPECT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(WindowQuery(1), 150) << "the current size follows";
  simulateMouse(native(0), SimulatedMouse::Release, 1, 1, 1);
}

TEST_F(Events, AWindowShownAgainIsExposedOnceAsAWholeAndAResizeWinsOverTheExpose) {
  // State 3 hides the window and state 1 shows it again, which is what makes its content need
  // redrawing.
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 1);
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvExpose);
  EXPECT_EQ(event.PixelWidth, 100);
  EXPECT_EQ(event.PixelHeight, 80);
  EXPECT_EQ(event.RelativeX, 49);
  // The extent is the distance between the centres of the first and last columns: 9949 - 49 =
  // 9900, and not 9999.
  EXPECT_EQ(event.Value1, pixelsToRelative(99, 100) - pixelsToRelative(0, 100));
  EXPECT_EQ(nextEvent(event), EvNone);

  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  // Size and visibility change in one call, so both a resize and an expose are due.
  WindowChildSettings(120, 70, kAbsent, kAbsent, 1);
  ASSERT_EQ(nextEvent(event), EvResize);
  EXPECT_EQ(nextEvent(event), EvNone) << "the resize took the expose's place";
}

TEST_F(Events, TwoDeferredExposesGiveOneOfTheWholeClientArea) {
  // The two areas are apart and neither touches the origin. A merge into their bounding box would
  // start at (10, 20); the expected result starts at (0, 0) and covers 100 x 80.
  WEventPost(EvExpose, 0, packPosition(10, 20), packPosition(5, 6), 0);
  WEventPost(EvExpose, 0, packPosition(30, 40), packPosition(7, 8), 0);
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvExpose);
  EXPECT_EQ(event.PixelX, 0);
  EXPECT_EQ(event.PixelY, 0);
  EXPECT_EQ(event.PixelWidth, 100);
  EXPECT_EQ(event.PixelHeight, 80);
  EXPECT_EQ(nextEvent(event), EvNone);
}

TEST_F(Events, InOneWaitAResizeReplacesTheExposeBeforeItAndAnExposeAfterItIsDropped) {
  for (const bool exposeFirst : {true, false}) {
    // Both messages are posted from one function run in the event loop, so that the wait below
    // meets them together. The flag is captured by value and picks the order.
    platform::runInEventLoop([exposeFirst] {
      const auto expose = [] { WEventPost(EvExpose, 0, packPosition(5, 5), packPosition(10, 10), 0); };
      if (exposeFirst) expose();
      // The size equals the present one, so the resize event comes from the message and not from a
      // real change of the window.
      WEventPost(EvResize, 0, 0, packPosition(100, 80), 0);
      if (!exposeFirst) expose();
    });
    int kind = 0;
    EventRecord event;
    // This call blocks until an event is there, so a run in which both messages were swallowed
    // would hang here and not fail.
    WEventWait(kind, event);
    EXPECT_EQ(kind, EvResize) << (exposeFirst ? "expose first" : "resize first");
    EXPECT_EQ(nextEvent(event), EvNone) << (exposeFirst ? "expose first" : "resize first");
  }
}

TEST_F(Events, DeliveryFillsTheWordsItsKindListsAndKeepsTheOthers) {
  // Marks that a delivered event would not produce by chance; -7.25 is exact in binary, so
  // comparing the floats with != is reliable.
  constexpr float kKeptReal = -7.25F;
  constexpr int kKeptPixels = -77;
  struct Row {
    const char* name;
    std::function<void()> cause;
    int kind;
    bool userUnits;     // words 10 and 11
    bool exposeSize;    // words 8 and 9
    bool pixelSize;     // words 15 and 16
  };
  const Row rows[] = {
      {"key", [] { simulateKey(native(0), SimulatedKey::Letter, false, false, false, 'k'); }, EvKey, true, false,
       false},
      {"press", [] { simulateMouse(native(0), SimulatedMouse::Press, 1, 3, 4); }, EvMouseDown, true, false, false},
      {"close", [] { simulateCloseBox(native(0)); }, EvClose, false, false, false},
      {"menu", [] { WEventPost(EvMenu, 0, 40028, 0, 0); }, EvMenu, false, false, false},
      {"resize", [] { WEventPost(EvResize, 0, 0, packPosition(100, 80), 0); }, EvResize, false, false, true},
      {"expose", [] { WEventPost(EvExpose, 0, packPosition(1, 2), packPosition(3, 4), 0); }, EvExpose, true, true,
       true},
  };
  for (const Row& row : rows) {
    row.cause();
    // Each row gets a fresh record with the marks set again, since a delivery overwrites some of
    // them.
    EventRecord event;
    event.ExposeWidth = event.ExposeHeight = event.UserX = event.UserY = kKeptReal;
    event.PixelWidth = event.PixelHeight = kKeptPixels;
    ASSERT_EQ(nextEvent(event), row.kind) << row.name;
    // A pair counts as filled when both of its words differ from the mark.
    EXPECT_EQ(event.UserX != kKeptReal && event.UserY != kKeptReal, row.userUnits) << row.name;
    EXPECT_EQ(event.ExposeWidth != kKeptReal && event.ExposeHeight != kKeptReal, row.exposeSize) << row.name;
    EXPECT_EQ(event.PixelWidth != kKeptPixels && event.PixelHeight != kKeptPixels, row.pixelSize) << row.name;
    // Needed by the press row; for the others it is harmless, because releases are silent here and
    // leave nothing for the next row.
    simulateMouse(native(0), SimulatedMouse::Release, 1, 3, 4);
  }
}

TEST_F(Events, ANewWindowGivesNoEventForItsFirstDisplay) {
  int child = 0;
  WindowOpenChild(child, 295, 0, 0, 120, 90);
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone);
}

TEST_F(Events, EnablingAKindOutsideOneToSixteenChangesNothing) {
  // Starts at a value that is no valid setting, so a query that left it untouched would be
  // noticed.
  int flag = -5;
  WEventEnable(0, 1);
  WEventEnable(17, 1);
  YYEventEnableGet(17, flag);
  EXPECT_EQ(flag, 0);
  YYEventEnableGet(6, flag);
  EXPECT_EQ(flag, 0) << "moves stay off";
  // Kind 9, the close event, is on from the start and must still be on after the two refused
  // calls.
  YYEventEnableGet(9, flag);
  EXPECT_EQ(flag, 1);
}

// A routine that switches kinds for its own loop and is left early or at its end: the kinds it keeps
// are reported as before it, the others as it left them; a release is then silent again.
TEST_F(Events, ReportingKeptGivesTheKindsBackAsTheyWereOnEveryWayOut) {
  const auto flagOf = [](int kind) {
    int flag = -1;
    YYEventEnableGet(kind, flag);
    return flag;
  };
  const auto routine = [](bool leftEarly) {
    // The object must have a name: it lives to the end of the routine and gives the kinds back in
    // its destructor, on the early return as well. An unnamed one would be destroyed at the end of
    // this statement.
    const ReportingKept kept{EvMouseUp, EvFieldChange};
    WEventEnable(EvMouseUp, 1);
    WEventEnable(EvFieldChange, 0);
    if (leftEarly) return;
    WEventEnable(EvTimer, 0);
  };
  for (const bool leftEarly : {true, false}) {
    // The starting values are the opposite of what the routine sets, so a missing restore would
    // show in both kinds.
    WEventEnable(EvMouseUp, 0);
    WEventEnable(EvFieldChange, 1);
    routine(leftEarly);
    EXPECT_EQ(flagOf(EvMouseUp), 0) << leftEarly;
    EXPECT_EQ(flagOf(EvFieldChange), 1) << leftEarly;
  }
  // The early return comes before the timer is switched off, so this depends on the loop running
  // the full pass last.
  EXPECT_EQ(flagOf(EvTimer), 0) << "a kind not kept stays as the routine left it";
  // Switched on again by hand, as nothing kept this kind.
  WEventEnable(EvTimer, 1);
  simulateMouse(native(0), SimulatedMouse::Press, 1, 10, 10);
  simulateMouse(native(0), SimulatedMouse::Release, 1, 10, 10);
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(nextEvent(event), EvNone) << "the release is not reported";
}

TEST_F(Events, QueuedEventsComeOutAsTheyWereQueuedThroughTheBlockingWait) {
  EventRecord queued;
  // Window 5 is not open; the queue hands the record over without checking it against the windows.
  queued.Window = 5;
  queued.Value1 = 1355;
  queueEvent(EvButton, queued);
  int kind = 0;
  EventRecord event;
  // The event is already queued, so the blocking wait returns without any input.
  WEventWait(kind, event);
  EXPECT_EQ(kind, EvButton);
  EXPECT_EQ(event.Window, 5);
  EXPECT_EQ(event.Value1, 1355);
}

TEST_F(Events, InputOfAChildWindowCarriesItsNumber) {
  int child = 0;
  WindowOpenChild(child, 295, 0, 0, 120, 90);
  // The key is sent to the child's native window while the root is open too, so the number in the
  // record must come from the receiving window.
  simulateKey(native(child), SimulatedKey::Letter, false, false, false, 'q');
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvKey);
  EXPECT_EQ(event.Window, child);
  EXPECT_EQ(event.Value1, 'q');
}

}  // namespace
}  // namespace orva
