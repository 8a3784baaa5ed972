/*
 * Sends made-up mouse, wheel, key and menu input to a window's Qt widgets, and reads back what its
 * menus, toolbars and system dialogs show. Mouse and key events go through
 * QApplication::sendEvent, so the widget's handlers have run by the time a call returns; menu
 * items and toolbar buttons are instead found as QActions by command id and triggered directly.
 * Dialog answers work the other way round: the caller arranges the answer first and then starts
 * the code that opens the dialog, since the answer runs from a timer inside that dialog's own
 * event loop. The mouse buttons held down are one state for the whole process, shared by all
 * windows.
 */
#include "platform/qt/input_simulation.h"

#include "platform/qt/qt_menu.h"
#include "platform/qt/mouse_translation.h"
#include "platform/qt/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>

#include <algorithm>
#include <functional>

namespace orva::platform {

namespace {

// Qt's wheel step in eighths of a degree.
constexpr int kWheelStep = 120;

// The one record of pressed buttons: Press and DoubleClick add to it, Release takes away, and
// moves and wheel turns report it. A press left without its release makes later moves look like
// drags, even on another widget or window.
Qt::MouseButtons& heldButtons() {
  static Qt::MouseButtons held;
  return held;
}

Qt::KeyboardModifiers modifiers(bool shift, bool ctrl) {
  Qt::KeyboardModifiers result;
  if (shift) result |= Qt::ShiftModifier;
  if (ctrl) result |= Qt::ControlModifier;
  return result;
}

// The handles are void pointers, so neither cast is checked: the client handle must have been
// stored as a QWidget pointer and the frame handle as a QMainWindow pointer.
QWidget& client(NativeWindow& window) { return *static_cast<QWidget*>(window.clientHandle()); }
QMainWindow& frame(NativeWindow& window) { return *static_cast<QMainWindow*>(window.frameHandle()); }

// Searches the menu tree level by level, so the shallowest match wins. An entry that opens a popup
// is compared too, before its items are queued, which is how the functions taking a popup id find
// their popup.
QAction* menuAction(NativeWindow& window, int command) {
  // QMainWindow::menuBar() creates a menu bar when the window has none, so this test keeps a mere
  // look-up from changing the window.
  if (frame(window).menuWidget() == nullptr) return nullptr;
  QList<QAction*> pending = frame(window).menuBar()->actions();
  while (!pending.isEmpty()) {
    QAction* action = pending.takeFirst();
    if (commandOf(action) == command) return action;
    if (action->menu() != nullptr) pending.append(action->menu()->actions());
  }
  return nullptr;
}

// The actions from a menu-bar title down to the one with the command (depth first), into path;
// false when the actions hold none.
bool pathTo(const QList<QAction*>& actions, int command, std::vector<QAction*>& path) {
  // Path grows by one entry per level and loses it again when the branch holds no match, so after
  // a failure it is as it was passed in. An entry with a submenu is never the target itself, even
  // with the same id; its items are searched instead.
  for (QAction* action : actions) {
    path.push_back(action);
    if (commandOf(action) == command && action->menu() == nullptr) return true;
    if (action->menu() != nullptr && pathTo(action->menu()->actions(), command, path)) return true;
    path.pop_back();
  }
  return false;
}

// Takes the first match, bar by bar. The owner may be null, and is written only when a button is
// found.
QAction* toolbarAction(NativeWindow& window, int command, QToolBar** owner) {
  for (QToolBar* toolbar : frame(window).findChildren<QToolBar*>()) {
    for (QAction* action : toolbar->actions()) {
      if (commandOf(action) != command) continue;
      if (owner != nullptr) *owner = toolbar;
      return action;
    }
  }
  return nullptr;
}

// A null text means the key types the character the caller gave; an empty string means it types
// nothing.
struct KeyFacts {
  Qt::Key key;
  const char* text;
};

KeyFacts keyFacts(SimulatedKey key, char character) {
  switch (key) {
    case SimulatedKey::Up: return {Qt::Key_Up, ""};
    case SimulatedKey::Down: return {Qt::Key_Down, ""};
    case SimulatedKey::Left: return {Qt::Key_Left, ""};
    case SimulatedKey::Right: return {Qt::Key_Right, ""};
    case SimulatedKey::PageUp: return {Qt::Key_PageUp, ""};
    case SimulatedKey::PageDown: return {Qt::Key_PageDown, ""};
    case SimulatedKey::Home: return {Qt::Key_Home, ""};
    case SimulatedKey::End: return {Qt::Key_End, ""};
    case SimulatedKey::Insert: return {Qt::Key_Insert, ""};
    case SimulatedKey::Delete: return {Qt::Key_Delete, "\x7f"};
    case SimulatedKey::Tab: return {Qt::Key_Tab, "\t"};
    case SimulatedKey::Return: return {Qt::Key_Return, "\r"};
    case SimulatedKey::Enter: return {Qt::Key_Enter, "\r"};
    case SimulatedKey::Escape: return {Qt::Key_Escape, "\x1b"};
    case SimulatedKey::F1: return {Qt::Key_F1, ""};
    case SimulatedKey::F3: return {Qt::Key_F3, ""};
    case SimulatedKey::F12: return {Qt::Key_F12, ""};
    case SimulatedKey::Shift: return {Qt::Key_Shift, ""};
    case SimulatedKey::Control: return {Qt::Key_Control, ""};
    case SimulatedKey::CapsLock: return {Qt::Key_CapsLock, ""};
    case SimulatedKey::NumLock: return {Qt::Key_NumLock, ""};
    // Case is dropped for the key code only: 'c' gives Key_A + ('C' - 'A') = Key_A + 2, which is
    // Key_C, while the text sent stays 'c'. The character must be an ASCII letter here and an
    // ASCII digit below, or the sum lands on some other key.
    case SimulatedKey::Letter: return {static_cast<Qt::Key>(Qt::Key_A + (QChar::toUpper(static_cast<char16_t>(character)) - 'A')), nullptr};
    case SimulatedKey::Digit: return {static_cast<Qt::Key>(Qt::Key_0 + (character - '0')), nullptr};
  }
  return {Qt::Key_unknown, ""};
}

}  // namespace

void simulateMouse(NativeWindow& window, SimulatedMouse action, int button, int x, int y, bool shift, bool ctrl,
                   unsigned long timeMs) {
  simulateMouseOn(window.clientHandle(), action, button, x, y, shift, ctrl, timeMs);
}

// Sends exactly one event. A full double click is therefore up to the caller: press, release,
// double click, release.
void simulateMouseOn(void* target, SimulatedMouse action, int button, int x, int y, bool shift, bool ctrl,
                     unsigned long timeMs) {
  QWidget& widget = *static_cast<QWidget*>(target);
  const QPointF local(x, y);
  const QPointF global = widget.mapToGlobal(local);
  const Qt::MouseButton which = qtMouseButton(button);
  QEvent::Type type = QEvent::MouseMove;
  switch (action) {
    case SimulatedMouse::Press:
      type = QEvent::MouseButtonPress;
      // The record changes before the event is built because Qt reports the buttons as they are
      // after the event: a press includes its own button, a release no longer does.
      heldButtons() |= which;
      break;
    case SimulatedMouse::DoubleClick:
      type = QEvent::MouseButtonDblClick;
      heldButtons() |= which;
      break;
    case SimulatedMouse::Release:
      type = QEvent::MouseButtonRelease;
      heldButtons() &= ~Qt::MouseButtons(which);
      break;
    case SimulatedMouse::Move: break;
  }
  // A move is caused by no button, so it carries NoButton whatever was passed; the held buttons
  // alone tell a drag from a plain move.
  QMouseEvent event(type, local, global, action == SimulatedMouse::Move ? Qt::NoButton : which, heldButtons(),
                    modifiers(shift, ctrl));
  event.setTimestamp(timeMs);
  QApplication::sendEvent(&widget, &event);
}

void simulateWheel(NativeWindow& window, int x, int y, int steps) {
  QWidget& widget = client(window);
  const QPointF local(x, y);
  // The turn is given as a vertical angle with no pixel delta, as from a notched wheel: 2 steps
  // give 240, -1 gives -120.
  QWheelEvent event(local, widget.mapToGlobal(local), QPoint(), QPoint(0, steps * kWheelStep), heldButtons(),
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

void simulateKey(NativeWindow& window, SimulatedKey key, bool shift, bool ctrl, bool keypad, char character) {
  simulateKeyOn(window.clientHandle(), key, shift, ctrl, keypad, character);
}

void* simulateKeyAtFocus(NativeWindow& window, SimulatedKey key, char character) {
  QMainWindow& shown = frame(window);
  shown.activateWindow();
  // Sets Qt's own notion of the active window as well as asking the window system for it; the
  // events are then processed so that focus changes have settled before the focus widget is read.
  QApplication::setActiveWindow(&shown);
  QApplication::processEvents();
  QWidget* target = shown.focusWidget() != nullptr ? shown.focusWidget() : &shown;
  simulateKeyOn(target, key, false, false, false, character);
  return target;
}

// Sends the press only, with no key release after it. The widget pointer must be that of a live
// QWidget.
void simulateKeyOn(void* widget, SimulatedKey key, bool shift, bool ctrl, bool keypad, char character) {
  const KeyFacts facts = keyFacts(key, character);
  Qt::Key qtKey = facts.key;
  // Qt reports Shift+Tab as a key of its own, and backward focus movement listens for that one.
  if (key == SimulatedKey::Tab && shift) qtKey = Qt::Key_Backtab;
  Qt::KeyboardModifiers held = modifiers(shift, ctrl);
  if (keypad) held |= Qt::KeypadModifier;
  // Shift does not alter the text: for a shifted letter the caller passes the capital itself.
  QString text = facts.text == nullptr ? QString(QChar(static_cast<char16_t>(character))) : QString::fromLatin1(facts.text);
  // With Control a letter types its control character: 'c' becomes 'C' (67), and 67 - 65 + 1 = 3.
  if (ctrl && (key == SimulatedKey::Letter)) text = QString(QChar(static_cast<char16_t>(QChar::toUpper(static_cast<char16_t>(character)) - 'A' + 1)));
  QKeyEvent event(QEvent::KeyPress, qtKey, held, text);
  QApplication::sendEvent(static_cast<QWidget*>(widget), &event);
}

void simulateContextMenuOn(void* target, int x, int y, bool byKeyboard) {
  QWidget& widget = *static_cast<QWidget*>(target);
  const QPoint local(x, y);
  QContextMenuEvent event(byKeyboard ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, local,
                          widget.mapToGlobal(local));
  QApplication::sendEvent(&widget, &event);
}

void simulateTypingOn(void* widget, std::string_view text) {
  for (const char c : text) {
    if (c == '\n') {
      simulateKeyOn(widget, SimulatedKey::Return);
      continue;
    }
    const QString typed = fromWindows1252(std::string_view(&c, 1));
    // The key code comes from the capital, the text from the character as typed: 'a' sends key
    // 0x41 with text "a" and no Shift, 'A' the same key with Shift. A letter such as 'é' (capital
    // 0xC9) has no key code here, but its text still arrives.
    const char16_t upper = typed.at(0).toUpper().unicode();
    // Printable ASCII keys have their upper-case character's code; others none.
    const int key = upper >= 0x20 && upper < 0x7F ? static_cast<int>(upper) : static_cast<int>(Qt::Key_unknown);
    QKeyEvent event(QEvent::KeyPress, key, typed.at(0).isUpper() ? Qt::ShiftModifier : Qt::NoModifier, typed);
    QApplication::sendEvent(static_cast<QWidget*>(widget), &event);
  }
}

// Goes through the frame's close event, so the window can refuse; whether it did is not reported.
void simulateCloseBox(NativeWindow& window) { frame(window).close(); }

// The command's handlers run inside trigger(). If one opens a modal dialog, this call does not
// return until the dialog closes, so its answer must be arranged beforehand. A disabled item gives
// false, as a missing one does.
bool simulateMenuChoice(NativeWindow& window, int command) {
  QAction* action = menuAction(window, command);
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

bool simulateToolbarClick(NativeWindow& window, int command) {
  QAction* action = toolbarAction(window, command, nullptr);
  if (action == nullptr || !action->isEnabled()) return false;
  action->trigger();
  return true;
}

bool simulateMenuOpen(NativeWindow& window, int popup) {
  QAction* action = menuAction(window, popup);
  if (action == nullptr || action->menu() == nullptr) return false;
  // Only the signal is sent: handlers that update the items run, but no popup appears on the
  // screen.
  emit action->menu()->aboutToShow();
  return true;
}

bool showMenuPopup(NativeWindow& window, int popup) {
  QAction* action = menuAction(window, popup);
  if (action == nullptr || action->menu() == nullptr || frame(window).menuWidget() == nullptr) return false;
  frame(window).menuBar()->setActiveAction(action);
  return action->menu()->isVisible();
}

bool simulateMenuHover(NativeWindow& window, int command) {
  QAction* action = menuAction(window, command);
  if (action == nullptr) return false;
  // Emits the hover signal without moving a pointer. A disabled item is hovered as well, unlike in
  // simulateMenuChoice.
  action->hover();
  return true;
}

// Sends the hide signal of the first menu-bar title that has a popup, and stops there; no popup is
// actually hidden.
void simulateMenuClose(NativeWindow& window) {
  if (frame(window).menuWidget() == nullptr) return;
  for (QAction* action : frame(window).menuBar()->actions()) {
    if (action->menu() == nullptr) continue;
    emit action->menu()->aboutToHide();
    return;
  }
}

bool closeShownPopupAfter(const std::function<void()>& step) {
  if (QApplication::activePopupWidget() == nullptr) return false;
  step();
  // Asked for again because the step may itself have closed the popup or opened another.
  if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  return true;
}

ScreenPoint widgetOnScreen(void* widget) {
  const auto* shown = static_cast<const QWidget*>(widget);
  const QPoint centre = shown->mapToGlobal(shown->rect().center());
  return {centre.x(), centre.y()};
}

std::optional<MenuStep> menuStepOnScreen(NativeWindow& window, int command) {
  if (frame(window).menuWidget() == nullptr) return std::nullopt;
  const QMenuBar* bar = frame(window).menuBar();
  std::vector<QAction*> path;
  if (!pathTo(bar->actions(), command, path)) return std::nullopt;
  // Climbs past each popup already on the screen. For File > Export > item: with nothing open the
  // level stays 0 (the File title), with File open it is 1 (Export), with both open 2 (the item).
  // The bound keeps the last entry, which has no menu, from being asked for one.
  std::size_t level = 0;
  while (level + 1 < path.size() && path[level]->menu()->isVisible()) ++level;
  // An action's rectangle is relative to the widget that draws it, so the same bar or popup must
  // do the mapping to the screen.
  const QWidget* holder = level == 0 ? static_cast<const QWidget*>(bar) : path[level - 1]->menu();
  const QRect place = level == 0 ? bar->actionGeometry(path[0]) : path[level - 1]->menu()->actionGeometry(path[level]);
  const QPoint centre = holder->mapToGlobal(place.center());
  return MenuStep{{centre.x(), centre.y()}, static_cast<int>(level)};
}

// Lists the popup's direct items only; a submenu counts as one entry. An unknown popup and an
// empty one both give an empty list.
std::vector<int> popupItemIds(NativeWindow& window, int popup) {
  std::vector<int> ids;
  const QAction* action = menuAction(window, popup);
  if (action == nullptr || action->menu() == nullptr) return ids;
  for (const QAction* item : action->menu()->actions()) ids.push_back(commandOf(item));
  return ids;
}

std::vector<int> toolbarCommands(NativeWindow& window) {
  std::vector<int> commands;
  for (const QToolBar* toolbar : frame(window).findChildren<QToolBar*>()) {
    for (const QAction* action : toolbar->actions()) commands.push_back(action->isSeparator() ? 0 : commandOf(action));
  }
  return commands;
}

std::string toolbarButtonTip(NativeWindow& window, int command) {
  const QAction* action = toolbarAction(window, command, nullptr);
  // Qt falls back on the action's text when no tooltip was set, so a text here does not prove that
  // one was.
  return action == nullptr ? std::string() : toWindows1252(action->toolTip());
}

int toolbarButtonState(NativeWindow& window, int command) {
  QAction* action = toolbarAction(window, command, nullptr);
  if (action == nullptr) return -1;
  // An enabled, checked button gives 1 | 2 = 3; a disabled, checked one gives 2.
  return (action->isEnabled() ? 1 : 0) | (action->isChecked() ? 2 : 0);
}

long toolbarButtonPixel(NativeWindow& window, int command, int x, int y) {
  QToolBar* toolbar = nullptr;
  const QAction* action = toolbarAction(window, command, &toolbar);
  if (action == nullptr) return -1;
  // The pixmap is asked for in the icon's normal mode, so a disabled button yields its ordinary
  // colours, not the greyed ones. It can be smaller than the size requested, hence the check of
  // the point.
  const QImage image = action->icon().pixmap(toolbar->iconSize()).toImage();
  if (!image.valid(x, y)) return -1;
  // Drops the alpha byte: 0xFF336699 becomes 0x336699. The result is never negative, so it cannot
  // be mistaken for -1.
  return static_cast<long>(image.pixel(x, y) & 0xFFFFFFu);
}

// Qt answers with the application's icon when the frame has none of its own, so that counts too.
bool windowHasIcon(NativeWindow& window) { return !frame(window).windowIcon().isNull(); }

}  // namespace orva::platform

namespace orva::platform {

namespace {

// Removes every ampersand, so "&Yes" is compared and reported as "Yes".
std::string captionOf(const QAbstractButton* button) {
  QString caption = button->text();
  caption.remove(QLatin1Char('&'));
  return toWindows1252(caption);
}

// Runs the answer once the modal dialog is up (inside its own event loop).
void whenModalShows(std::function<void(QWidget&)> answer) {
  // A zero timer fires at the next pass of an event loop, which is the dialog's own if the caller
  // opens it straight away. It looks only once: with no modal dialog up by then, the answer is
  // dropped.
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr) answer(*modal);
  });
}

// How often and how many times the answer to a file dialog looks whether one is up: 15 s in all.
constexpr int kFileDialogLookMilliseconds = 20;
// The count includes the first look, which comes without a wait, so the last one falls after 749 *
// 20 ms = 14.98 s.
constexpr int kFileDialogLooks = 750;

// Runs the answer once a file dialog is up, passing over the modal dialogs a command shows before
// it (its own parameters, answered by their script): looked for at each pass of the event loop.
void whenFileDialogShows(std::function<void(QFileDialog&)> answer, int looksLeft = kFileDialogLooks) {
  const int wait = looksLeft == kFileDialogLooks ? 0 : kFileDialogLookMilliseconds;
  // Each look is a fresh single-shot timer that hands the answer on to the next; the lambda is
  // mutable so that the answer can be moved out. After the last look it is dropped without notice.
  QTimer::singleShot(wait, [answer = std::move(answer), looksLeft]() mutable {
    if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      answer(*dialog);
    } else if (looksLeft > 1) {
      whenFileDialogShows(std::move(answer), looksLeft - 1);
    }
  });
}

}  // namespace

