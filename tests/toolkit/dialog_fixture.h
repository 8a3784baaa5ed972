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

// The dialog of the field routines' tests and its fields.
namespace fields_dialog {
inline constexpr int kFieldsDialog = 250;
inline constexpr int kEdit = 2501;
inline constexpr int kRealEdit = 2502;      // range 0 to 10
inline constexpr int kRealSpin = 2503;      // "2.5" at load
inline constexpr int kIntegerEdit = 2504;   // " 42 " at load
inline constexpr int kIntegerSpin = 2505;   // "7" at load, range 0 to 20
inline constexpr int kDoubleEdit = 2506;    // format (F8.3)
inline constexpr int kFirstRadio = 2511;    // a group of three
inline constexpr int kThirdRadio = 2513;
inline constexpr int kCheck = 2514;
inline constexpr int kPushButton = 2515;
inline constexpr int kMultiLine = 2516;
inline constexpr int kFarAway = 2517;       // beyond the client area
inline constexpr int kCombo = 2518;         // drop-down with an edit field
}  // namespace fields_dialog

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
