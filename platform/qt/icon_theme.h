#pragma once
// The icon theme that toolbar buttons take their images from, by freedesktop icon name: the
// desktop's own theme; where the desktop names none (or only the base theme "hicolor", which holds
// hardly any action images), Adwaita. Header without Qt.

#include <string>
#include <vector>

namespace orva::platform {

inline constexpr const char* kDefaultIconTheme = "Adwaita";

// Called once the application object exists.
void chooseIconTheme();

struct IconTheme {
  std::string name;
  std::vector<std::string> folders;  // where themes are looked for
};
IconTheme iconTheme();
// Makes the named theme in those folders the one used (tests use a theme of their own).
void setIconTheme(const IconTheme& theme);

}  // namespace orva::platform
