/*
 * Routes a message box by whether anyone can see it: a visible request becomes a native box whose
 * answer is returned, and otherwise unattendedAnswer settles the result so that the caller never
 * waits.
 */
#include "toolkit/core/platform_message_box.h"

#include "platform/qt/gui_application.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace orva {

int showPlatformMessageBox(const MessageBoxRequest& request) {
  // The display is asked about only while no GUI application exists.
  const bool seen = platform::guiApplicationExists() ? !platform::guiIsHeadless() : platform::displayAvailable();
  if (!seen) {
    std::string text = request.text;
    // "\r\n" becomes two line ends.
    std::replace(text.begin(), text.end(), '\r', '\n');
    std::fprintf(stderr, "[%s] %s\n", request.title.c_str(), text.c_str());
    std::fflush(stderr);
    return unattendedAnswer(request);
  }
  return platform::showNativeMessageBox(nativeBoxRequest(request));
}

platform::NativeBoxRequest nativeBoxRequest(const MessageBoxRequest& request) {
  platform::NativeBoxRequest box;
  box.answers = buttonAnswers(request.buttons);
  box.buttons = request.buttons;
  box.icon = request.icon;
  box.defaultPosition = request.defaultPosition;
  box.text = request.text;
  box.title = request.title;
  box.applicationModal = request.fatal;
  return box;
}

}  // namespace orva
