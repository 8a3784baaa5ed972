#include "toolkit/core/platform_message_box.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace orva {

int showPlatformMessageBox(const MessageBoxRequest& request) {
  std::string text = request.text;
  std::replace(text.begin(), text.end(), '\r', '\n');
  std::fprintf(stderr, "[%s] %s\n", request.title.c_str(), text.c_str());
  std::fflush(stderr);
  return unattendedAnswer(request);
}

}  // namespace orva