// Returns at once, before any box is up. The caption and the step are copied into the answer, but
// seen is kept as a bare pointer and must live until the box has been answered. A modal dialog of
// another kind is left standing.
void answerNextMessageBox(const std::string& caption, SeenDialog* seen, const std::function<void()>& whileShown) {
  whenModalShows([caption, seen, whileShown](QWidget& widget) {
    auto* box = qobject_cast<QMessageBox*>(&widget);
    if (box == nullptr) return;
    if (whileShown) whileShown();
    QList<QAbstractButton*> buttons = box->buttons();
    // The box does not list its buttons in screen order; sorting by x gives them left to right,
    // both for the report and for the search by caption.
    std::sort(buttons.begin(), buttons.end(),
              [](const QAbstractButton* a, const QAbstractButton* b) { return a->x() < b->x(); });
    if (seen != nullptr) {
      seen->title = toWindows1252(box->windowTitle());
      seen->text = toWindows1252(box->text());
      // Entries are appended, so a SeenDialog used twice holds the buttons of both boxes.
      for (const QAbstractButton* button : buttons) seen->buttons.push_back(captionOf(button));
      if (box->defaultButton() != nullptr) seen->defaultButton = captionOf(box->defaultButton());
      for (const QLabel* label : box->findChildren<QLabel*>()) {
        // The label showing the message is recognised by its text, as the box has other labels,
        // such as the one for its icon.
        if (label->text() == box->text()) seen->textLineHeight = QFontMetrics(label->font()).height();
      }
    }
    for (QAbstractButton* button : buttons) {
      if (captionOf(button) == caption) {
        button->click();
        return;
      }
    }
    // With no button of that caption the box is still closed, as otherwise its event loop would
    // keep the caller waiting.
    box->reject();
  });
}

