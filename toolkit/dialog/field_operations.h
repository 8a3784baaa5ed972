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
// The same for an operation, of the class when one is asked for: nullptr with the identifier
// variable flagged -1.
LoadedDialog* operationField(int& field, int& index, std::optional<platform::ControlClass> wanted = std::nullopt);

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

// Empties a field by its class (see WDialogClearField); -1 for a class it cannot empty.
void YYFieldClear(int& field);
// Options of a field (see WDialogFieldOptions): -1 for a field the option does not apply to.
void YYFieldSetOptions(int& field, int option, int on);
// Chooses item (from 0) of a field of list kind (field_queries.h); -1 when it cannot be chosen,
// except that -1 on a combo box clears its choice.
void YYListSelect(int kind, int& field, int item);
// Colour which (1 text, 2 background) of a field record: red 256 the system's (-1), red -1 leaves
// it, else r + 256 g + 65536 b, each channel taken modulo 256.
void YYFieldColours(FieldRecord& record, int which, int red, int green, int blue);
// Tab fields: selects the first enabled tab that shows pageId and shows its page (pageId becomes
// -1 when there is none); enables or disables (state 0) the tab that shows pageId (-1 none).
void YYTabSelect(int& field, int& pageId);
void YYTabEnable(int& field, int& pageId, int state);

// List boxes: the number of items; whether item (from 0) is selected; in a list of several
// choices, item selected (state 1) or not, only when that changes; items first to last likewise.
void YYListCount(int& field, int& count);
void YYListItemSelected(int& field, int item, int& selected);
void YYListSelectItem(int& field, int item, int state);
void YYListSelectRange(int& field, int first, int last, int state);

// Trackbars: the position, and with the selection-range style the selection (mode 0 [start, end],
// 2 none, other modes as it is); the position and the selection (start and end 0 for none); the
// range with a tick frequency when it is above 0; the line size and the page size (not above 0:
// the line size).
void YYTrackbarPosition(int& field, int position, int mode, int start, int end);
void YYTrackbarRead(int& field, int& position, int& start, int& end);
void YYTrackbarSetRange(int& field, int minimum, int maximum, int tickFrequency);
void YYTrackbarSteps(int& field, int lineSize, int pageSize);

}  // namespace orva
