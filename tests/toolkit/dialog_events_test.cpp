// What a person does in a modeless dialog, as the program's event loop receives it: push buttons,
// Escape, the close box and F1 (kind 3), field changes and focus moves (kind 10), tab changes
// (kind 11), and the mouse, exposes and resizes of graphics fields.

#include "tests/toolkit/dialog_fixture.h"

#include <functional>
#include <string>

namespace orva {
namespace {

using platform::DialogKey;
using platform::SimulatedMouse;
using testing_support::DialogTest;
using testing_support::kEveryControlDialog;
using testing_support::kResizableDialog;
using testing_support::kTabDialog;

// Acts on a shown modeless dialog with simulated keys, presses and mouse actions, then reads the
// program's queue through nextEvent and checks kinds and words. SetUp shows the dialog with the
// focus in field 101 and clears the events this causes, so a test starts with an empty queue and a
// known previous field. The simulation calls take a field's index, which at() finds from its
// identifier. Tests that use another dialog show it and clear the queue again before they act.
class DialogEvents : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    showModeless(kEveryControlDialog, 101);
    clearEvents();
  }
  static platform::NativeDialog& everyControl() { return dialog(kEveryControlDialog); }
  static int at(int field) { return indexOf(kEveryControlDialog, field); }
};

TEST_F(DialogEvents, ButtonsEscapeTheCloseBoxAndF1ArePushButtonEvents) {
  struct Row {
    std::string name;
    std::function<void()> act;
    int button;
    int previous;  // value 2: the field current before the button
  };
  // The rows run in turn on the same dialog, and value 2 stays 101 in each, so a button event does
  // not make the button the previous field of the next row.
  const Row rows[] = {
      {"a pressed button", [] { platform::simulateFieldPress(everyControl(), at(kDialogButtonOk)); }, 1, 101},
      {"Escape", [] { platform::simulateDialogKey(everyControl(), DialogKey::Escape); }, 2, 101},
      {"the close box", [] { platform::simulateDialogCloseBox(everyControl()); }, 2, 101},
      {"F1", [] { platform::simulateDialogKey(everyControl(), DialogKey::F1); }, 9, 101},
      {"Enter in an edit field presses the default button",
       [] { platform::simulateDialogKey(everyControl(), DialogKey::Enter); }, 1, 101},
  };
  for (const Row& row : rows) {
    row.act();
    EventRecord event;
    ASSERT_EQ(nextEvent(event), EvButton) << row.name;
    EXPECT_EQ(event.Window, kEveryControlDialog) << row.name;
    EXPECT_EQ(event.Value1, row.button) << row.name;
    EXPECT_EQ(event.Value2, row.previous) << row.name;
    // An event left here would be read as the next row's result, so the queue must be empty again.
    EXPECT_EQ(nextEvent(event), EvNone) << row.name;
    EXPECT_TRUE(everyControl().isShown()) << row.name << ": a modeless dialog stays";
  }
}

TEST_F(DialogEvents, TabbingToTheNextFieldGivesOneFieldChangeAndFocusingItAgainNone) {
  platform::simulateFieldFocus(everyControl(), at(101));
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone) << "101 had the focus from the show";
  platform::simulateDialogKey(everyControl(), DialogKey::Tab);
  ASSERT_EQ(nextEvent(event), EvFieldChange);
  EXPECT_EQ(event.Window, kEveryControlDialog);
  EXPECT_EQ(event.Value1, 101);
  EXPECT_EQ(event.Value2, 102);
  EXPECT_EQ(nextEvent(event), EvNone);
  // The Tab above has already moved the focus to 102, so this repeats the current field and must
  // not report a change from 102 to 102.
  platform::simulateFieldFocus(everyControl(), at(102));
  EXPECT_EQ(nextEvent(event), EvNone);
}

TEST_F(DialogEvents, TypingIsReportedOnlyWhileTheFieldReportsChanges) {
  platform::simulateFieldTyping(everyControl(), at(101), "abc");
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone);
  // The flag is set straight in the loaded record, whose fields stand in the same order as the
  // native controls. Field 101 keeps the focus throughout, so the event that follows comes from
  // the typing and not from a focus move.
  loaded(kEveryControlDialog).fields[static_cast<std::size_t>(at(101))].reportChanges = 1;
  platform::simulateFieldTyping(everyControl(), at(101), "d");
  ASSERT_EQ(nextEvent(event), EvFieldChange);
  EXPECT_EQ(event.Value2, 101);
}

