// Scripted input to modeless dialogs, played at the waits of the caller's own loop: grid cells
// edited and the current cell moved by keys, buttons, the close box, a window's mouse, and what the
// script gives once its steps are spent.

#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <vector>

namespace orva {
namespace {

using testing_support::GridTest;

constexpr int kWaitGridDialog = 300;  // grid 1006 (7 columns, 1000 rows), OK and Cancel
constexpr int kWaitFiveColumns = 301; // grid 1006 (5 columns), OK only
constexpr int kWaitGrid = 1006;

// One event a wait took: its kind, its window (a dialog's identifier for a dialog's event), its first
// value, and for a field change of the grid the cell it left (the one a person changed).
struct WaitedEvent {
  int kind = 0;
  int window = 0;
  int value = 0;
  int column = 0;
  int row = 0;
  bool operator==(const WaitedEvent&) const = default;
};

class DialogWaitScript : public GridTest {
 protected:
  // The loop of a modeless dialog: waits until a push button comes and returns what it took.
  static std::vector<WaitedEvent> loopUntilAButton() {
    std::vector<WaitedEvent> taken;
    for (int turn = 0; turn < 100; ++turn) {
      int kind = 0;
      EventRecord event;
      WEventWait(kind, event);
      WaitedEvent seen{kind, event.Window, event.Value1, 0, 0};
      if (kind == EvFieldChange && event.Value2 == kWaitGrid) WGridEventCell(event.PixelX, seen.column, seen.row);
      if (kind == EvMouseDown) seen.value = event.PixelX * 1000 + event.PixelY;
      taken.push_back(seen);
      if (kind == EvButton) break;
    }
    return taken;
  }
  static float realAt(int column, int row) {
    float value = 0.0f;
    WGridGetCellReal(kWaitGrid, column, row, value);
    return value;
  }
};

TEST_F(DialogWaitScript, CellsAreEditedAndTheCurrentCellMovedAsAPersonDoesBetweenWaits) {
  DialogScript script;
  script.whileShown(kWaitGridDialog).cell(kWaitGrid, 3, 4, "42.5").moveTo(kWaitGrid, 5, 2).cell(kWaitGrid, 2, 3, "7")
      .press(kDialogButtonOk);
  showModeless(kWaitGridDialog);
  const std::vector<WaitedEvent> taken = loopUntilAButton();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back(), (WaitedEvent{EvButton, kWaitGridDialog, kDialogButtonOk, 0, 0}));
  EXPECT_EQ(realAt(3, 4), 42.5f) << "the cell took the text when the current cell moved on";
  EXPECT_EQ(realAt(2, 3), 7.0f) << "and when the grid lost the focus to OK";
  EXPECT_EQ(WGridQuery(kWaitGrid, 4), 2);
  EXPECT_EQ(WGridQuery(kWaitGrid, 5), 3);
  bool reportedEdit = false;
  for (const WaitedEvent& event : taken) {
    if (event.kind == EvFieldChange && event.column == 3 && event.row == 4) reportedEdit = true;
  }
  EXPECT_TRUE(reportedEdit) << "the loop heard of the cell edited";
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, kWaitGridDialog);
  EXPECT_EQ(script.shown()[0].caption, "Seven Columns");
}

TEST_F(DialogWaitScript, SpentStepsEndWithCancelThenTheCloseBox) {
  {
    DialogScript script;
    script.whileShown(kWaitGridDialog).moveTo(kWaitGrid, 2, 2);
    showModeless(kWaitGridDialog);
    const std::vector<WaitedEvent> taken = loopUntilAButton();
    EXPECT_EQ(taken.back().value, kDialogButtonCancel) << "its Cancel button";
  }
  WDialogUnload();
  {
    DialogScript script;
    script.whileShown(kWaitFiveColumns).closeBox();
    showModeless(kWaitFiveColumns);
    std::vector<WaitedEvent> taken = loopUntilAButton();
    EXPECT_EQ(taken.back().value, kDialogButtonCancel) << "the close box step is the dialog's Cancel";
  }
}

TEST_F(DialogWaitScript, AWindowsMouseAndAnswersTakenInTheirDialogsOrder) {
  DialogScript script;
  script.whileShown(kWaitFiveColumns).mouse(0, platform::SimulatedMouse::Press, 1, 30, 40).press(kDialogButtonOk);
  script.whileShown(kWaitGridDialog).press(kDialogButtonOk);
  showModeless(kWaitFiveColumns);
  std::vector<WaitedEvent> taken = loopUntilAButton();
  ASSERT_GE(taken.size(), 2u);
  EXPECT_EQ(taken.front(), (WaitedEvent{EvMouseDown, 0, 30 * 1000 + 40, 0, 0})) << "at the window's pixel";
  EXPECT_EQ(taken.back(), (WaitedEvent{EvButton, kWaitFiveColumns, kDialogButtonOk, 0, 0}));
  WDialogHide();
  showModeless(kWaitGridDialog);
  taken = loopUntilAButton();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back(), (WaitedEvent{EvButton, kWaitGridDialog, kDialogButtonOk, 0, 0}))
      << "the second answer waited for its dialog";
  ASSERT_EQ(script.shown().size(), 2u);
  EXPECT_EQ(script.shown()[1].dialog, kWaitGridDialog);
}

TEST_F(DialogWaitScript, TwoShowsOfOneDialogTakeAnAnswerEachThoughNoWaitSawItHidden) {
  DialogScript script;
  script.whileShown(kWaitGridDialog).cell(kWaitGrid, 2, 2, "1").press(kDialogButtonOk);
  script.whileShown(kWaitGridDialog).cell(kWaitGrid, 2, 2, "2").press(kDialogButtonOk);
  showModeless(kWaitGridDialog);
  std::vector<WaitedEvent> taken = loopUntilAButton();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back(), (WaitedEvent{EvButton, kWaitGridDialog, kDialogButtonOk, 0, 0}));
  EXPECT_EQ(realAt(2, 2), 1.0f);
  WDialogHide();
  WDialogShow(-1, -1, 0, kDialogModeless);  // shown again before any wait
  taken = loopUntilAButton();
  ASSERT_FALSE(taken.empty());
  EXPECT_EQ(taken.back(), (WaitedEvent{EvButton, kWaitGridDialog, kDialogButtonOk, 0, 0}))
      << "the second show's own answer, not the Cancel of the first one's spent steps";
  EXPECT_EQ(realAt(2, 2), 2.0f);
  ASSERT_EQ(script.shown().size(), 2u);
  // A show of a dialog already shown is no new show: the answer goes on.
  const int show = loaded(kWaitGridDialog).record.showNumber;
  WDialogShow(-1, -1, 0, kDialogModeless);
  EXPECT_EQ(loaded(kWaitGridDialog).record.showNumber, show);
}

TEST_F(DialogWaitScript, AModalShowTakesGridStepsToo) {
  DialogScript script;
  script.next().cell(kWaitGrid, 3, 2, "12.25").press(kDialogButtonOk);
  WDialogLoad(kWaitGridDialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonOk);
  EXPECT_EQ(realAt(3, 2), 12.25f);
}

}  // namespace
}  // namespace orva
