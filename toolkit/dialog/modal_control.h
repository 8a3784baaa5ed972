#pragma once
// Keeping the rest of the program still while a modal dialog, a message box or a standard dialog
// runs: the other dialogs and toolkit windows are disabled before and enabled after, and the box's
// owner is chosen. Every window and dialog draws from an image of its own that repaints it, as a
// composing desktop would, so no snapshots of their client areas are taken while a box runs.

#include "toolkit/core/message_box.h"
#include "toolkit/dialog/dialog_record.h"

namespace orva {

// Disables every shown dialog that is not a tab page or inside another dialog, other than the
// owner and the dialog combined with the owner window (any owner: none); with topLevel also every
// visible toolkit window other than the owner.
void YYModalDisable(const OwnerRef& owner, bool topLevel);
// Enables them again; while a semi-modeless show is in force only the owner is enabled, with the
// dialog it was shown beside and those shown beside it (DialogRecord::shownBeside).
void YYModalEnable(const OwnerRef& owner, bool topLevel);
// The owner of a modal box or a new dialog: the active modeless dialog while it is shown (the
// window it is combined with, for a combined one), else the default owner.
OwnerRef YYOwnerWindow();

// The modal box frame of the toolkit's message box (toolkit/core/message_box.h): the owner
// chosen, the other windows disabled while the box runs and enabled after it, and the owner's
// focused field given the focus back.
int runModalBox(const MessageBoxRequest& request);
// Installs runModalBox as the message box's frame (again: no change).
void installModalBoxFrame();

}  // namespace orva
