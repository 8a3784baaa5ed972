#include "platform/qt/qt_menu.h"

#include "platform/qt/gui_application.h"
#include "platform/qt/qt_text.h"

namespace orva::platform {

namespace {

void visitAll(const QList<QAction*>& actions, const std::function<void(QAction*)>& visit) {
  for (QAction* action : actions) {
    visit(action);
    if (action->menu() != nullptr) visitAll(action->menu()->actions(), visit);
  }
}

}  // namespace

int commandOf(const QAction* action) { return action->data().isValid() ? action->data().toInt() : 0; }

std::unique_ptr<NativeMenu> NativeMenu::build(const std::vector<MenuItemSpec>& items) {
  ensureGuiApplication();
  auto menu = std::make_unique<QtMenu>();
  QtMenu& tree = *menu;
  for (const MenuItemSpec& item : items) tree.add(tree.menuRoot(), item);
  return menu;
}

QtMenu::QtMenu() = default;

void QtMenu::add(QMenu& menu, const MenuItemSpec& item) {
  forgetIds();
  QAction* action = nullptr;
  if (item.separator) {
    action = menu.addSeparator();
  } else if (item.popup) {
    QMenu* popup = menu.addMenu(fromWindows1252(item.text));
    for (const MenuItemSpec& inner : item.items) add(*popup, inner);
    action = popup->menuAction();
  } else {
    // Only an item that carries a check mark shows a check box: one checked in its resource here,
    // one the program gives a mark later in setState.
    action = menu.addAction(fromWindows1252(item.text));
    action->setCheckable(item.checked);
    action->setChecked(item.checked);
  }
  action->setEnabled(!item.greyed);
  if (item.id != 0) action->setData(item.id);
}

QAction* QtMenu::at(const std::vector<int>& path) const {
  const QMenu* menu = &root_;
  QAction* action = nullptr;
  for (std::size_t k = 0; k < path.size(); ++k) {
    if (menu == nullptr) return nullptr;
    const QList<QAction*> actions = menu->actions();
    const int position = path[k] - 1;
    if (position < 0 || position >= actions.size()) return nullptr;
    action = actions.at(position);
    menu = action->menu();
  }
  return action;
}

bool QtMenu::setIdAt(const std::vector<int>& path, int id) {
  QAction* action = at(path);
  if (action == nullptr) return false;
  action->setData(id);
  forgetIds();
  return true;
}

int QtMenu::idAt(const std::vector<int>& path) const {
  const QAction* action = at(path);
  return action == nullptr ? 0 : commandOf(action);
}

QList<QAction*> QtMenu::allActions() const {
  QList<QAction*> all;
  visitAll(root_.actions(), [&all](QAction* action) { all.append(action); });
  return all;
}

const QList<QAction*>& QtMenu::find(int id) const {
  if (!byId_) {
    byId_.emplace();
    visitAll(root_.actions(), [this](QAction* action) { (*byId_)[commandOf(action)].append(action); });
  }
  static const QList<QAction*> none;
  const auto found = byId_->find(id);
  return found == byId_->end() ? none : found->second;
}

bool QtMenu::carries(int id) const { return !find(id).isEmpty(); }

bool QtMenu::setState(int id, int option, bool value) {
  const QList<QAction*> found = find(id);
  for (QAction* action : found) {
    if (option == 1) action->setEnabled(value);
    if (option == 2) {
      action->setCheckable(true);
      action->setChecked(value);
    }
  }
  return !found.isEmpty();
}

bool QtMenu::remove(int id) {
  const QList<QAction*>& found = find(id);
  if (found.isEmpty()) return false;
  QAction* action = found.first();
  forgetIds();
  if (action->menu() != nullptr) {
    delete action->menu();  // takes its own action along
  } else {
    delete action;
  }
  return true;
}

bool QtMenu::append(int popupId, const MenuItemSpec& item) {
  const QList<QAction*> popups = find(popupId);  // adding an item lists the ids afresh
  for (QAction* action : popups) {
    if (action->menu() == nullptr) continue;
    add(*action->menu(), item);
    if (wiring_) visitAll({action->menu()->actions().back()}, wiring_);
    return true;
  }
  return false;
}

bool QtMenu::setText(int id, const std::string& text) {
  const QList<QAction*> found = find(id);
  for (QAction* action : found) action->setText(fromWindows1252(text));
  return !found.isEmpty();
}

std::optional<MenuItemState> QtMenu::state(int id) const {
  const QList<QAction*> found = find(id);
  if (found.isEmpty()) return std::nullopt;
  MenuItemState result;
  result.enabled = found.first()->isEnabled();
  result.checked = found.first()->isChecked();
  result.checkable = found.first()->isCheckable();
  result.text = toWindows1252(found.first()->text());
  return result;
}

void QtMenu::copyStatesFrom(const NativeMenu& other) {
  const auto& source = static_cast<const QtMenu&>(other);
  visitAll(root_.actions(), [&source](QAction* action) {
    const int id = commandOf(action);
    if (id == 0) return;
    const QList<QAction*> match = source.find(id);
    if (match.isEmpty()) return;
    action->setEnabled(match.first()->isEnabled());
    action->setCheckable(match.first()->isCheckable());
    action->setChecked(match.first()->isChecked());
    action->setText(match.first()->text());
  });
}

}  // namespace orva::platform
