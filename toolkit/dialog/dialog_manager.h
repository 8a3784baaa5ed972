#pragma once
// The dialog manager's own routines beneath the public ones of dialogs.h, which the dialog
// procedure, the extras and the window core use.

#include "toolkit/dialog/dialog_table.h"

#include <span>
#include <string_view>

namespace orva {

// Failure codes of WDialogCreate (in its resource-id argument) and of YYDialogShow (in its mode).
inline constexpr int kCreateTableFull = -1;
inline constexpr int kCreateNoTemplate = -2;
inline constexpr int kCreateFailed = -3;

// The slot 1..count of the loaded dialog with the identifier; -1 when none.
int YYDialogSlot(int dialogId);
// Makes the dialog's slot current; sets the identifier to -1 when it is not loaded.
void YYDialogSelect(int& dialogId);
// Makes the dialog of template resourceId as dialogId for window (-1 the owner window) and makes
// it current (a loaded one only becomes current), combined with the window when combined is set;
// on failure resourceId becomes kCreateTableFull, kCreateNoTemplate or kCreateFailed.
void WDialogCreate(int& resourceId, int dialogId, int window, bool combined = false);
// Gives every field of a just-made dialog its record: text limits, spin steps, images, and its
// state at load.
void initialiseDialogFields(LoadedDialog& dialog);
// Shows the current dialog: x, y as given and converted into pixels of its window; mode in, and
// out 0 or a failure: -1 the mode was changed, -2 its window is hidden, -3 its window is combined
// with a dialog, -4 it is a combined dialog and combined is 0. combined 1 shows a combined dialog
// at the top-left corner of its window; 2 does so without moving the focus.
void YYDialogShow(int x, int y, int pixelX, int pixelY, int& mode, int focusField, int combined = 0);
// Turns a pending x or y of -1 into the centred position.
void YYDialogPlace(const LoadedDialog& dialog, int& x, int& y);
// Hides the dialog in slot (-1 the current one); slot becomes -2 for a tab page, which is not
// hidden, and 0 when the current one was hidden.
void YYDialogHide(int& slot);
// Destroys the dialog in slot (-1 the current one) with its pages (unless keepPages) and the
// dialogs inside or owned by it.
void YYDialogDestroy(int keepPages, int slot);
// Hands the dialog's tab pages back to where they were made, hidden.
void YYDialogDetachChildren(LoadedDialog& dialog);
// 1 the exit button, 2 the focus field, 3 the exit dialog of the last modal show; others 0.
int YYDialogExitInfo(int code);
// The window number of the current dialog's window (0 when it has none).
int YYDialogParentWindow();
// Presses the default button of the dialog holding the field (the outermost one for a tab page):
// its first BS_DEFPUSHBUTTON, else OK, unless that button exists and is disabled.
void YYPressDefault(LoadedDialog& dialog, int field);

// Puts the pages of the dialog's tab fields (and theirs) into the tabs' page areas, enabled, the
// selected page shown while its tab field is visible and the others hidden.
void YYTabPagesAttach(LoadedDialog& dialog);
// Copies the whole state of a dialog into another dialog of the same template: the record (but
// the identifier and the window it is combined with), caption, icon, position and size, and
// every field's record, texts, options, selections, checks, ranges, pages, items, images, font,
// state and visibility.
void YYDialogCopy(LoadedDialog& target, const LoadedDialog& source);
// Selects the whole text of a one-line edit or numeric field; a multi-line edit field and a combo
// box lose their selection; other fields are left alone.
void YYFieldSelectAll(LoadedDialog& dialog, int index);
// The body of WDialogSetField: caret position -1 selects the field's text, another position (from
// 0) puts the caret there; field -1 when the current dialog has no such field.
void YYFieldFocus(int& field, int caretPosition);
// The body of WDialogTitle: option 1 sets the title; iconId 0 the default icon, -1 leaves it,
// other ids that icon resource (-2 when it cannot be had).
void YYDialogTitle(int& iconId, int option, std::string_view title);
// Makes the current dialog's client area width x height dialog units (0 or less: as it is);
// result -1 for a combined dialog. Unless the dialog is resizable, fields that leave the client
// area are hidden (a focused one passing the focus on) and fields that come into it take their
// state at load again.
void YYDialogResize(int width, int height, int& result);
// Tab stops of the current dialog's multi-line edit or list field, in dialog units: the first
// count of stops (none: every 32 units; one: every stops[0] units); the field record keeps its own
// copy. Field -1 for no such field or a field of another kind.
void YYFieldTabStops(int& field, int count, std::span<const int> stops);

// The window of a loaded dialog, for scripts and tests; nullptr when the dialog is not loaded.
platform::NativeDialog* nativeDialog(int dialogId);
// Unloads every dialog that lives in the client area of the window (before the window closes;
// with the root window, every dialog).
void releaseDialogsOfWindow(int window);

}  // namespace orva
