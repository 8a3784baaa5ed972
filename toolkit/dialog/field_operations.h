#pragma once
// The operations beneath the field routines (dialog_fields.h), on the fields of the current
// dialog. Each takes the field identifier variable first and overwrites it on failure: -1 for no
// current dialog, no such field or a class the operation does not handle, -2 as the operation
// says.

#include "platform/qt/native_dialog.h"
#include "toolkit/dialog/dialog_table.h"

#include <optional>
#include <string_view>

namespace orva {

// The current dialog (nullptr without one) and the position of its field with the identifier
// (-1 none).
LoadedDialog* currentDialogField(int field, int& index);
// The same for a public routine: nullptr after reporting 1005 or 1006 under its name.
LoadedDialog* routineField(int field, int& index, std::string_view routine);

// The text becomes the field's text (-1 when the field cannot take it); the value its value,
// except that a value of exactly 0 is replaced by the number the text spells when it is one; the
// value is defined unless the text is blank; a non-empty format becomes the field's format (an
// empty one clears it). The field's change is not reported and holds no change of the user's.
void YYFieldPutString(int& field, std::string_view text, double value, std::string_view format);
// The field's number (see WDialogGetReal); -2 for a blank field.
void YYFieldGetNumber(int& field, double& value);
// The shared step of WDialogPutReal and WDialogPutInteger, reported under routine: 1005 without a
// current dialog, 1006 without the field, 1009 for a value outside its range (nothing stored).
void YYFieldPutNumber(int field, std::string_view text, double value, std::string_view format, std::string_view routine);

// The range of any field with a record; -2 from the check when a range is in force and the value
// lies outside it.
void YYFieldRangeSet(int& field, double minimum, double maximum);
void YYFieldRangeCheck(int& field, double value);
// Spin steps: INTEGERSPIN (a large step of 0 is the small step) with its base, REALSPIN from
// single precision, DOUBLESPIN.
void YYFieldSpinStepsInteger(int& field, int smallStep, int largeStep, int base);
void YYFieldSpinStepsReal(int& field, float smallStep, float largeStep);
void YYFieldSpinStepsDouble(int& field, double smallStep, double largeStep);

// The positions of the first and last button of the radio group holding the button: the
// fields of its class around it, from the one with WS_GROUP to the last before the next one
// with it (or a field of another class).
void YYRadioGroupBounds(int& field, int& first, int& last);
// Applies a state (0 disabled, 1 enabled, 2 read-only, 3 hidden): see WDialogFieldState.
void YYFieldSetState(int& field, int state);
// 1 when the field (with a spin field's arrows) lies wholly inside the rectangle of its dialog's
// client pixels, 2 when partly, 0 when not at all.
int YYFieldPlacement(const LoadedDialog& dialog, int index, const platform::PixelRect& rect);
// Records the field as the one to focus in its dialog and in the dialogs that hold it as a tab
// page, up to a top-level dialog or one combined with a window.
void YYFocusChainSet(LoadedDialog& dialog, int field);

// A child dialog that takes the focus gives it to the field its focus chain recorded (in the
// dialog or one of its tab pages); nothing when none is recorded.
void focusChildField(LoadedDialog& dialog);

}  // namespace orva
