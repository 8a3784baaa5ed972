#pragma once
// The program's resources: menus with their item ids and status-bar help texts, toolbar button
// lists, the string table, and the bitmaps of toolbars, cursors and icons. They are read from
// the text files compiled into the program (format in docs/conventions.md, "Resources").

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
  std::map<int, CursorResource> cursors;
  std::map<std::string, std::string> icons;  // icon name -> XPM file name
  std::map<std::string, std::string, std::less<>> files;  // every embedded file by name
};

// Reads every ".rc" file of the set (malformed lines are skipped) and makes the set the
// program's resources, replacing those installed before.
void installResources(std::span<const EmbeddedFile> files);

// Parses one resource text into a bundle (what installResources does per file).
void parseResourceText(std::string_view text, ResourceBundle& bundle);

const ResourceBundle& resources();

// An embedded file's text, nullopt when there is none of that name.
std::optional<std::string_view> resourceFile(std::string_view name);

}  // namespace orva
