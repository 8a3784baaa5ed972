#pragma once
// Filling and reading the fields of the current dialog by their identifiers: texts, integers and
// reals, check boxes, radio groups, field states, the focus and the caption. Every routine but
// WInputBeepSet reports 1005 without a current dialog and 1006 for a field the dialog does not
// have (or whose class the routine does not handle), under its own name, and then leaves the
// field and its output argument as they were unless it says otherwise.

#include <optional>
#include <span>
#include <string_view>

namespace orva {

// The text without its trailing blanks becomes the field's text; the field's value becomes the
// number the text spells (0 for a text that is none), its format is cleared, and the value is
// defined unless the text is blank.
void WDialogPutString(int field, std::string_view text);
// The field's text, cut to the length of text and blank-padded; blanks when the field is missing.
void WDialogGetString(int field, std::span<char> text);
// The number of characters of the field's text.
void WDialogGetStringLength(int field, int& length);

// Numbers: the value written as the field's text (reals with the format given, else a real or
// double field's own format, else "(G15.5E2)"; the format given becomes the field's format, an
// integer clears it) and kept exactly as the field's value. A value outside the field's range is
// refused with 1009 and nothing is stored.
void WDialogPutInteger(int field, int value);
void WDialogPutReal(int field, float value, std::string_view format = {});
// The field's number: its value while the user has not changed a numeric field since it was put
// or left, else the number its text spells (0 for a text that is none); integers truncated toward
// zero, reals in single precision. A blank field gives -999 (-999.0) and 1010.
void WDialogGetInteger(int field, int& value);
void WDialogGetReal(int field, float& value);
// The field's range: both bounds absent switch it off; only minValue gives the maximum 2147483647,
// only maxValue the minimum -2147483647.
void WDialogRangeInteger(int field, std::optional<int> minValue = std::nullopt, std::optional<int> maxValue = std::nullopt);

// Check boxes and radio buttons: 0 clear, 1 checked, 2 indeterminate.
void WDialogPutCheckBox(int field, int state);
void WDialogGetCheckBox(int field, int& state);
// Checks a radio button and clears every other button of its group (the fields of the button's
// class from the one with WS_GROUP up to the next with it).
void WDialogPutRadioButton(int field);
// The position (from 1) of the first checked button in the group of the radio button; -999 and
// 1010 when none is checked.
void WDialogGetRadioButton(int field, int& position);

// 0 disabled, 1 enabled, 2 read-only (edit and numeric fields; any other field is disabled), 3
// hidden. A field that had the focus and cannot keep it gives it to the dialog.
void WDialogFieldState(int field, int state);
// Gives the field the focus (nothing while the dialog is hidden): the caret before character
// caretPos of an edit field or combo box when given, else its whole text selected.
void WDialogSetField(int field, std::optional<int> caretPos = std::nullopt);
// The current dialog's caption (for a tab page: the text of every tab that shows it) when title
// is given; its icon when iconId is given (0 the default icon "icon1"; 1015 when it cannot be
// loaded).
void WDialogTitle(std::optional<std::string_view> title = std::nullopt, std::optional<int> iconId = std::nullopt);

// "ON" and "OFF" (any case) switch the beep of refused input in numeric fields on and off; any
// other text sounds it once (while it is on).
void WInputBeepSet(std::string_view text);

}  // namespace orva
