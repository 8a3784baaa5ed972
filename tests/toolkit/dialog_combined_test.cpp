// Dialogs combined with windows: the dialog fills the window's client area and follows its size,
// cannot be shown, hidden or unloaded by itself, reports its buttons like any modeless dialog, and
// goes with its window; templates that cannot be combined leave the window without one.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/session/window_open.h"

#include <functional>

namespace orva {
namespace {

using platform::DialogKey;
using testing_support::WindowTest;

// A template that meets the conditions for combining; those refused for their style are in the
// table of the third test.
constexpr int kCombinable = 240;

class CombinedDialogs : public WindowTest {};

TEST_F(CombinedDialogs, ACombinedDialogFillsItsWindowAndFollowsItsSize) {
  int child = 0;
  openRoot();
  // Naming the template when the window opens loads and shows the dialog as well, without
  // WDialogLoad or WDialogShow.
  WindowOpenChild(child, kDefaultWindowFlags, 10, 10, 300, 200, 0, {}, kCombinable);
  ASSERT_GT(child, 0);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(WDialogInfo(3), kCombinable) << "the combined dialog becomes current";
  EXPECT_EQ(WDialogInfo(10), 4) << "combined with a window";
  platform::NativeDialog& dialog = *nativeDialog(kCombinable);
  EXPECT_TRUE(dialog.isShown());
  EXPECT_EQ(dialog.x(), 0);
  EXPECT_EQ(dialog.clientWidth(), 300);
  EXPECT_EQ(dialog.clientHeight(), 200);
  int width = 360;
  int height = 240;
  // Only the window is given a new size here; the dialog has to take it over without a call of its
  // own.
  YYWindowPlace(kAbsent, kAbsent, width, height, -1);
  EXPECT_EQ(dialog.clientWidth(), 360);
  EXPECT_EQ(dialog.clientHeight(), 240);
  clearEvents();
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 3);
  WindowChildSettings(kAbsent, kAbsent, kAbsent, kAbsent, 1);
  EventRecord event;
  int kind = 0;
  // Resize events may come in any number and are passed over. The loop ends at the first event of
  // another kind, which must be EvNone.
  while ((kind = nextEvent(event)) == EvResize) {
  }
  EXPECT_EQ(kind, EvNone) << "the dialog covers the client area: no expose";
}

TEST_F(CombinedDialogs, ItCannotBeShownHiddenOrUnloadedByItselfAndGoesWithItsWindow) {
  int child = 0;
  openRoot();
  WindowOpenChild(child, kDefaultWindowFlags, 10, 10, 300, 200, 0, {}, kCombinable);
  // These calls name no dialog and act on the current one, which has been the combined dialog
  // since the window opened.
  for (const auto& call : std::initializer_list<std::function<void()>>{[] { WDialogShow(); }, [] { WDialogHide(); },
                                                                      [] { WDialogUnload(); }}) {
    clearError();
    call();
    EXPECT_EQ(lastError(), 1047);
  }
  EXPECT_TRUE(nativeDialog(kCombinable)->isShown());
  clearEvents();
  // The event has to carry the dialog's identifier in Window, not that of the window the dialog
  // fills.
  platform::simulateFieldPress(*nativeDialog(kCombinable), nativeDialog(kCombinable)->fieldIndex(2402));
  EventRecord event;
  ASSERT_EQ(nextEvent(event), EvButton);
  EXPECT_EQ(event.Window, kCombinable);
  EXPECT_EQ(event.Value1, 2402);
  clearError();
  int inside = 0;
  WindowOpenChild(inside, kDefaultWindowFlags | kWindowInsideParent, 0, 0, 5000, 5000, 0, {}, 0, {}, child);
  EXPECT_EQ(inside, -1);
  EXPECT_EQ(lastError(), 1046) << "no window inside a window combined with a dialog";
  // Closing the window is what ends a dialog that WDialogUnload refuses to unload. Afterwards no
  // dialog is current.
  WindowCloseChild(child);
  EXPECT_EQ(nativeDialog(kCombinable), nullptr);
  EXPECT_EQ(WDialogInfo(3), 0);
}

TEST_F(CombinedDialogs, TemplatesThatCannotBeCombinedLeaveTheWindowWithoutADialog) {
  struct Row {
    const char* name;
    int dialog;
    int code;
  };
  const Row rows[] = {
      {"no such template", 4711, 1007},
      {"a top-level dialog with caption", testing_support::kEveryControlDialog, 1045},
      {"a child dialog that is no control", testing_support::kChildStyleDialog, 1045},
  };
  // A refused dialog does not stop the window from opening, so a caller learns of it only from the
  // error. The window is shut down inside the loop so that each row opens a new one.
  for (const Row& row : rows) {
    clearError();
    WindowOpen(kDefaultWindowFlags, 10, 10, 200, 100, 0, {}, row.dialog);
    EXPECT_TRUE(windowIsOpen(0)) << row.name;
    EXPECT_EQ(lastError(), row.code) << row.name;
    EXPECT_EQ(nativeDialog(row.dialog), nullptr) << row.name;
    WindowShutdown();
  }
}

TEST_F(CombinedDialogs, AWindowOpenedHiddenKeepsItsDialogHiddenAndTheRootWindowTakesOneToo) {
  // The dialog takes its visibility from the window, but it is fitted to the window's width even
  // while hidden.
  WindowOpen(kDefaultWindowFlags | kWindowHidden, 10, 10, 200, 100, 0, {}, kCombinable);
  ASSERT_NE(nativeDialog(kCombinable), nullptr);
  EXPECT_FALSE(nativeDialog(kCombinable)->isShown());
  EXPECT_EQ(nativeDialog(kCombinable)->clientWidth(), 200);
}

}  // namespace
}  // namespace orva
