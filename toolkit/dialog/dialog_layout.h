#pragma once
// The layout of a resizable dialog: when it is set up ([Dialog] extras), every field learns which of
// its edges follow the dialog's width and height; when the dialog is resized, they follow.

#include "toolkit/dialog/dialog_table.h"

namespace orva {

// Makes the field stretchId the one that grows with the dialog (nothing when there is no such
// field). With both not 0, a field whose right (bottom) edge lies on the stretch field's grows too.
void setUpResizableLayout(LoadedDialog& dialog, int stretchId, int both);

// Moves and sizes the fields for a client area of width by height pixels.
void layOutResizableDialog(LoadedDialog& dialog, int width, int height);

}  // namespace orva
