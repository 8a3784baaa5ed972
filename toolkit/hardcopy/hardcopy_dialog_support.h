#pragma once
// What the hardcopy dialogs share: their units, the text of a field, the loop of a dialog shown
// semi-modeless, the save-file selection of a destination and the extension rules of work names.

#include "base/function_ref.h"
#include "toolkit/core/event_record.h"
#include "toolkit/dialog/field_numbers.h"

#include <string>
#include <string_view>

namespace orva {

// The field's text of the current dialog without its trailing blanks.
std::string dialogFieldText(int field);
// Whether the current dialog has the field.
bool dialogHasField(int field);
// The entry (from 1) chosen in a list or combo field; 0 when none.
int chosenMenuEntry(int field);
// 1 when the second button of the radio pair starting at the first is checked (landscape), else 0.
int chosenOrientation(int portraitButton);
// Whether the dialog could be loaded (the loader reported why not).
bool loadHardcopyDialog(int dialog);
// Makes the dialog current again when it is still loaded (0: none).
void reselectDialog(int dialog);
// A length field: the value in points shown in the units with "(F10.2)"; read back in points.
void putLengthField(int field, int points, int units);
// The lengths in the units a length field takes: those whose points a whole number holds, within
// whole numbers of the units.
NumberBounds lengthBounds(int units);
// The field read as a number; false, nothing told, when its text is not one number
// (toolkit/core/number_text_rule.h).
bool readNumberField(int field, double& value);

// Shows the loaded dialog semi-modeless with the focus on focusField and field-change and
// push-button messages on, and hands each of its events (the dialog current) to handle until it
// answers true. Afterwards both messages are as they were before, and the dialog is current and
// hidden.
void runHardcopyDialog(int dialog, int focusField, FunctionRef<bool(int, const EventRecord&)> handle);

// The save-file selection (flags 35) with the filter and title; the chosen name into the file
// field. filterIndex preselects a filter and receives the one chosen. True when a file was chosen.
bool browseForOutput(std::string_view filter, std::string_view title, int& filterIndex);

// Whether a work name's extension may be rewritten: not blank and no print command ("@").
bool extensionMayChange(std::string_view name);
// The lower-case last three letters of the name.
std::string lastThreeLetters(std::string_view name);

}  // namespace orva
