// The invalid-number rule of the numeric fields (see numeric_check.h).

#include "toolkit/dialog/numeric_check.h"

#include "base/fixed_text.h"
#include "platform/qt/window_styles.h"
#include "toolkit/core/quiet_number_text.h"
#include "toolkit/core/startup.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/dialog/field_numbers.h"
#include "toolkit/dialog/numeric_fields.h"

#include <algorithm>
#include <cctype>

namespace orva {

namespace {

using platform::ControlClass;

// A missing dialog or a negative index (the dialog itself) gives nullptr, so the tests below can
// take any peer without first asking whether it is a field.
const platform::ControlTemplate* fieldSpec(const FocusPeer& peer) {
  if (peer.dialog == nullptr || peer.index < 0) return nullptr;
  return &peer.dialog->native->fieldTemplate(peer.index);
}

// Only the type bits of the style are compared, so its other bits do not matter, and a default
// push button counts like a plain one. OK is left out because it may not take the focus from a bad
// number.
bool isPushButtonOtherThanOk(const FocusPeer& peer) {
  const platform::ControlTemplate* spec = fieldSpec(peer);
  if (spec == nullptr || spec->controlClass != ControlClass::Button || spec->id == kDialogButtonOk) return false;
  const unsigned int type = spec->style & platform::kButtonTypeMask;
  return type == platform::kBsPushButton || type == platform::kBsDefPushButton;
}

bool isTabField(const FocusPeer& peer) {
  const platform::ControlTemplate* spec = fieldSpec(peer);
  return spec != nullptr && spec->controlClass == ControlClass::Tab;
}

bool isField(const FocusPeer& peer, const LoadedDialog& dialog, int index) {
  return peer.dialog == &dialog && peer.index == index;
}

FieldRef refOf(const LoadedDialog& dialog, int index) { return {dialog.record.dialogId, index}; }

bool holdsInvalidNumber(const LoadedDialog& dialog, int index, bool leaving, int strict) {
  return numberBreaksRule(dialog.fields.at(static_cast<std::size_t>(index)), dialog.native->fieldText(index), leaving, strict);
}

void giveFocusBack(LoadedDialog& dialog, int index) {
  dialog.native->focusField(index);
  dialog.native->selectAllText(index);
}

// The refused field to act on, forgetting both kinds; nullptr when there is none.
LoadedDialog* takeRefused(NumericCheckState& state, int& index) {
  // A refusal for a push button goes before one for a tab field. Both are cleared whichever is
  // used, so a refusal is acted on once. The index is written even when the dialog is no longer
  // loaded, so the caller tests the pointer first.
  const FieldRef field = state.refused.dialog != 0 ? state.refused : state.refusedByTab;
  state.refused = state.refusedByTab = FieldRef{};
  index = field.index;
  return loadedDialog(field.dialog);
}

// OK refused for a field: the user is told why, naming the field and what it holds.
void tellRefusedNumber(const LoadedDialog& dialog, int index) {
  double value = 0.0;
  NumberReading reading;
  reading.kind = numberKindOf(dialog.native->fieldTemplate(index).controlClass);
  if (const std::optional<NumberRefusal> refusal = fieldNumberRefusal(dialog, index, reading, value)) {
    tellNumberRefusal(*refusal);
  }
}

}  // namespace

bool numberBreaksRule(const FieldRecord& field, std::string_view text, bool leaving, int strict) {
  // A minimum above the maximum means that no range is in force: with 1 and 0 every well-formed
  // number passes. Both limits belong to the range.
  const bool ranged = field.minimum <= field.maximum;
  // A blank text is judged without being read as 0: in a range of 0 to 10 it still breaks the rule
  // once the field has had a value.
  if (trimmedText(text).empty()) return field.defined != 0 && ranged;
  double value = 0.0;
  int parsed = 0;
  YYTextToDoubleChecked(value, parsed, text);
  // Decided before the range test, since a text that did not parse has no value to compare. With
  // strict 0 and the focus staying in the field, a half-typed number is let through.
  if (parsed == 0) return leaving || strict != 0;
  return ranged && (value < field.minimum || value > field.maximum);
}

NumericCheckState& numericCheckState() {
  static NumericCheckState state;
  return state;
}

// Handed out by reference so that GridLayoutScope can save the earlier setting and put it back,
// which lets scopes nest.
bool& gridLayoutInProgress() {
  static bool flag = false;
  return flag;
}

bool isNumericField(const LoadedDialog& dialog, int index) {
  return index >= 0 && platform::isNumericClass(dialog.native->fieldTemplate(index).controlClass);
}

void YYBeep() {
  if (toolkitState().beepOnInvalidInput != 0) platform::soundInputBeep();
}

void YYBeepRelay() { YYBeep(); }

void WInputBeepSet(std::string_view text) {
  // Cut or padded to three characters before comparing: "on" becomes "ON " and switches the beep
  // on, "offline" becomes "OFF", and "one" becomes "ONE", which matches neither and sounds the
  // beep.
  std::string word(text.substr(0, 3));
  word.resize(3, ' ');
  // The unsigned char parameter matters: toupper is undefined for the negative values a plain char
  // can have.
  std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (word == "ON ") {
    YYBeepSet(1);
  } else if (word == "OFF") {
    YYBeepSet(0);
  } else {
    YYBeep();
  }
}

int YYNumericCheck(LoadedDialog& dialog, int index, const FocusPeer& peer, int strict) {
  NumericCheckState& state = numericCheckState();
  // These cases return before the state is touched, so refusals recorded earlier stay as they
  // were.
  if (state.guard || gridLayoutInProgress() || !isNumericField(dialog, index) || peer.dialog == nullptr) return 0;
  const bool leaving = !isField(peer, dialog, index);
  // A check of the field against itself clears only the tab refusal. One recorded for a push
  // button survives it, so that the button's command can still take it up.
  state.refusedByTab = FieldRef{};
  if (leaving) {
    state.refused = FieldRef{};
    // numericFieldLeft sets tabFlag just before this check, so a push button reached with the Tab
    // key gets no such leave and the focus goes back to the field.
    if (dialog.fields.at(static_cast<std::size_t>(index)).tabFlag == 0 && isPushButtonOtherThanOk(peer)) {
      state.refused = refOf(dialog, index);
    }
    if (isTabField(peer)) state.refusedByTab = refOf(dialog, index);
  }
  // The refusals above were noted before the number was judged; a good number drops them again. It
  // also sets saveNext, which stays false while a bad number holds the focus, so coming back to
  // that field does not overwrite the last valid text.
  if (!holdsInvalidNumber(dialog, index, leaving, strict)) {
    if (leaving) {
      state.refused = state.refusedByTab = FieldRef{};
      state.saveNext = true;
    }
    return 0;
  }
  if (state.refused.dialog != 0) return 0;  // the push button's command restores the field
  // A check that runs in answer to this focus move returns 0 at once instead of refusing the move
  // again.
  state.guard = true;
  YYNumericRefocus(peer, dialog, index);
  state.guard = false;
  return 1;
}

void YYNumericRefocus(const FocusPeer& peer, LoadedDialog& dialog, int index) {
  if (!isField(peer, dialog, index)) YYBeep();
  giveFocusBack(dialog, index);
}

bool numericCheckBeforeCommand(LoadedDialog& dialog, int button) {
  NumericCheckState& state = numericCheckState();
  state.restored = FieldRef{};
  state.restoredText.clear();
  int tag = 0;
  int index = -1;
  // The focus may be in a field of another loaded dialog, such as a tab page, so the dialog is
  // looked up by the tag and not taken to be the one passed in.
  if (dialog.native->focusInWindow(tag, index)) {
    LoadedDialog* focused = loadedDialog(tag);
    if (focused != nullptr && isNumericField(*focused, index) &&
        YYNumericCheck(*focused, index, FocusPeer{focused, index}, 1) != 0) {
      // The self-check reports a bad number but does not record it, so the refusal is noted here
      // for the steps below.
      state.refused = refOf(*focused, index);
    }
  }
  if (state.refused.dialog == 0) return true;
  // Copied and cleared first, so the refusal is used up whichever way the function ends, even when
  // its dialog is gone.
  const FieldRef field = state.refused;
  state.refused = FieldRef{};
  LoadedDialog* refused = loadedDialog(field.dialog);
  if (refused == nullptr) return true;
  if (button == kDialogButtonOk) {
    YYBeep();
    tellRefusedNumber(*refused, field.index);
    giveFocusBack(*refused, field.index);
    return false;
  }
  state.restored = field;
  // The typed text is read before the next step overwrites it. For a field of range 1 to 10
  // entered with "5" and then given "50", restoredText becomes "50", while restoredTo and the
  // field's text become "5".
  state.restoredText = refused->native->fieldText(field.index);
  state.restoredTo = state.lastValidText;
  refused->native->setFieldText(field.index, state.lastValidText);
  refused->fields.at(static_cast<std::size_t>(field.index)).value = state.lastValidValue;
  state.saveNext = true;
  return true;
}

bool numericCheckRefusesTabChange(LoadedDialog& dialog, int tabIndex) {
  NumericCheckState& state = numericCheckState();
  int tag = 0;
  int index = -1;
  // With the focus already on the tab field, the number was checked when its field was left and a
  // refusal is waiting in the state. Otherwise the focused field is checked now, as if it were
  // being left for the tab field.
  const bool onTabField = dialog.native->focusInWindow(tag, index) && tag == dialog.record.dialogId && index == tabIndex;
  if (!onTabField) {
    LoadedDialog* focused = loadedDialog(tag);
    if (focused != nullptr && isNumericField(*focused, index) &&
        YYNumericCheck(*focused, index, FocusPeer{&dialog, tabIndex}, 0) != 0) {
      state.refusedByTab = refOf(*focused, index);
    }
  }
  if (state.refused.dialog == 0 && state.refusedByTab.dialog == 0) return false;
  YYBeep();
  int refusedIndex = -1;
  // When the refused dialog is no longer loaded there is no field to focus, but the tab change is
  // still refused.
  if (LoadedDialog* refused = takeRefused(state, refusedIndex)) giveFocusBack(*refused, refusedIndex);
  return true;
}

void refocusRefusedField(const FocusPeer& peer) {
  NumericCheckState& state = numericCheckState();
  LoadedDialog* refused = loadedDialog(state.refused.dialog);
  // Nothing to do when the focus is going to the refused field anyway. The refusal is not cleared
  // here; the next check of a field being left starts by clearing it.
  if (refused == nullptr || isField(peer, *refused, state.refused.index)) return;
  state.guard = true;
  YYNumericRefocus(peer, *refused, state.refused.index);
  state.guard = false;
}

// A FieldRef holds only the dialog's identifier, so one left behind would point into a later
// dialog loaded under the same identifier. The three are compared one by one because they can name
// different dialogs.
void forgetNumericFieldsOf(int dialogId) {
  NumericCheckState& state = numericCheckState();
  if (state.refused.dialog == dialogId) state.refused = FieldRef{};
  if (state.refusedByTab.dialog == dialogId) state.refusedByTab = FieldRef{};
  if (state.restored.dialog == dialogId) state.restored = FieldRef{};
}

}  // namespace orva