void answerNextFileDialog(const std::string& name, SeenDialog* seen, const std::function<void()>& look) {
  whenFileDialogShows([name, seen, look](QFileDialog& dialog) {
    if (seen != nullptr) {
      seen->title = toWindows1252(dialog.windowTitle());
      for (const QString& filter : dialog.nameFilters()) seen->filters.push_back(toWindows1252(filter));
      seen->folder = fileSystemName(dialog.directory().absolutePath());
      seen->save = dialog.acceptMode() == QFileDialog::AcceptSave;
      if (const auto* list = dialog.findChild<QListWidget*>(QStringLiteral("namesOutsideUtf8"))) {
        for (int row = 0; row < list->count(); ++row) seen->namesOutsideUtf8.push_back(toWindows1252(list->item(row)->text()));
      }
    }
    if (look) look();
    if (name.empty()) {
      dialog.reject();
      return;
    }
    const QString path = fromWindows1252(name);
    // A full name opens its folder and selects its file; a name relative to the folder shown, a
    // folder before it or none, is typed into the edit field as it is given ("sub/LINE4.CSV").
    const bool relative = QDir::isRelativePath(path);
    if (!relative) dialog.selectFile(path);
    // Qt leaves the edit field alone while it has the focus (a dialog shown on a real server, once
    // painted): the name is typed there.
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        edit != nullptr && (relative || edit->hasFocus())) {
      // For a full path the folder was already set by selectFile, so only the last part is typed:
      // "/data/LINE4.CSV" gives "LINE4.CSV".
      edit->setText(relative ? path : QFileInfo(path).fileName());
    }
    // accept() is protected in QFileDialog but public in QDialog; being virtual, the call through
    // the base still runs the file dialog's version.
    static_cast<QDialog&>(dialog).accept();  // QFileDialog checks the name first
  });
}

