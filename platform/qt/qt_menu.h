#pragma once
// The Qt side of a menu tree: its root holds the top-level items as actions, each carrying its
// command id as the action's data.

#include "platform/qt/native_menu.h"

#include <QMenu>

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

namespace orva::platform {

class QtMenu final : public NativeMenu {
 public:
  QtMenu();
  bool setIdAt(const std::vector<int>& path, int id) override;
  int idAt(const std::vector<int>& path) const override;
  bool setState(int id, int option, bool value) override;
  bool remove(int id) override;
  bool append(int popupId, const MenuItemSpec& item) override;
  bool setText(int id, const std::string& text) override;
  std::optional<MenuItemState> state(int id) const override;
  bool carries(int id) const override;
  void copyStatesFrom(const NativeMenu& other) override;
  int topLevelCount() const override { return static_cast<int>(root_.actions().size()); }

  void add(QMenu& menu, const MenuItemSpec& item);
  QMenu& menuRoot() { return root_; }
  QList<QAction*> topLevel() const { return root_.actions(); }
  QList<QAction*> allActions() const;
  QList<QMenu*> popups() const { return root_.findChildren<QMenu*>(); }
  // Every action of the tree with the id, depth first (items before the contents of their popup);
  // the list holds until the tree or an id changes.
  const QList<QAction*>& find(int id) const;
  // What the window showing the tree does with each of its items: given for the items there now,
  // it is kept for every item appended later.
  void setItemWiring(std::function<void(QAction*)> wiring) { wiring_ = std::move(wiring); }

 private:
  QAction* at(const std::vector<int>& path) const;
  // Forgets the ids' actions after the tree or an id changed; the next find lists them afresh.
  void forgetIds() { byId_.reset(); }

  QMenu root_;
  std::function<void(QAction*)> wiring_;
  // The actions of each id, listed at the first find since the tree last changed: a window's check
  // marks are set item by item at every view command, and a walk of the whole tree for each item
  // was about a quarter of what a profile display switch does beyond its redraw.
  mutable std::optional<std::unordered_map<int, QList<QAction*>>> byId_;
};

int commandOf(const QAction* action);

}  // namespace orva::platform
