#pragma once
// The program's resources: menus with their item ids and status-bar help texts, toolbar button
// lists with the icon theme's names of their images, the string table, dialog templates with their extras, and the bitmaps of toolbars,
// cursors, icons and dialog fields. They are read from the text files compiled into the program
// (format in docs/conventions.md, "Resources").

#include "platform/qt/dialog_template.h"
#include "platform/qt/native_menu.h"
#include "toolkit/resources/embedded_file.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

struct MenuResource {
  std::vector<platform::MenuItemSpec> items;  // the top-level items
  std::vector<std::vector<int>> idPaths;      // records of the "ids" block: id, then the path
};

struct ToolbarResource {
  int imageWidth = 0;  // pixels
  int imageHeight = 0;
  std::string bitmap;  // file name of the XPM strip
  std::vector<int> commands;  // 0 a separator
};

struct CursorResource {
  std::string bitmap;  // XPM file name
  int hotX = 0;
  int hotY = 0;
};

struct ResourceBundle {
  std::map<int, MenuResource> menus;
  std::map<int, std::map<int, std::string>> statusTexts;  // by menu id: command id -> text
  std::map<int, ToolbarResource> toolbars;
  std::map<int, std::string> strings;
  std::map<int, std::string> themeIcons;  // by command id: the icon theme's name of its toolbar image
  std::map<int, CursorResource> cursors;
  std::map<std::string, std::string> icons;  // icon name (or id) -> XPM file name
  std::map<int, platform::DialogTemplate> dialogs;
  std::map<int, std::string> extras;   // by dialog id: the text, every line ending in a blank and LF
  std::map<int, std::string> bitmaps;  // by id: XPM file name
  std::map<std::string, std::string, std::less<>> files;  // every embedded file by name
};

// Reads every ".rc" file of the set (malformed lines are skipped) and makes the set the
// program's resources, replacing those installed before.
void installResources(std::span<const EmbeddedFile> files);

// What is wrong with a dialog template, an extras block or a statement of a resource text; the
// resource compiler refuses a text that has any (tools/rc_check).
struct ResourceProblem {
  int line = 0;  // from 1
  std::string text;
};

// Parses one resource text into a bundle (what installResources does per file). Malformed lines
// are passed over; what is wrong with dialogs, extras and statements is added to problems.
void parseResourceText(std::string_view text, ResourceBundle& bundle, std::vector<ResourceProblem>* problems = nullptr);

const ResourceBundle& resources();

// An embedded file's text, nullopt when there is none of that name.
std::optional<std::string_view> resourceFile(std::string_view name);
// The XPM text of the icon of that name ("icon1", or an id in decimal), nullopt when there is none.
std::optional<std::string_view> iconImage(const std::string& name);

}  // namespace orva
