#pragma once
// A dialog's extras: the text of the same identifier as its template, in sections ("[Checks]",
// "[Ranges]", "[Menus]", "[Tabs]", "[Grids]", "[Colours]", "[Trackbars]", "[Lengths]", "[Dialog]",
// "[Formats]", "[Fonts]", "[Flags]", "[Treeviews]"), applied once right after the dialog is made.
// The reader never reads past the text's end; lines it cannot read act on no field.

#include "toolkit/dialog/dialog_table.h"

#include <string_view>

namespace orva {

// Applies the extras of resourceId (nothing when there are none) to a just-made dialog.
void WDialogExtras(LoadedDialog& dialog, int resourceId, int slot);
// Applies an extras text.
void applyDialogExtras(LoadedDialog& dialog, std::string_view text);

// 0 when the text begins with the keyword; else the difference of the first unequal characters,
// or 0 when either ends.
int YYTextPrefixCompare(std::string_view keyword, std::string_view text);
// The value of an optional minus sign and the decimal digits after it (reading stops at any other
// character, so "+5" reads 0).
int YYTextToInteger(std::string_view text);

}  // namespace orva
