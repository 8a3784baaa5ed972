#pragma once
// The program's dialogs by identifier: loaded hidden from their templates (with their extras) into
// the dialog table, shown modal, modeless or semi-modeless, hidden and unloaded. Every routine
// without a dialog argument works on the current dialog (the last one loaded or selected).
// Failures are reported through WErrorReport under the routine's name; nothing is returned.

#include "toolkit/dialog/dialog_fields.h"        // the field routines
#include "toolkit/dialog/dialog_multi_fields.h"  // lists, tabs, progress bars, images

namespace orva {

// Buttons by their standard identifiers.
inline constexpr int kDialogButtonOk = 1;
inline constexpr int kDialogButtonCancel = 2;  // also Escape and the close box
inline constexpr int kDialogButtonYes = 6;
inline constexpr int kDialogButtonNo = 7;
inline constexpr int kDialogButtonHelp = 9;    // F1 in a modeless dialog

// Show modes.
inline constexpr int kDialogModal = 1;
inline constexpr int kDialogModeless = 2;
inline constexpr int kDialogSemiModeless = 3;

// WDialogLoad's window that owns new dialogs now: the active modeless dialog while it is shown
// (a dialog loaded so stays above it), else the default owner.
inline constexpr int kDialogOwnerNow = -1;

// Loads the dialog of template resourceId as dialogId (absent or 0: the template's own id) for toolkit
// window 0..50 (a child dialog lives in its client area, a top-level one is owned by it), or
// kDialogOwnerNow; it becomes the current dialog. A dialog already loaded
// only becomes current. 1007 without such a template (nothing is made), 1087 when 100 dialogs are
// loaded, 1003 for another window number, 1088 when the window cannot be made.
void WDialogLoad(int resourceId, int dialogId = -1, int window = 0);
// Makes a loaded dialog current; 1008 when it is not loaded.
void WDialogSelect(int dialogId);
// Shows the current dialog: x, y in screen pixels for a top-level dialog, in 0..9999 relative
// units of its window for one inside a window (-1 centres); the field to focus (0: the first one
// Tab reaches); mode 1 modal (returns when a push button ended it), 2 modeless, 3 semi-modeless
// (every other dialog and window stays disabled until it is hidden).
void WDialogShow(int x = -1, int y = -1, int focusField = 0, int mode = kDialogModeless);
// Hides the current dialog (nothing without one).
void WDialogHide();
// Hides and destroys the current dialog, its tab pages (unless keepPages) and the dialogs inside or
// owned by it.
void WDialogUnload(int keepPages = 0);
// 1 the button that ended the last modal show, 2 the field that had the focus then, 3 the current
// dialog, 4 the answer of the last message box or standard dialog, 5 the dialog the last modal show
// was of, 6 and 7 the current dialog's position, 8 and 9 its size (screen pixels for a top-level
// dialog, 0..9999 relative units of its window for one inside a window), 10 its kind (0 none,
// 1 top-level, 2 inside a window, 3 inside a dialog, 4 combined with a window); others 0.
int WDialogInfo(int code);

}  // namespace orva
