#include "platform/qt/grid_simulation.h"

#include "platform/qt/grid_widget.h"
#include "platform/qt/qt_text.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>

namespace orva::platform {

namespace {

GridWidget& widgetOf(NativeGrid& grid) { return static_cast<GridWidget&>(grid); }

void sendMouse(QWidget& target, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
  QMouseEvent event(type, QPointF(at), target.mapToGlobal(QPointF(at)), button, held, modifiers);
  QApplication::sendEvent(&target, &event);
}

int headingItemRight(const GridHeaderStrip& strip, int item) {
  int x = 0;
  for (int k = 0; k <= item; ++k) x += strip.items()[static_cast<std::size_t>(k)].width;
  return x;
}

}  // namespace

ScrollBarState gridScrollBar(NativeGrid& grid, bool vertical) {
  const QScrollBar* bar = widgetOf(grid).scrollBar(vertical);
  if (bar == nullptr) return {};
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
  if (target == nullptr || item < 0 || item >= static_cast<int>(target->items().size())) return;
  const int left = item == 0 ? 0 : headingItemRight(*target, item - 1);
  const QPoint at(left + target->items()[static_cast<std::size_t>(item)].width / 2, target->height() / 2);
  const Qt::KeyboardModifiers modifiers = shift ? Qt::ShiftModifier : Qt::NoModifier;
  sendMouse(*target, QEvent::MouseButtonPress, at, Qt::LeftButton, modifiers);
  sendMouse(*target, QEvent::MouseButtonRelease, at, Qt::LeftButton, modifiers);
}

std::vector<std::string> gridRowLabelsShown(NativeGrid& grid) {
  std::vector<std::string> shown;
  for (const GridHeaderStrip* strip : widgetOf(grid).rowLabels()) {
    if (!strip->isHidden() && !strip->items().empty()) shown.push_back(strip->items().front().text);
  }
  return shown;
}

GridPicture grabGridCells(NativeGrid& grid) {
  const QImage image = widgetOf(grid).cellArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
  GridPicture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) picture.pixels.push_back(qtToRgb(image.pixel(x, y)));
  }
  return picture;
}

}  // namespace orva::platform
