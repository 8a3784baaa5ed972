#pragma once
// The dialog procedure: what a person does in a dialog, as its window notices it, becomes the
// dialog record's bookkeeping and toolkit events through WEventPost: kind 3 for push buttons
// (Escape and the close box are button 2, F1 button 9), 10 for field changes and focus moves,
// 11 for tab changes, 104 to 108 and 116 for the mouse, exposes and resizes of a graphics dialog or
// field. A dialog running modal posts nothing: a push button ends it. Nothing is posted while the
// creation flag is set.

#include "platform/qt/native_dialog.h"

namespace orva {

// Handles one notice of the dialog with the identifier tag.
void WDialogProc(int tag, const platform::DialogNotice& notice);

// Routes the dialogs' notices to WDialogProc (once).
void installDialogProcedure();

}  // namespace orva
