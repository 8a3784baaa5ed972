/*
 * Builds menus and toolbars from the loaded resources, attaches them to windows, changes their
 * items, and shows floating menus and status-bar help. A window's slot owns its menu, while the
 * native window is merely given a pointer to it. State and delete commands act on the window that
 * YYMenuWindow picks. A floating menu's choice comes from the active script or the screen and is
 * posted as a menu event to the current window. While such a menu is up, its id is kept aside so
 * that the help routines can find its texts.
 */
#include "toolkit/window/menus.h"

#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/event_record.h"
#include "toolkit/resources/resource_bundle.h"
#include "toolkit/window/events.h"
#include "toolkit/window/menu_help.h"
#include "toolkit/window/window_table.h"

#include "platform/qt/gui_application.h"

namespace orva {

namespace {

constexpr int kErrorInvalidMenuItem = 1001;
constexpr int kErrorMenuNotLoaded = 1002;
constexpr int kFlagInsideParent = 16;
constexpr int kSides = 4;

// The innermost live script, or null; each script remembers the one it replaced.
FloatingMenuScript*& activeMenuScript() {
  static FloatingMenuScript* script = nullptr;
  return script;
}

// The menu whose status texts serve a floating menu while it is shown, 0 none.
int& floatingStatusMenu() {
  static int id = 0;
  return id;
}

// Null when the menu has no texts or the command has none. Otherwise the pointer leads into the
// resources themselves, not to a copy.
const std::string* statusTextOf(int menuId, int command) {
  const auto& texts = resources().statusTexts;
  const auto list = texts.find(menuId);
  if (list == texts.end()) return nullptr;
  const auto text = list->second.find(command);
  return text == list->second.end() ? nullptr : &text->second;
}

// The window whose status bar shows a window's texts: itself, or the nearest window it lives in.
int statusBarWindow(int window) {
  // Climbs from parent to parent, and gives -1 at a window that is not inside its parent or is no
  // longer open.
  while (windowIsOpen(window)) {
    const WindowSlot& slot = windowSlot(window);
    if (slot.native->hasStatusBar()) return window;
    if ((slot.flags & kFlagInsideParent) == 0) return -1;
    window = slot.parent;
  }
  return -1;
}

}  // namespace

int FloatingMenuScript::respond(int menuId, int screenX, int screenY) {
  // Each showing is recorded, even after the choices run out; from then on the answer is 0,
  // nothing chosen.
  shown_.push_back({menuId, screenX, screenY});
  return next_ < choices_.size() ? choices_[next_++] : 0;
}

// Scripts nest: the newest one answers and its destructor brings back the previous one, so they
// must be destroyed in reverse order of creation.
FloatingMenuScript::FloatingMenuScript() : previous_(activeMenuScript()) { activeMenuScript() = this; }

FloatingMenuScript::~FloatingMenuScript() { activeMenuScript() = previous_; }

std::unique_ptr<platform::NativeMenu> YYMenuLoad(int id, const std::vector<platform::MenuItemSpec>& leading) {
  const auto found = resources().menus.find(id);
  // A menu without items counts as not loaded, even if leading items were passed.
  if (found == resources().menus.end() || found->second.items.empty()) return nullptr;
  std::vector<platform::MenuItemSpec> items = leading;
  items.insert(items.end(), found->second.items.begin(), found->second.items.end());
  std::unique_ptr<platform::NativeMenu> menu = platform::NativeMenu::build(items);
  // A record is the identifier followed by the item's position at each level. Leading items shift
  // the top level alone: with one of them, {500, 2, 1} puts 500 at path {3, 1}.
  for (const std::vector<int>& record : found->second.idPaths) {
    std::vector<int> path(record.begin() + 1, record.end());
    if (!path.empty()) path.front() += static_cast<int>(leading.size());
    menu->setIdAt(path, record.front());
  }
  return menu;
}

const std::string* menuStatusText(int menuId, int command) { return statusTextOf(menuId, command); }

// The current window if it has a menu or a toolbar on some side, else the root window. A current
// window without either thus works on the root's menu.
int YYMenuWindow() {
  const int current = windowTable().current;
  if (!windowIsOpen(current)) return kRootWindow;
  const WindowSlot& slot = windowSlot(current);
  bool hasBars = slot.menu != nullptr;
  for (int side = 0; side < kSides; ++side) hasBars = hasBars || slot.native->hasToolbar(side);
  return hasBars ? current : kRootWindow;
}

void WMenu(int id, int window) {
  if (!windowIsOpen(window) || (windowSlot(window).flags & kFlagInsideParent) != 0) {
    WErrorReport(kErrorInvalidWindow, "WMenu");
    return;
  }
  WindowSlot& slot = windowSlot(window);
  std::unique_ptr<platform::NativeMenu> menu;
  if (id != 0) {
    // Loaded before anything is changed, so a failed load leaves the old menu in place.
    menu = YYMenuLoad(id);
    if (menu == nullptr) {
      WErrorReport(kErrorMenuNotLoaded, "WMenu");
      return;
    }
  }
  // The window must get the new pointer before the slot is assigned, since that assignment
  // destroys the old menu. For id 0 both become null, which removes the menu.
  slot.native->setMenu(menu.get());
  slot.menu = std::move(menu);
  slot.menuId = id;
  platform::processPendingEvents();
}

bool YYToolbarCreate(int id, int window, int side) {
  WindowSlot& slot = windowSlot(window);
  // The old toolbar goes first, so after a failure the side is empty and its id is 0. The window
  // must be open; callers check that.
  slot.native->setToolbar(side, nullptr, nullptr);
  slot.toolbarIds[static_cast<std::size_t>(side)] = 0;
  if (id == 0) return true;
  const auto found = resources().toolbars.find(id);
  const std::optional<std::string_view> bitmap =
      found == resources().toolbars.end() ? std::nullopt : resourceFile(found->second.bitmap);
  // Covers both an unknown toolbar and a missing bitmap, and so guards the use of found below.
  if (!bitmap) return false;
  platform::ToolbarSpec spec{found->second.imageWidth, found->second.imageHeight, *bitmap, found->second.commands, {}, {}};
  const std::map<int, std::string>& themeIcons = resources().themeIcons;
  // Tips and icons get one entry per command, empty where there is none, so that their positions
  // match those of the commands.
  for (const int command : spec.commands) {
    spec.tips.emplace_back(YYStringResource(command));
    const auto themed = themeIcons.find(command);
    spec.themeIcons.push_back(themed == themeIcons.end() ? std::string() : themed->second);
  }
  if (!slot.native->setToolbar(side, &spec, slot.menu.get())) return false;
  slot.toolbarIds[static_cast<std::size_t>(side)] = id;
  return true;
}

void WMenuToolbar(int id, int window, int side) {
  if (!windowIsOpen(window)) {
    WErrorReport(kErrorInvalidWindow, "WMenuToolbar");
    return;
  }
  // Sides 1..4 become 0..3; any other number means the top.
  const int index = (side >= 1 && side <= kSides) ? side - 1 : platform::kSideTop;
  WindowSlot& slot = windowSlot(window);
  if (id == 0 && !slot.native->hasToolbar(index)) return;
  const bool created = YYToolbarCreate(id, window, index);
  // The client area's new size waits in the window's slot for the next wait.
  platform::processPendingEvents();
  if (!created) {
    WErrorReport(kErrorMenuNotLoaded, "WMenuToolbar");
    return;
  }
  // The stored size and the device follow only the current window, so another window's toolbar
  // leaves them alone.
  if (window == windowTable().current) {
    windowTable().currentWidth = slot.native->clientWidth();
    windowTable().currentHeight = slot.native->clientHeight();
    YYDeviceResize(1, window, windowTable().currentWidth, windowTable().currentHeight);
  }
}

void WMenuSetState(int command, int option, int value) {
  // A bad option or value is ignored silently, whereas an unknown command is reported below.
  if (option < 1 || option > 2 || value < 0 || value > 1) return;
  const int window = YYMenuWindow();
  bool found = false;
  if (windowIsOpen(window)) {
    WindowSlot& slot = windowSlot(window);
    if (slot.menu != nullptr) found = slot.menu->setState(command, option, value == 1);
    // The toolbar call stands before the || so that it runs even when the menu already had the
    // command; swapped, the buttons would miss the change.
    found = slot.native->setToolbarButtons(command, option, value == 1) || found;
  }
  if (!found) WErrorReport(kErrorInvalidMenuItem, "WMenuSetState");
}

void WMenuItemDelete(int command) {
  const int window = YYMenuWindow();
  // Reaches the menu only; toolbar buttons with the same command are not touched.
  const bool deleted = windowIsOpen(window) && windowSlot(window).menu != nullptr && windowSlot(window).menu->remove(command);
  if (!deleted) WErrorReport(kErrorInvalidMenuItem, "WMenuItemDelete");
}

void WMenuFloating(int id, int x, int y, int flag) {
  std::unique_ptr<platform::NativeMenu> menu = YYMenuLoad(id);
  if (menu == nullptr) {
    WErrorReport(kErrorMenuNotLoaded, "WMenuFloating");
    return;
  }
  const int menuWindow = YYMenuWindow();
  // The floating menu is built afresh from the resources, so item states set on the window's menu
  // have to be carried over.
  if (windowIsOpen(menuWindow) && windowSlot(menuWindow).menu != nullptr) menu->copyStatesFrom(*windowSlot(menuWindow).menu);
  const int current = windowIsOpen(windowTable().current) ? windowTable().current : kRootWindow;
  if (!windowIsOpen(current)) return;
  platform::NativeWindow& window = *windowSlot(current).native;
  int screenX = x;
  int screenY = y;
  // Without bit 0 the position is in relative units of the client area: x = 9999 in a width of 400
  // lies 399 pixels from its left edge.
  if ((flag & 1) == 0) {
    screenX = window.clientScreenX() + relativeToPixels(x, window.clientWidth());
    screenY = window.clientScreenY() + relativeToPixels(y, window.clientHeight());
  }
  // Set just while the menu is shown, for showMenuHelp to fall back on, and cleared before the
  // choice is posted.
  floatingStatusMenu() = id;
  const int chosen = floatingMenuChoice(id, screenX, screenY, [&] { return window.popupMenu(*menu, screenX, screenY); });
  floatingStatusMenu() = 0;
  if (chosen != 0) WEventPost(EvMenu, 0, chosen, 0, current);
}

// Where nobody can see the screen and no script answers, nothing is chosen.
int floatingMenuChoice(int menuId, int screenX, int screenY, FunctionRef<int()> show) {
  // Asked before the headless test, so a script can choose even without a screen.
  if (activeMenuScript() != nullptr) return activeMenuScript()->respond(menuId, screenX, screenY);
  return platform::guiIsHeadless() ? 0 : show();
}

std::string_view YYStringResource(int id) {
  // An unknown id gives an empty view; a found one refers to the resource's own string.
  const auto found = resources().strings.find(id);
  return found == resources().strings.end() ? std::string_view() : std::string_view(found->second);
}

void showMenuHelp(int window, int command) {
  const int bar = statusBarWindow(window);
  if (bar < 0) return;
  const int menuId = windowIsOpen(window) ? windowSlot(window).menuId : 0;
  const std::string* text = statusTextOf(menuId, command);
  // The window's own menu comes first, so its text wins when both menus describe the command.
  if (text == nullptr && floatingStatusMenu() != 0) text = statusTextOf(floatingStatusMenu(), command);
  // Without a text the bar still goes to simple mode, blank, so the previous item's help does not
  // linger.
  windowSlot(bar).native->setStatusSimple(true, text == nullptr ? std::string_view() : std::string_view(*text));
}

void endMenuHelp(int window) {
  const int bar = statusBarWindow(window);
  if (bar >= 0) windowSlot(bar).native->setStatusSimple(false, {});
}

void releaseMenuState() { floatingStatusMenu() = 0; }

}  // namespace orva