TEST_F(DialogEvents, ClicksChoicesAndTrackbarMovesAreFieldChanges) {
  struct Row {
    std::string name;
    std::function<void()> act;
    int field;
  };
  const Row rows[] = {
      {"check box", [] { platform::simulateFieldPress(everyControl(), at(103)); }, 103},
      {"radio button", [] { platform::simulateFieldPress(everyControl(), at(105)); }, 105},
      {"list", [] { platform::simulateFieldChoice(everyControl(), at(109), 2); }, 109},
      {"combo box", [] { platform::simulateFieldChoice(everyControl(), at(110), 1); }, 110},
      {"trackbar", [] { platform::simulateTrackbarMove(everyControl(), at(113), 30); }, 113},
  };
  for (const Row& row : rows) {
    row.act();
    EventRecord event;
    // Changes that end in another field are skipped. The loop below also stops at EvNone, so a
    // missing event fails the assertion instead of reading forever.
    int kind = nextEvent(event);
    while (kind == EvFieldChange && event.Value2 != row.field) kind = nextEvent(event);  // a focus move first
    ASSERT_EQ(kind, EvFieldChange) << row.name;
    EXPECT_EQ(event.Value2, row.field) << row.name;
    EXPECT_EQ(nextEvent(event), EvNone) << row.name;
  }
  // These states are read after the five actions, so a later row that disturbed an earlier choice
  // would show here.
  EXPECT_EQ(everyControl().check(at(105)), 1);
  EXPECT_EQ(everyControl().check(at(104)), 0) << "a radio button clears the others of its group";
  EXPECT_EQ(everyControl().selection(at(109)), 2);
  EXPECT_EQ(everyControl().position(at(113)), 30);
}

TEST_F(DialogEvents, ADoubleClickInAListPressesTheDefaultButtonUnlessItsFlagSaysNo) {
  platform::simulateListDoubleClick(everyControl(), at(109), 0);
  EventRecord event;
  // Choosing in the list can post field changes ahead of the button, so they are read away first.
  int kind = nextEvent(event);
  while (kind == EvFieldChange) kind = nextEvent(event);
  ASSERT_EQ(kind, EvButton);
  EXPECT_EQ(event.Value1, kDialogButtonOk);

  showModeless(kResizableDialog);
  clearEvents();
  platform::simulateListDoubleClick(dialog(kResizableDialog), indexOf(kResizableDialog, 2101), 0);
  // The empty body drains field changes and leaves the first other kind in kind; EvNone then
  // proves that no button event was among them.
  while ((kind = nextEvent(event)) == EvFieldChange) {
  }
  EXPECT_EQ(kind, EvNone) << "[Flags] 2101 1";
}

TEST_F(DialogEvents, SelectingAnotherTabPageGivesTheOldAndTheNewPage) {
  showModeless(kTabDialog);
  clearEvents();
  platform::NativeDialog& tabs = dialog(kTabDialog);
  EXPECT_TRUE(dialog(202).isShown()) << "the page selected by the extras";
  EXPECT_FALSE(dialog(201).isShown());
  // The choice is made by item position, but the event carries page identifiers: item 0 is page
  // 201, so the values are 202 for the old page and 201 for the new one.
  platform::simulateFieldChoice(tabs, indexOf(kTabDialog, 1089), 0);
  EventRecord event;
  int kind = nextEvent(event);
  while (kind == EvFieldChange) kind = nextEvent(event);
  ASSERT_EQ(kind, EvTabChange);
  EXPECT_EQ(event.Window, kTabDialog);
  EXPECT_EQ(event.Value1, 202);
  EXPECT_EQ(event.Value2, 201);
  EXPECT_TRUE(dialog(201).isShown());
  EXPECT_FALSE(dialog(202).isShown());
}

TEST_F(DialogEvents, AGraphicsFieldReportsItsMouseAndExposesOnlyWhileItIsADrawingTarget) {
  const int field = at(118);
  platform::simulateDialogMouse(everyControl(), field, SimulatedMouse::Press, 1, 5, 6);
  EventRecord event;
  EXPECT_EQ(nextEvent(event), EvNone);
  // With the flag as loaded the press above gave nothing; setting it makes the same kind of press
  // an event. Button 3 replaces button 1 so that the value read below belongs to this press.
  loaded(kEveryControlDialog).fields[static_cast<std::size_t>(field)].graphics = 1;
  platform::simulateDialogMouse(everyControl(), field, SimulatedMouse::Press, 3, 5, 6);
  ASSERT_EQ(nextEvent(event), EvMouseDown);
  EXPECT_EQ(event.Window, kEveryControlDialog);
  EXPECT_EQ(event.Origin, 1);
  EXPECT_EQ(event.Field, 118);
  EXPECT_EQ(event.Value1, 3);
  EXPECT_EQ(event.PixelX, 5);
  EXPECT_EQ(event.RelativeY, 6) << "a field's positions stay pixels";
  // The press has been taken from the queue by now, so the next event can come only from hiding
  // and showing.
  WDialogHide();
  WDialogShow();
  ASSERT_EQ(nextEvent(event), EvExpose) << "shown again: drawn again";
  EXPECT_EQ(event.Field, 118);
  // A null canvas ends the test here, before the lines below would use it.
  ASSERT_NE(everyControl().fieldCanvas(field), nullptr);
  everyControl().fieldCanvas(field)->fillRect(0, 0, 3, 3, 0x0000FF);
  EXPECT_EQ(everyControl().fieldCanvas(field)->pixel(2, 2), 0x0000FF);
}

}  // namespace
}  // namespace orva
