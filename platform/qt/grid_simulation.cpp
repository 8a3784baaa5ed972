/*
 * Drives a grid by sending Qt events to its parts or by working their scroll bars and buttons, and
 * reads back what those parts show. Entry points cast the NativeGrid to its GridWidget and pick
 * the strip, bar, cell area or editor concerned; where such a part is absent they do nothing or
 * give an empty result. Sent events are handled before the call returns, so the outcome can be
 * read at once, while postGridKey queues its events for the event loop. Focus, key, typing and
 * cell mouse input activates the grid's window first, because the focus widget decides where keys
 * land.
 */
#include "platform/qt/grid_simulation.h"

#include "platform/qt/grid_widget.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/widget_picture_qt.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>
#include <QWheelEvent>
#include <QWindow>

namespace orva::platform {

namespace {

// The cast is unchecked: the grid passed in must really be a GridWidget, as the one handed out by
// GridControl is.
GridWidget& widgetOf(NativeGrid& grid) { return static_cast<GridWidget&>(grid); }

// Follows Qt's convention for the held buttons: a press or move includes the button, a release no
// longer does. The event can live on the stack because sendEvent delivers it before returning and
// takes no ownership.
void sendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, modifiers);
  QApplication::sendEvent(&target, &event);
}

// Input goes to the active window, as a person's does.
void activate(GridWidget& grid) {
  QWidget* window = grid.window();
  if (window->isVisible() && !window->isActiveWindow()) QApplication::setActiveWindow(window);
}

// Where the keys go: the focus widget when it is in the grid, else the editor.
QWidget* keyTarget(GridWidget& grid) {
  QWidget* focused = QApplication::focusWidget();
  // isAncestorOf is false for the widget itself, so the grid needs its own comparison.
  if (focused != nullptr && (focused == &grid || grid.isAncestorOf(focused))) return focused;
  return grid.editorFocusTarget() != nullptr ? grid.editorFocusTarget() : &grid;
}

// Qt reports Shift+Tab as a key of its own, Key_Backtab, so Tab is the one key here that depends
// on Shift. Keys without a case become Key_unknown.
Qt::Key qtKeyOf(GridKey key, bool shift) {
  switch (key) {
    case GridKey::Tab: return shift ? Qt::Key_Backtab : Qt::Key_Tab;
    case GridKey::Enter: return Qt::Key_Return;
    case GridKey::Up: return Qt::Key_Up;
    case GridKey::Down: return Qt::Key_Down;
    case GridKey::Left: return Qt::Key_Left;
    case GridKey::Right: return Qt::Key_Right;
    case GridKey::PageUp: return Qt::Key_PageUp;
    case GridKey::PageDown: return Qt::Key_PageDown;
    case GridKey::Home: return Qt::Key_Home;
    case GridKey::End: return Qt::Key_End;
    case GridKey::Escape: return Qt::Key_Escape;
    case GridKey::Insert: return Qt::Key_Insert;
    case GridKey::Delete: return Qt::Key_Delete;
    case GridKey::A: return Qt::Key_A;
    case GridKey::C: return Qt::Key_C;
    case GridKey::V: return Qt::Key_V;
    case GridKey::X: return Qt::Key_X;
    default: return Qt::Key_unknown;
  }
}

Qt::KeyboardModifiers modifiersOf(bool shift, bool ctrl) {
  Qt::KeyboardModifiers modifiers;
  if (shift) modifiers |= Qt::ShiftModifier;
  if (ctrl) modifiers |= Qt::ControlModifier;
  return modifiers;
}

// Adds the widths up to and including the item, which gives the x of its right divider. The item
// must be below the item count, as nothing checks it here.
int headingItemRight(const GridHeaderStrip& strip, int item) {
  int x = 0;
  for (int k = 0; k <= item; ++k) x += strip.items()[static_cast<std::size_t>(k)].width;
  return x;
}

}  // namespace

ScrollBarState gridScrollBar(NativeGrid& grid, bool vertical) {
  const QScrollBar* bar = widgetOf(grid).scrollBar(vertical);
  if (bar == nullptr) return {};
  // Undoes the conversion in GridWidget::setScrollBar, where Qt's maximum is the highest position
  // and not the last index. A maximum of 99 with a page of 10 is stored as 90, and 90 + 10 - 1
  // gives 99 again.
  return {bar->maximum() + bar->pageStep() - 1, bar->pageStep(), bar->value(), bar->isEnabled()};
}