// Looks once, at the next pass of the event loop, unlike the file dialog's answer: another modal
// dialog shown first uses up the answer.
void answerNextFolderDialog(const std::vector<std::string>& paths, SeenDialog* seen, const std::function<void()>& look) {
  whenModalShows([paths, seen, look](QWidget& widget) {
    auto* dialog = qobject_cast<QFileDialog*>(&widget);
    if (dialog == nullptr) return;
    // This and the button box are found by the object names Qt gives them in its own dialog.
    // Without the edit field or an accepting button no path is typed, and the browser is cancelled
    // at the end.
    auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QAbstractButton* ok = nullptr;
    for (QAbstractButton* button : box != nullptr ? box->buttons() : QList<QAbstractButton*>()) {
      if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) ok = button;
    }
    // Recorded before any path is typed, since typing changes the edit field and can change
    // whether OK is enabled.
    if (seen != nullptr) {
      seen->title = toWindows1252(dialog->windowTitle());
      seen->folder = fileSystemName(dialog->directory().absolutePath());
      if (edit != nullptr) seen->text = toWindows1252(edit->text());
      seen->okEnabled = ok != nullptr && ok->isEnabled();
    }
    if (look) look();
    for (const std::string& path : paths) {
      // A path the browser refuses leaves it open, so the next one is tried; once one is accepted
      // it is hidden and the remaining paths are skipped. The test comes before each path because
      // look may have closed it too.
      if (!dialog->isVisible() || edit == nullptr || ok == nullptr) break;
      edit->setText(fromWindows1252(path));
      ok->click();
    }
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace orva::platform
