// The dialog manager: the dialog table, placement, show modes and their refusals, modal shows
// answered by script or cancelled unattended, and unloading with tab pages.

#include "platform/qt/gui_application.h"
#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/dialog/dialog_script.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace orva {
namespace {

using platform::DialogKey;
using testing_support::DialogTest;
using testing_support::kChildStyleDialog;
using testing_support::kEveryControlDialog;
using testing_support::kTabDialog;

// Drives the dialog table through the WDialog calls and checks the outcome in WDialogInfo, the
// reported error, the table and the native windows. Showing, hiding, filling and unloading act on
// the current dialog, which a load or WDialogSelect sets, so the order of calls decides which
// dialog is meant. Where an earlier step may have left an error code, clearError comes before the
// step under check. Modal shows take their answers from a DialogScript prepared before the show.
class DialogManager : public DialogTest {};

TEST_F(DialogManager, LoadingTheSameIdentifierTwiceKeepsOneWindowAndMakesItCurrent) {
  WDialogLoad(kEveryControlDialog);
  platform::NativeDialog* first = nativeDialog(kEveryControlDialog);
  // Loading another dialog in between makes 230 lose its place as the current one, so the check of
  // WDialogInfo(3) proves that the repeated load gives it back.
  WDialogLoad(kTabDialog);
  WDialogLoad(kEveryControlDialog);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(WDialogInfo(3), kEveryControlDialog);
  EXPECT_EQ(nativeDialog(kEveryControlDialog), first);
  // The sum is 3 + 4; a second copy of 230 with its pages would make it 10.
  EXPECT_EQ(dialogTable().slots.size(), 7u) << "230 with its two pages, 200 with its three";
}

TEST_F(DialogManager, TheHundredAndFirstDialogIsRefusedAndTheHundredStayUsable) {
  // The second argument gives each copy its own identifier, 1000 to 1099, so one template fills
  // the table; the same identifier again would add no slot.
  for (int k = 0; k < kMostDialogs; ++k) WDialogLoad(kChildStyleDialog, 1000 + k);
  EXPECT_EQ(lastError(), 0);
  WDialogLoad(kChildStyleDialog, 2000);
  EXPECT_EQ(lastError(), 1087);
  EXPECT_EQ(dialogTable().slots.size(), static_cast<std::size_t>(kMostDialogs));
  EXPECT_EQ(WDialogInfo(3), 1000 + kMostDialogs - 1) << "the current dialog stays";
  clearError();
  for (int k = 0; k < kMostDialogs; ++k) {
    WDialogSelect(1000 + k);
    WDialogPutString(2201, "usable");
  }
  EXPECT_EQ(lastError(), 0);
  // Slots count from 1: identifier 1050 was loaded at k = 50, as the 51st dialog.
  EXPECT_EQ(YYDialogSlot(1050), 51);
}

TEST_F(DialogManager, BadLoadsAndSelectionsReportAndChangeNothing) {
  // A dialog loaded beforehand gives every row something to lose: the table must keep this one
  // slot and this current dialog after each refused call.
  WDialogLoad(kChildStyleDialog);
  struct Row {
    const char* name;
    std::function<void()> call;
    int code;
  };
  const Row rows[] = {
      {"no such template", [] { WDialogLoad(4711); }, 1007},
      {"a window number above 50", [] { WDialogLoad(kEveryControlDialog, -1, 51); }, 1003},
      {"a window number below -1", [] { WDialogLoad(kEveryControlDialog, -1, -2); }, 1003},
      {"a window that is not open", [] { WDialogLoad(kEveryControlDialog, -1, 7); }, 1003},
      {"selecting a dialog that is not loaded", [] { WDialogSelect(4711); }, 1008},
  };
  for (const Row& row : rows) {
    clearError();
    row.call();
    EXPECT_EQ(lastError(), row.code) << row.name;
    EXPECT_EQ(dialogTable().slots.size(), 1u) << row.name << ": nothing half-made";
    EXPECT_EQ(WDialogInfo(3), kChildStyleDialog) << row.name;
  }
}

TEST_F(DialogManager, TopLevelDialogsAreCentredOnTheScreenOrPlacedInScreenPixels) {
  WDialogLoad(kEveryControlDialog);
  platform::NativeDialog& shown = dialog(kEveryControlDialog);
  WDialogShow(-1, -1);
  const platform::ScreenInfo screen = platform::primaryScreen();
  // The whole frame is centred, not the client area, and the division drops a half pixel: a frame
  // 301 wide on a screen 1920 wide would stand at 809.
  EXPECT_EQ(shown.x(), (screen.width - shown.frameWidth()) / 2);
  EXPECT_EQ(shown.y(), (screen.height - shown.frameHeight()) / 2);
  EXPECT_EQ(WDialogInfo(6), shown.x());
  EXPECT_EQ(WDialogInfo(8), shown.frameWidth());
  EXPECT_EQ(WDialogInfo(10), 1) << "top-level";
  // Hidden first so that the next call is a new show with its own position, not a call on a dialog
  // already shown.
  WDialogHide();
  WDialogShow(100, 20);
  EXPECT_EQ(shown.x(), 100);
  EXPECT_EQ(WDialogInfo(7), 20);
}

TEST_F(DialogManager, ADialogInsideAWindowIsPlacedInRelativeUnitsOfItsClientArea) {
  WDialogLoad(kChildStyleDialog);
  platform::NativeDialog& child = dialog(kChildStyleDialog);
  WDialogShow(-1, -1);
  // 400 and 300 are the client size of the root window, and the position counts from that window
  // rather than from the screen.
  EXPECT_EQ(child.x(), (400 - child.frameWidth()) / 2);
  EXPECT_EQ(child.y(), (300 - child.frameHeight()) / 2);
  EXPECT_EQ(WDialogInfo(10), 2) << "inside a window";
  WDialogHide();
  WDialogShow(5000, 0);
  EXPECT_EQ(child.x(), relativeToPixels(5000, 400));
  // The expected value is worked out from the pixel position, not written as 5000, because
  // rounding to whole pixels need not give 5000 back.
  EXPECT_EQ(WDialogInfo(6), pixelsToRelative(child.x(), 400));
}

TEST_F(DialogManager, ModesThatCannotBeUsedAsAskedAreReportedAndTheDialogStillShows) {
  struct Row {
    const char* name;
    int dialog;
    int mode;
    bool semiModelessUp;
    int expectedMode;
  };
  // The row order matters: the second row puts up a semi-modeless dialog that stays up until the
  // end of the test, and under it the first row would not expect a modeless result.
  const Row rows[] = {
      {"modal inside a window", kChildStyleDialog, kDialogModal, false, kDialogModeless},
      {"modeless while a semi-modeless dialog is up", kEveryControlDialog, kDialogModeless, true,
       kDialogSemiModeless},
  };
  for (const Row& row : rows) {
    if (row.semiModelessUp) {
      WDialogLoad(kTabDialog);
      WDialogShow(-1, -1, 0, kDialogSemiModeless);
      EXPECT_FALSE(native(0).isEnabled()) << "a semi-modeless dialog disables the windows";
    }
    clearError();
    WDialogLoad(row.dialog);
    WDialogShow(-1, -1, 0, row.mode);
    EXPECT_EQ(lastError(), 1014) << row.name;
    EXPECT_TRUE(dialog(row.dialog).isShown()) << row.name;
    EXPECT_EQ(loaded(row.dialog).record.displayMode, row.expectedMode) << row.name;
  }
  // Both dialogs are semi-modeless by now, the first because its modeless show was changed, so
  // both must be hidden before the windows are enabled.
  WDialogSelect(kEveryControlDialog);
  WDialogHide();
  WDialogSelect(kTabDialog);
  WDialogHide();
  EXPECT_TRUE(native(0).isEnabled()) << "hiding the last semi-modeless dialog enables them again";
}

TEST_F(DialogManager, ShowingAShownDialogBringsItToTheFrontAndKeepsItsMode) {
  showModeless(kEveryControlDialog);
  clearError();
  WDialogShow(-1, -1, 0, kDialogSemiModeless);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(loaded(kEveryControlDialog).record.displayMode, kDialogModeless);
  EXPECT_EQ(dialogTable().semiModelessCount, 0);
}

TEST_F(DialogManager, TabPagesCannotBeHiddenOrUnloadedOnTheirOwnAndHideWithoutADialogDoesNothing) {
  WDialogLoad(kTabDialog);
  // A page has its own slot and identifier, here 201 of dialog 200, so it can be selected although
  // it cannot be hidden or unloaded by itself.
  WDialogSelect(201);
  WDialogHide();
  EXPECT_EQ(lastError(), 1069);
  clearError();
  WDialogUnload();
  EXPECT_EQ(lastError(), 1069);
  EXPECT_NE(loadedDialog(201), nullptr);
  WDialogSelect(kTabDialog);
  WDialogUnload();
  clearError();
  WDialogHide();
  EXPECT_EQ(lastError(), 0) << "no current dialog: nothing, no report";
  WDialogUnload();
  EXPECT_EQ(lastError(), 1005);
}

TEST_F(DialogManager, UnloadingATabDialogDestroysItsPagesUnlessTheyAreKept) {
  for (const int keep : {0, 1}) {
    WDialogLoad(kTabDialog);
    ASSERT_EQ(dialogTable().slots.size(), 4u);
    WDialogUnload(keep);
    EXPECT_EQ(dialogTable().slots.size(), keep == 0 ? 0u : 3u) << "keep " << keep;
    EXPECT_EQ(WDialogInfo(3), 0);
    // Each round asserts 4 slots, the dialog and its three pages, so pages kept by a round must
    // not reach the next one.
    releaseDialogsOfWindow(0);
  }
}

TEST_F(DialogManager, AScriptedModalShowReturnsTheButtonTheFocusAndTheFieldsAndPostsNothing) {
  DialogScript script;
  // The answer is queued before the show, because a modal show returns only once the dialog has
  // ended.
  script.next().type(101, "Line 4").focus(102).press(kDialogButtonCancel);
  WDialogLoad(kEveryControlDialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel);
  EXPECT_EQ(WDialogInfo(2), 102);
  EXPECT_EQ(WDialogInfo(5), kEveryControlDialog);
  EXPECT_FALSE(dialog(kEveryControlDialog).isShown());
  std::array<char, 8> typed{};
  WDialogGetString(101, typed);
  // The text is padded with blanks to the size of the buffer and has no closing null, so the view
  // takes its length from the array. The dialog is hidden but still loaded, which is why its field
  // can be read.
  EXPECT_EQ(std::string_view(typed.data(), typed.size()), "Line 4  ");
  // The fixture has enabled field changes, so the typing would have been able to post one.
  EXPECT_EQ(waitingEventCount(), 0) << "a modal dialog reports only how it ended";
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(script.shown()[0].dialog, kEveryControlDialog);
}

TEST_F(DialogManager, AModalShowWithNobodyToAnswerIsCancelledAndAScriptThatEndsNothingCancelsToo) {
  WDialogLoad(kEveryControlDialog);
  WDialogShow(-1, -1, 102, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel) << "no script, no display";
  EXPECT_EQ(WDialogInfo(2), 102);
  DialogScript script;
  script.next().type(101, "left running");
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonCancel) << "the steps left the dialog running";
  // The earlier answer is used up, so this one serves the next show. The focus starts on field
  // 101, not on a button, which leaves Enter to the default button.
  script.next().key(DialogKey::Enter);
  WDialogShow(-1, -1, 101, kDialogModal);
  EXPECT_EQ(WDialogInfo(1), kDialogButtonOk) << "Enter presses the default button";
}

TEST_F(DialogManager, AModalShowThatCannotHappenNeverAnswersWithAnEarlierButton) {
  DialogScript script;
  script.next().press(kDialogButtonOk);
  WDialogLoad(kEveryControlDialog);
  WDialogShow(-1, -1, 0, kDialogModal);
  // Unless OK was really recorded here, the 0 expected at the end would not show that an old
  // answer is cleared.
  ASSERT_EQ(WDialogInfo(1), kDialogButtonOk);
  // With its only dialog unloaded there is no current dialog, so the next show fails with 1005 and
  // must reset both the button and the dialog number.
  WDialogUnload();
  WDialogShow(-1, -1, 0, kDialogModal);
  EXPECT_EQ(lastError(), 1005);
  EXPECT_EQ(WDialogInfo(1), 0);
  EXPECT_EQ(WDialogInfo(5), 0);
}

}  // namespace
}  // namespace orva