void simulateGridScroll(NativeGrid& grid, bool vertical, ScrollAction action, int position) {
  QScrollBar* bar = widgetOf(grid).scrollBar(vertical);
  if (bar == nullptr) return;
  switch (action) {
    case ScrollAction::LineBack: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case ScrollAction::LineForward: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    case ScrollAction::PageBack: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case ScrollAction::PageForward: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    default:
      // The slider must be down before it moves and be let go afterwards: GridWidget ignores the
      // move itself and scrolls on the sliderReleased signal, which only the last of these calls
      // brings about.
      bar->setSliderDown(true);
      bar->setSliderPosition(position);
      bar->setSliderDown(false);
      return;
  }
}

// A wheel event that nothing takes goes from the cell area to the grid; a simulated one does not
// travel (Qt passes only spontaneous wheel events on), so it is given to the grid.
void simulateGridWheel(NativeGrid& grid, int delta) {
  GridWidget& widget = widgetOf(grid);
  const QPointF at(widget.width() / 2.0, widget.height() / 2.0);
  QWheelEvent event(at, widget.mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&widget, &event);
}

std::vector<HeaderItem> gridHeadingItems(NativeGrid& grid) {
  const GridHeaderStrip* heading = widgetOf(grid).heading();
  return heading == nullptr ? std::vector<HeaderItem>{} : heading->items();
}

// Presses exactly on the divider, so the strip finds it at distance 0. For an item from 40 to 100
// and dx = 25, the press is at 100, the move goes to 125 and the owner is offered a width of 85.
// If zero-width items follow, the last of them is grabbed instead. The item must exist when there
// is a heading.
void simulateHeadingDrag(NativeGrid& grid, int item, int dx) {
  GridHeaderStrip* heading = widgetOf(grid).heading();
  if (heading == nullptr) return;
  const QPoint from(headingItemRight(*heading, item), heading->height() / 2);
  sendMouse(*heading, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::NoModifier);
  sendMouse(*heading, QEvent::MouseMove, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoModifier);
  sendMouse(*heading, QEvent::MouseButtonRelease, from + QPoint(dx, 0), Qt::LeftButton, Qt::NoModifier);
}

void simulateHeaderClick(NativeGrid& grid, int strip, int item, bool shift) {
  GridWidget& widget = widgetOf(grid);
  GridHeaderStrip* target = strip < 0 ? widget.heading()
                                      : (strip < static_cast<int>(widget.rowLabels().size())
                                             ? widget.rowLabels()[static_cast<std::size_t>(strip)]
                                             : nullptr);
  // A strip or item out of range is ignored, which also keeps the index into the widths below
  // valid.
  if (target == nullptr || item < 0 || item >= static_cast<int>(target->items().size())) return;
  const int left = item == 0 ? 0 : headingItemRight(*target, item - 1);
  // Aims at the middle of the item to keep away from the dividers. In an item under 8 pixels wide
  // the middle can still lie within a divider's reach, and the press may then start a drag.
  const QPoint at(left + target->items()[static_cast<std::size_t>(item)].width / 2, target->height() / 2);
  const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
  sendMouse(*target, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
  sendMouse(*target, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
}

std::vector<std::string> gridRowLabelsShown(NativeGrid& grid) {
  std::vector<std::string> shown;
  for (const GridHeaderStrip* strip : widgetOf(grid).rowLabels()) {
    // isHidden tells whether the strip itself was hidden; unlike isVisible it does not depend on
    // the window being shown, so labels are listed for a grid in an unshown window too.
    if (!strip->isHidden() && !strip->items().empty()) shown.push_back(strip->items().front().text);
  }
  return shown;
}

void simulateGridFocus(NativeGrid& grid) {
  GridWidget& widget = widgetOf(grid);
  activate(widget);
  QWidget* target = widget.editorFocusTarget() != nullptr ? widget.editorFocusTarget() : &widget;
  // The reason matters to the editor: a QLineEdit, for one, selects its whole text when focus
  // comes by Tab.
  target->setFocus(Qt::TabFocusReason);
}

void simulateGridKey(NativeGrid& grid, GridKey key, bool shift, bool ctrl) {
  GridWidget& widget = widgetOf(grid);
  activate(widget);
  const Qt::KeyboardModifiers modifiers = modifiersOf(shift, ctrl);
  QString text;
  if (key == GridKey::Tab && !shift) text = QStringLiteral("\t");
  if (key == GridKey::Enter) text = QStringLiteral("\r");
  if (ctrl && (key == GridKey::A || key == GridKey::C || key == GridKey::V || key == GridKey::X)) {
    // Ctrl with a letter carries a control character as its text, counted from A = 1: C gives 3, V
    // gives 22 and X gives 24.
    text = QString(QChar(static_cast<char16_t>(qtKeyOf(key, false) - Qt::Key_A + 1)));
  }
  QKeyEvent press(QEvent::KeyPress, qtKeyOf(key, shift), modifiers, text);
  // The target is looked up after activation, which can itself change the focus widget. Only a
  // press is sent, no release.
  QApplication::sendEvent(keyTarget(widget), &press);
}

void simulateGridTyping(NativeGrid& grid, std::string_view text) {
  GridWidget& widget = widgetOf(grid);
  activate(widget);
  // The target is looked up again for each character, since handling one may move the focus. Qt's
  // letter codes are those of the capitals, so "a" is sent as Key_A while the event's text keeps
  // the lower case.
  for (const QChar c : fromWindows1252(text)) {
    QKeyEvent press(QEvent::KeyPress, static_cast<Qt::Key>(c.toUpper().unicode()), Qt::NoModifier, QString(c));
    QApplication::sendEvent(keyTarget(widget), &press);
  }
}

void postGridKey(NativeGrid& grid, GridKey key, bool shift, bool ctrl) {
  GridWidget& widget = widgetOf(grid);
  activate(widget);
  QWindow* window = widget.window()->windowHandle();
  // A window has no handle until its native window has been created; until then nothing is queued.
  if (window == nullptr) return;
  const Qt::KeyboardModifiers modifiers = modifiersOf(shift, ctrl);
  // postEvent takes ownership and deletes the events after delivery, so they must come from the
  // heap. Posted in this order, the press arrives before the release.
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, qtKeyOf(key, shift), modifiers));
  QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyRelease, qtKeyOf(key, shift), modifiers));
}

