#pragma once
// Input put to a dialog as a person gives it, for scripts and tests: it travels through Qt's own
// handlers of the dialog's widgets, so the dialog notices it as it would a person's. Fields are
// given by their position in the template. Header without Qt.

#include "platform/qt/input_simulation.h"
#include "platform/qt/native_dialog.h"
#include "platform/qt/widget_picture.h"

#include <string_view>

namespace orva::platform {

// Paste is Ctrl+V: what the clipboard holds pasted where the caret is (a selection replaced).
enum class DialogKey { Escape, Enter, F1, Tab, BackTab, Up, Down, Backspace, Paste };

// A key pressed in the field that has the focus (the dialog itself when none has).
void simulateDialogKey(NativeDialog& dialog, DialogKey key);
// The field takes the focus, as by a click into it.
void simulateFieldFocus(NativeDialog& dialog, int index);
// A button is pressed without taking the focus (as its mnemonic presses it); a check box or radio
// button changes its check as by a click.
void simulateFieldPress(NativeDialog& dialog, int index);
// The field takes the focus and its text is replaced by typing the text.
void simulateFieldTyping(NativeDialog& dialog, int index, std::string_view text);
// The text typed into the field as it stands, where its caret is (the field takes the focus first
// when it has not).
void simulateFieldKeys(NativeDialog& dialog, int index, std::string_view text);
// The middle of the field on the screen, where a person clicks it.
ScreenPoint fieldOnScreen(NativeDialog& dialog, int index);
// A click with the left button in the middle of the field, which takes the focus as a click gives it.
void simulateFieldClick(NativeDialog& dialog, int index);
// One click on the up (or down) arrow of a spin field.
void simulateSpinArrow(NativeDialog& dialog, int index, bool up);
// The user chooses item (from 0) of a list, combo box or tab field.
void simulateFieldChoice(NativeDialog& dialog, int index, int item);
// A double click on item of a list.
void simulateListDoubleClick(NativeDialog& dialog, int index, int item);
// The user moves a trackbar to the position.
void simulateTrackbarMove(NativeDialog& dialog, int index, int position);
// The dialog's close box.
void simulateDialogCloseBox(NativeDialog& dialog);
// The mouse in a graphics field (index), or on the dialog itself (-1), at its pixel (x, y).
void simulateDialogMouse(NativeDialog& dialog, int index, SimulatedMouse action, int button, int x, int y);
// The user drags the dialog's frame to a client area of width by height pixels (as far as the
// dialog lets itself be made smaller).
void simulateDialogResize(NativeDialog& dialog, int width, int height);
// The field's pixels as it paints itself, frame and scroll bars included.
WidgetPicture grabField(NativeDialog& dialog, int index);

}  // namespace orva::platform
