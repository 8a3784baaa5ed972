#pragma once
// A menu tree built from resource descriptions: a menu bar's contents or a floating menu. Items
// carry command ids; the same id may be on several items. Header without Qt.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orva::platform {

struct MenuItemSpec {
  std::string text;  // Windows-1252; "&" marks the mnemonic, a tab separates the shortcut text
  int id = 0;
  bool separator = false;
  bool greyed = false;
  bool checked = false;
  bool popup = false;               // opens the items below
  std::vector<MenuItemSpec> items;  // of a popup
};

struct MenuItemState {
  bool enabled = true;
  bool checked = false;
  bool checkable = false;  // shows a check box: checked in its resource, or given a check mark since
  std::string text;
};

class NativeMenu {
 public:
  static std::unique_ptr<NativeMenu> build(const std::vector<MenuItemSpec>& items);
  virtual ~NativeMenu() = default;

  // Gives the item at a path of 1-based positions (separators count) the id; every position but
  // the last opens a popup. False when the path leads nowhere.
  virtual bool setIdAt(const std::vector<int>& path, int id) = 0;
  // The id of the item at a path, 0 when none.
  virtual int idAt(const std::vector<int>& path) const = 0;
  // Enables (option 1) or checks (option 2) every item with the id; false when there is none.
  virtual bool setState(int id, int option, bool value) = 0;
  // Removes the first item with the id, depth first; false when there is none.
  virtual bool remove(int id) = 0;
  // Appends the item to the popup with the id; false when there is none.
  virtual bool append(int popupId, const MenuItemSpec& item) = 0;
  // Gives every item with the id the text; false when there is none.
  virtual bool setText(int id, const std::string& text) = 0;
  virtual std::optional<MenuItemState> state(int id) const = 0;
  // Whether an item has the id: state(id) without its text.
  virtual bool carries(int id) const = 0;
  // Copies state and text of every item from the items of the same id in another menu.
  virtual void copyStatesFrom(const NativeMenu& other) = 0;
  virtual int topLevelCount() const = 0;
};

}  // namespace orva::platform
