#pragma once
// The numeric fields' own handling (INTEGEREDIT ... DOUBLESPIN): they keep their number in the
// field record, write their text in canonical form when the user leaves them, and step by their
// spin arrows within their range. The rule that keeps bad numbers in their field is in
// numeric_check.h.

#include "platform/qt/native_dialog.h"
#include "toolkit/core/number_text_rule.h"
#include "toolkit/dialog/dialog_table.h"

namespace orva {

// The format of a real or double field without one of its own.
inline constexpr std::string_view kDefaultNumberFormat = "(G15.5E2)";

// The kind of number a numeric class holds.
NumberKind numberKindOf(platform::ControlClass kind);

// A just-made numeric field takes the number of its initial text (with the locale's decimal
// character in place of "." while numeric fields take it); the value is defined when the text is
// not empty.
void initialiseNumericField(LoadedDialog& dialog, int index);
// The field took the focus: it saves its text and value as the last valid ones when the numeric
// check asks for it, and forgets the user's changes so far.
void numericFieldEntered(LoadedDialog& dialog, int index);
// The field loses the focus (a FocusOut notice): it is checked and, unless the move is refused,
// its text is written in canonical form: an integer field always, a real or double field when
// the user changed it; a blank text gives the value 0 and stays. A text that is not one number the
// field holds (number_text_rule.h: "1,5", "1E39" in a real field, "2.5" in an integer field) is
// left as typed, changed by the user, and the value as it was.
void numericFieldLeft(LoadedDialog& dialog, int index, const platform::DialogNotice& notice);
// A spin field's arrow: delta +1 or -1 adds or subtracts the small step, +5 or -5 the large one;
// the value is held to the range in force, and an INTEGERSPIN value that was not held snaps to the
// spin base plus a multiple of the step. A text that is not one number the field holds is not
// stepped from: the arrow beeps and the text stays.
void stepSpinField(LoadedDialog& dialog, int index, int delta);
// The same step on a field record of a spin field of the class whose text is typed (modified: the
// user changed it since it was written, so the value is read from it); returns the new text.
std::string spinStep(FieldRecord& field, platform::ControlClass kind, std::string_view typed, bool modified, int delta);

}  // namespace orva