// findChildren searches the whole tree below the grid, so nested widgets count and the grid itself
// does not.
int gridWidgetCount(NativeGrid& grid) { return static_cast<int>(widgetOf(grid).findChildren<QWidget*>().size()); }

void* gridKeyTarget(NativeGrid& grid) { return keyTarget(widgetOf(grid)); }

void simulateCellMouse(NativeGrid& grid, SimulatedMouse action, int button, int x, int y, bool shift) {
  GridWidget& widget = widgetOf(grid);
  activate(widget);
  QWidget& cells = widget.cellArea();
  // Any button number other than 3 is taken as the left one.
  const Qt::MouseButton qtButton = button == 3 ? Qt::RightButton : Qt::LeftButton;
  const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
  QEvent::Type type = QEvent::MouseMove;
  if (action == SimulatedMouse::Press) type = QEvent::MouseButtonPress;
  if (action == SimulatedMouse::Release) type = QEvent::MouseButtonRelease;
  if (action == SimulatedMouse::DoubleClick) type = QEvent::MouseButtonDblClick;
  // A move reports the button as held but, in the event below, names none as its cause, so a
  // simulated move is a drag and not a hover.
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(qtButton);
  QMouseEvent event(type, QPointF(x, y), cells.mapToGlobal(QPointF(x, y)), type == QEvent::MouseMove ? Qt::NoButton : qtButton,
                    held, modifiers);
  QApplication::sendEvent(&cells, &event);
  // Qt delivers the context menu request as an event separate from the press, so a sent press does
  // not bring one by itself.
  if (type == QEvent::MouseButtonPress && qtButton == Qt::RightButton) {
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(x, y), cells.mapToGlobal(QPoint(x, y)), modifiers);
    QApplication::sendEvent(&cells, &menu);
  }
}

void simulateEditorChoice(NativeGrid& grid, int item) {
  auto* combo = qobject_cast<QComboBox*>(widgetOf(grid).editorWidget());
  if (combo == nullptr || item < 0 || item >= combo->count()) return;
  combo->setCurrentIndex(item);
  // setCurrentIndex does not emit activated, which QComboBox keeps for choices made by the user,
  // so it is emitted here, even when the item was already current.
  emit combo->activated(item);
}

void simulateEditorArrow(NativeGrid& grid, bool up) {
  QWidget* editor = widgetOf(grid).editorWidget();
  if (editor == nullptr) return;
  const auto arrows = editor->findChildren<QToolButton*>();
  if (arrows.size() < 2) return;
  // Relies on the order of the editor's tool buttons: the first found is up, the second down.
  arrows[up ? 0 : 1]->click();
}

WidgetPicture grabGridCells(NativeGrid& grid) { return pictureOf(widgetOf(grid).cellArea()); }

}  // namespace orva::platform
