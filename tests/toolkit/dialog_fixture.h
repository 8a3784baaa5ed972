#pragma once
// Shared set-up of the dialog tests: the test resources and a root window of 400 x 300 pixels,
// field changes and tab changes reported; every dialog is unloaded after each test with the
// windows.

#include "platform/qt/dialog_simulation.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"

namespace orva::testing_support {

// Dialogs of the test resources.
inline constexpr int kEveryControlDialog = 230;
inline constexpr int kTabDialog = 200;
inline constexpr int kResizableDialog = 210;
inline constexpr int kChildStyleDialog = 220;

class DialogTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot();
    clearEvents();
    WEventEnable(EvFieldChange, 1);
    WEventEnable(EvTabChange, 1);
  }

  static platform::NativeDialog& dialog(int id) { return *nativeDialog(id); }
  static LoadedDialog& loaded(int id) { return *loadedDialog(id); }
  // The position of a field of a loaded dialog.
  static int indexOf(int dialogId, int field) { return dialog(dialogId).fieldIndex(field); }
  // Loads a dialog and shows it modeless.
  static void showModeless(int id, int focusField = 0) {
    WDialogLoad(id);
    WDialogShow(-1, -1, focusField, kDialogModeless);
  }
};

}  // namespace orva::testing_support
