#pragma once
// The body that shows a message box when no handler is installed. Stand-in until the toolkit's
// windows exist: it writes the title and text to standard error and returns the box's
// unattended answer. The window layer replaces this body with a real modal box.

#include "toolkit/core/message_box.h"

namespace orva {

int showPlatformMessageBox(const MessageBoxRequest& request);

}  // namespace orva
