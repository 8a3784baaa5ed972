/*
 * Acts on a dialog as keyboard and mouse would, mostly by building Qt events and sending them
 * straight to the widget concerned. The functions that give input to a field activate the dialog's
 * window first, find the widget by the field's position, and then send events or call the widget's
 * own slot. sendEvent runs the handlers before it returns, so the notices they send have gone out
 * by then. Nothing is remembered between calls; focus, caret and selection live in the widgets.
 */
#include "platform/qt/dialog_simulation.h"

#include "platform/qt/dialog_control.h"
#include "platform/qt/mouse_translation.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_picture_qt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QSlider>
#include <QTabBar>
#include <QToolButton>

namespace orva::platform {

namespace {

QWidget& dialogWidget(NativeDialog& dialog) { return *static_cast<QWidget*>(dialog.handle()); }

// Input goes to the active window, as a person's does.
void activate(NativeDialog& dialog) {
  QWidget* window = dialogWidget(dialog).window();
  // A child dialog's window() is the top-level window around it, which is the one that can be
  // active.
  if (window->isVisible() && !window->isActiveWindow()) QApplication::setActiveWindow(window);
}

// A field built of several parts may hand its focus to one of them, and keys have to go to that
// part.
QWidget* focusTarget(QWidget* widget) { return widget->focusProxy() != nullptr ? widget->focusProxy() : widget; }

// Only the press is sent. The text travels beside the key code, because text fields insert the
// event's text.
void sendKey(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
  QApplication::sendEvent(target, &press);
}

// The point is in the target's own pixels. held names the buttons down after the event, so a
// release of the only button passes none.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
  QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

void typeInto(QWidget* target, std::string_view text) {
  // Key codes of letters are those of the capitals: "a" is sent as Qt::Key_A with the text "a".
  for (const QChar c : fromWindows1252(text)) sendKey(target, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
}

void click(QWidget* target, QPoint at) {
  sendMouse(target, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
  sendMouse(target, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

}  // namespace

void simulateDialogKey(NativeDialog& dialog, DialogKey key) {
  activate(dialog);
  QWidget* target = QApplication::focusWidget();
  // With no focus in this window the key goes to the dialog itself. Otherwise the field sees it
  // first, and Qt passes it up to the dialog if the field ignores it.
  if (target == nullptr || target->window() != dialogWidget(dialog).window()) target = &dialogWidget(dialog);
  switch (key) {
    case DialogKey::Escape: sendKey(target, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b")); return;
    case DialogKey::Enter: sendKey(target, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); return;
    case DialogKey::F1: sendKey(target, Qt::Key_F1, Qt::NoModifier, {}); return;
    case DialogKey::Tab: sendKey(target, Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t")); return;
    case DialogKey::BackTab: sendKey(target, Qt::Key_Backtab, Qt::ShiftModifier, {}); return;
    case DialogKey::Up: sendKey(target, Qt::Key_Up, Qt::NoModifier, {}); return;
    case DialogKey::Down: sendKey(target, Qt::Key_Down, Qt::NoModifier, {}); return;
    case DialogKey::Backspace: sendKey(target, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")); return;
    case DialogKey::Paste: sendKey(target, Qt::Key_V, Qt::ControlModifier, {}); return;
  }
}

void simulateFieldFocus(NativeDialog& dialog, int index) {
  activate(dialog);
  fieldWidget(dialog, index)->setFocus(Qt::MouseFocusReason);
}

void simulateFieldPress(NativeDialog& dialog, int index) {
  activate(dialog);
  QWidget* widget = fieldWidget(dialog, index);
  auto* button = qobject_cast<QAbstractButton*>(widget);
  // click() runs the button's press and release without moving the focus.
  if (button != nullptr && button->isEnabled()) button->click();
}

void simulateFieldTyping(NativeDialog& dialog, int index, std::string_view text) {
  simulateFieldFocus(dialog, index);
  // The first character typed replaces the selection, so the selection must be made after the
  // focus is given and before typing.
  dialog.selectAllText(index);
  typeInto(focusTarget(fieldWidget(dialog, index)), text);
}

void simulateFieldKeys(NativeDialog& dialog, int index, std::string_view text) {
  QWidget* target = focusTarget(fieldWidget(dialog, index));
  if (!target->hasFocus()) simulateFieldFocus(dialog, index);
  typeInto(target, text);
}

ScreenPoint fieldOnScreen(NativeDialog& dialog, int index) { return widgetOnScreen(fieldWidget(dialog, index)); }

void simulateFieldClick(NativeDialog& dialog, int index) {
  activate(dialog);
  QWidget* widget = fieldWidget(dialog, index);
  QWidget* target = focusTarget(widget);
  // Qt gives focus by click only for events from the window system, so it is given by hand here,
  // under the same focus policy.
  if ((target->focusPolicy() & Qt::ClickFocus) != 0 && target->isEnabled()) target->setFocus(Qt::MouseFocusReason);
  click(widget, widget->rect().center());
}

void simulateSpinArrow(NativeDialog& dialog, int index, bool up) {
  activate(dialog);
  const auto arrows = fieldWidget(dialog, index)->findChildren<QToolButton*>();
  // The first tool button is taken as up and the second as down; a field with fewer is left alone.
  if (arrows.size() < 2) return;
  QToolButton* arrow = arrows[up ? 0 : 1];
  click(arrow, arrow->rect().center());
}

void simulateFieldChoice(NativeDialog& dialog, int index, int item) {
  activate(dialog);
  QWidget* widget = fieldWidget(dialog, index);
  if (auto* list = qobject_cast<QListWidget*>(widget)) {
    QListWidgetItem* chosen = list->item(item);
    if (chosen == nullptr) return;
    // The click needs a point inside the viewport, so the item is scrolled into view before its
    // rectangle is read.
    list->scrollToItem(chosen);
    click(list->viewport(), list->visualItemRect(chosen).center());
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    if (item < 0 || item >= combo->count()) return;
    combo->setCurrentIndex(item);
    // Setting the index does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted here, also when the item was already current.
    emit combo->activated(item);
  } else if (auto* tabs = widget->findChild<QTabBar*>()) {
    if (item < 0 || item >= tabs->count()) return;
    click(tabs, tabs->tabRect(item).center());
  }
}

void simulateListDoubleClick(NativeDialog& dialog, int index, int item) {
  // This is the first click of the pair; the double-click event and its release follow, in the
  // order Qt delivers them.
  simulateFieldChoice(dialog, index, item);
  auto* list = qobject_cast<QListWidget*>(fieldWidget(dialog, index));
  if (list == nullptr || list->item(item) == nullptr) return;
  const QPoint at = list->visualItemRect(list->item(item)).center();
  sendMouse(list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
  sendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

void simulateTrackbarMove(NativeDialog& dialog, int index, int position) {
  activate(dialog);
  // Unlike setValue, setSliderPosition can pass through the slider's move action as a drag does;
  // it also keeps the position within the range.
  if (auto* slider = qobject_cast<QSlider*>(fieldWidget(dialog, index))) slider->setSliderPosition(position);
}

void simulateDialogCloseBox(NativeDialog& dialog) { dialogWidget(dialog).window()->close(); }

void simulateDialogMouse(NativeDialog& dialog, int index, SimulatedMouse action, int button, int x, int y) {
  activate(dialog);
  QWidget* target = index < 0 ? &dialogWidget(dialog) : fieldWidget(dialog, index);
  const Qt::MouseButton which = qtMouseButton(button);
  switch (action) {
    case SimulatedMouse::Press: sendMouse(target, QEvent::MouseButtonPress, {x, y}, which, which); return;
    case SimulatedMouse::DoubleClick: sendMouse(target, QEvent::MouseButtonDblClick, {x, y}, which, which); return;
    case SimulatedMouse::Release: sendMouse(target, QEvent::MouseButtonRelease, {x, y}, which, Qt::NoButton); return;
    // No button is held, so this is a hovering move and not a drag.
    case SimulatedMouse::Move: sendMouse(target, QEvent::MouseMove, {x, y}, Qt::NoButton, Qt::NoButton); return;
  }
}

void simulateDialogResize(NativeDialog& dialog, int width, int height) { dialogWidget(dialog).resize(width, height); }

WidgetPicture grabField(NativeDialog& dialog, int index) { return pictureOf(*fieldWidget(dialog, index)); }

}  // namespace orva::platform
