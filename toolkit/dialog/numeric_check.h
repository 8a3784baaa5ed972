#pragma once
// The invalid-number rule of the numeric fields (INTEGEREDIT ... DOUBLESPIN): the focus may not
// leave a field whose number is out of its range, or malformed, for another place in its window;
// it comes back with a beep and the whole text selected. A push button other than OK, reached
// with the mouse, and a tab field may take the focus from such a field: the field is then
// "refused", and the button's command restores the text and value the field had when it was
// entered (OK beeps and returns the focus instead), and a tab change is undone. A command that
// reads the restored field's number reads what was typed, and refuses it by the rule of number
// fields (field_numbers.h). The push buttons
// check the field that has the focus before their command, malformed numbers included.

#include "platform/qt/native_dialog.h"
#include "toolkit/dialog/dialog_table.h"

#include <string>

namespace orva {

// A field of a loaded dialog: the dialog's identifier (0 none) and the field's position.
struct FieldRef {
  int dialog = 0;
  int index = -1;
};

// The process's one numeric-check state.
struct NumericCheckState {
  FieldRef refused;           // let go to a push button other than OK with a bad number
  FieldRef refusedByTab;      // the same for a tab field
  std::string lastValidText;  // of the numeric field entered last while saveNext was set
  double lastValidValue = 0.0;
  bool saveNext = true;       // the next numeric field entered saves its text and value
  bool guard = false;         // set while the toolkit moves the focus itself: no check (nor while a
                              // grid lays out its cell area)
  // The field a push button other than OK restored, the text it held and the text it was given:
  // while it still shows that text, the button's command reads what was typed, not the restored
  // number (field_numbers.h). Forgotten at the next push button and when its dialog goes.
  FieldRef restored;
  std::string restoredText;
  std::string restoredTo;
};
NumericCheckState& numericCheckState();

// Set while a grid's cell area is being laid out or a divider drag ends: the numeric fields'
// checks do not complain meanwhile.
bool& gridLayoutInProgress();

// Sets the layout-in-progress flag while it lives.
class GridLayoutScope {
 public:
  GridLayoutScope() : previous_(gridLayoutInProgress()) { gridLayoutInProgress() = true; }
  ~GridLayoutScope() { gridLayoutInProgress() = previous_; }
  GridLayoutScope(const GridLayoutScope&) = delete;
  GridLayoutScope& operator=(const GridLayoutScope&) = delete;

 private:
  bool previous_;
};

// What receives the focus: a field of a loaded dialog (index -1: the dialog itself), or a place
// outside the field's window (dialog nullptr), which is never checked.
struct FocusPeer {
  LoadedDialog* dialog = nullptr;
  int index = -1;
};

bool isNumericField(const LoadedDialog& dialog, int index);

// Whether a numeric field's text breaks its rule: an empty text once a value was given while a
// range is in force, a number outside the range, or a malformed number (when leaving, or strictly).
bool numberBreaksRule(const FieldRecord& field, std::string_view text, bool leaving, int strict);

// Sounds the input beep while it is on (YYBeepSet, WInputBeepSet); YYBeepRelay is the grid's way to it.
void YYBeep();
void YYBeepRelay();

// Whether the focus may not move from the numeric field (dialog, index) to peer: non-zero refuses,
// after the focus has been given back. strict also refuses a malformed number when peer is the
// field itself (the self-check of the push buttons).
int YYNumericCheck(LoadedDialog& dialog, int index, const FocusPeer& peer, int strict);
// Gives the focus back to the field with its whole text selected; beeps unless peer is the field.
void YYNumericRefocus(const FocusPeer& peer, LoadedDialog& dialog, int index);

// Before a push button's command: checks the field that has the focus in the dialog's window;
// false when the command must not go on (OK with a refused field, whose focus comes back after a
// message naming the field and what it holds: field_numbers.h).
// Any other button restores a refused field's last valid text and value and goes on; the text it
// held is kept as the restored field's (NumericCheckState::restored).
bool numericCheckBeforeCommand(LoadedDialog& dialog, int button);
// Whether a tab change of the dialog's tab field (position tabIndex) is refused because of a bad
// number; then the refused field has the focus back and the caller undoes the change.
bool numericCheckRefusesTabChange(LoadedDialog& dialog, int tabIndex);
// A push button that took the focus from a refused field lost it again, or was released outside
// itself without a command: the refused field takes the focus back.
void refocusRefusedField(const FocusPeer& peer);

// Forgets the refused and restored fields of a dialog that goes.
void forgetNumericFieldsOf(int dialogId);

}  // namespace orva
