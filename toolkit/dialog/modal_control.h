#pragma once
// Keeping the rest of the program still while a modal dialog, a message box or a standard dialog
// runs: the other dialogs and toolkit windows are disabled before and enabled after, and the box's
// owner is chosen. Every window and dialog draws from an image of its own that repaints it, as a
// composing desktop would, so no snapshots of their client areas are taken while a box runs.

#include "toolkit/dialog/dialog_record.h"

#include <string_view>

namespace orva {

// Disables every shown dialog that is not a tab page or inside another dialog, other than the
// owner and the dialog combined with the owner window (any owner: none); with topLevel also every
// visible toolkit window other than the owner.
void YYModalDisable(const OwnerRef& owner, bool topLevel);
// Enables them again; while a semi-modeless show is in force only the owner is enabled.
void YYModalEnable(const OwnerRef& owner, bool topLevel);
// The owner of a modal box or a new dialog: the active modeless dialog while it is shown (the
// window it is combined with, for a combined one), else the default owner.
OwnerRef YYOwnerWindow();

// The toolkit's message box: button set 0 OK, 1 OK Cancel, 2 Retry Cancel, 3 Yes No, 4 Yes No
// Cancel, 5 Abort Retry Ignore (others OK); icon 1 stop, 2 question, 3 exclamation, 4 information
// (others none); default button 2 the second, 3 the third (others the first). The other windows
// are disabled while it runs and the owner's focused field has the focus back afterwards. result
// is 1 for OK, Yes and Retry, 2 for No and Abort, 0 for Cancel and Ignore, -1 when the box could
// not be shown.
void YYMessageBox(int buttons, int icon, int defaultButton, int& result, std::string_view text, std::string_view title);

}  // namespace orva
