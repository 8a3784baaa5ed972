#pragma once
// Stand-in for the dialog toolkit until it exists: just enough of WDialogLoad, WDialogPutString,
// WDialogShow and WDialogInfo for the library's Yes/No/Cancel dialog (dialog 101: a text field
// 1002 and the buttons Yes 6, No 7, Cancel 2). A modal WDialogShow puts the dialog's texts to the
// message-box entry point as a Yes/No/Cancel box, so the message-box script answers it, and
// keeps the button that ended it for WDialogInfo code 1. The dialog toolkit replaces this file
// and dialog_standin.cpp.

#include <string_view>

namespace orva {

// Exit buttons of the stand-in dialog, as WDialogInfo code 1 reports them.
inline constexpr int kDialogButtonYes = 6;
inline constexpr int kDialogButtonNo = 7;
inline constexpr int kDialogButtonCancel = 2;

// Loads the dialog of that id and makes it current; its fields start empty.
void WDialogLoad(int dialogId);

// Puts the text (without trailing blanks) into a field of the current dialog.
void WDialogPutString(int field, std::string_view text);

// Shows the current dialog; mode 1 is modal and returns when a button ended it (no button, 0, when
// it could not be shown). Position and focus are the toolkit's to choose and are not used here.
void WDialogShow(int x, int y, int focusField, int mode);

// Code 1: the button that ended the last modal dialog; code 2: the field that had the focus then;
// code 4: the answer of the last message box or file dialog. Other codes give 0.
int WDialogInfo(int code);

}  // namespace orva
