#pragma once
// The body that shows a message box when no handler is installed: the system's modal box. Where
// nobody can see it (no windowing system, or Qt's offscreen platform) the title and text go to
// standard error and the box gets its unattended answer.

#include "platform/qt/native_dialogs.h"
#include "toolkit/core/message_box.h"

namespace orva {

int showPlatformMessageBox(const MessageBoxRequest& request);

// The system box that shows a request: its buttons and their answers, icon, default, text and
// title; a fatal box is application-modal.
platform::NativeBoxRequest nativeBoxRequest(const MessageBoxRequest& request);

}  // namespace orva
