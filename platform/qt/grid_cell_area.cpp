// A grid's cell area and the painter it hands to the grid's client (see grid_cell_area.h).

#include "platform/qt/grid_cell_area.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/window_styles.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace orva::platform {

namespace {

// The margin a one-line edit field keeps left and right of its text inside its contents rectangle.
constexpr int kEditHorizontalMargin = 2;

// Draws a grid's cells on request and turns mouse input over them into grid notices. Painting runs
// from paintEvent to the client's paintCells, which draws back through the painter object it is
// handed. pending_ is a second record, beside Qt's own, of the parts still to paint: invalidate
// and scrollBy add to it, paintEvent takes away what it is about to paint, and updateNow paints
// the rest without waiting for the event loop.
class CellPainter final : public GridPainter {
 public:
  CellPainter(GridCellArea& area, QPainter& painter) : area_(area), painter_(painter) {}

  void line(int x1, int y1, int x2, int y2) override {
    // With both ends the same the code below would still draw one pixel, so a line without length
    // ends here.
    if (x1 == x2 && y1 == y2) return;
    // The end is excluded: a line is one pixel shorter than the span.
    const int endX = x2 == x1 ? x2 : x2 - (x2 > x1 ? 1 : -1);
    // From (0,5) to (10,5) pixels 0 to 9 are drawn, from (10,5) to (0,5) pixels 10 to 1; a
    // coordinate that doesn't change isn't shortened.
    const int endY = y2 == y1 ? y2 : y2 - (y2 > y1 ? 1 : -1);
    painter_.setPen(Qt::black);
    painter_.drawLine(x1, y1, endX, endY);
  }
  void fill(const PixelRect& rect, int rgb) override { painter_.fillRect(qtRect(rect), QColor::fromRgb(rgbToQt(rgb))); }
  void text(std::string_view text, int x, int y, const PixelRect& clip, int rgb) override {
    if (clip.right <= clip.left || clip.bottom <= clip.top) return;
    painter_.save();
    painter_.setClipRect(qtRect(clip));
    painter_.setPen(QColor::fromRgb(rgbToQt(rgb)));
    // y is the text's top while Qt wants the baseline: y 10 and an ascent of 12 give 22. The
    // ascent is of the area's font, so the painter must carry the same one, as paintEvent sets it.
    painter_.drawText(QPoint(x, y + QFontMetrics(area_.font()).ascent()), fromWindows1252(text));
    painter_.restore();
  }
  void checkBox(const PixelRect& cell, bool checked, bool enabled, unsigned int /*style*/, int background,
                int highlight) override {
    const QRect target = qtRect(cell);
    painter_.drawImage(target.topLeft(), area_.checkBoxPicture(target.size(), checked, enabled, background, highlight));
  }
  EditTextPlace editTextPlace(const ControlTemplate& control, std::string_view text, int width, int height) override {
    return editTextPlaceOf(control, area_.font(), fromWindows1252(text), width, height);
  }

 private:
  GridCellArea& area_;
  QPainter& painter_;
};

}  // namespace

// {10, 20, 30, 40} becomes columns 10 to 29 and rows 20 to 39, so the width and height stay 20.
QRect qtRect(const PixelRect& rect) { return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)); }

// As a one-line edit field lays its text out: a line inside its contents rectangle two pixels in
// from each side and as high as the font, centred vertically; the text in it aligned by the
// field's style, a right-aligned one ending a pixel before the line's end.
EditTextPlace editTextPlaceOf(const ControlTemplate& control, const QFont& font, const QString& text, int width,
                              int height) {
  static QLineEdit* probe = nullptr;
  // One field, never shown, serves all calls for measuring, so its font and frame have to be set
  // anew each time.
  if (probe == nullptr) probe = new QLineEdit;
  probe->setFont(font);
  probe->setFrame((control.style & kWsBorder) != 0);
  QStyleOptionFrame option;
  option.initFrom(probe);
  option.rect = QRect(0, 0, width, height);
  option.lineWidth = probe->hasFrame() ? probe->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, probe) : 0;
  const QRect contents = probe->style()->subElementRect(QStyle::SE_LineEditContents, &option, probe);
  const QFontMetrics metrics(font);
  // The added 1 puts an odd spare pixel above the text: contents 20 high and a font 15 high move
  // the top down by 3.
  const int top = contents.y() + (contents.height() - metrics.height() + 1) / 2;
  const QRect line(contents.x() + kEditHorizontalMargin, top, contents.width() - 2 * kEditHorizontalMargin, metrics.height());
  const int widthUsed = metrics.horizontalAdvance(text) + 1;
  int scroll = 0;
  // Text too wide for the line keeps scroll 0 and so starts at the left, whatever the style.
  if (widthUsed <= line.width()) {
    if ((control.style & kEsRight) != 0) {
      // With the line at x 4, 100 wide, and an advance of 30, widthUsed is 31 and scroll -68, so x
      // is 72; centred, scroll is -34 and x is 38.
      scroll = widthUsed - line.width() + 1;
    } else if ((control.style & kEsCenter) != 0) {
      scroll = (widthUsed - line.width()) / 2;
    }
  }
  EditTextPlace place;
  place.x = line.x() - scroll;
  place.y = top;
  place.clip = {contents.left(), contents.top(), contents.right() + 1, contents.bottom() + 1};
  return place;
}

QImage YYImageOnHighlight(const QImage& source, QRgb background, QRgb highlight) {
  // The loop reads each pixel as one 32-bit QRgb, which this format guarantees. Only exact matches
  // change, with alpha left out of the comparison.
  QImage target = source.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < target.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(target.scanLine(y));
    for (int x = 0; x < target.width(); ++x) {
      if ((line[x] & 0xFFFFFFu) == (background & 0xFFFFFFu)) line[x] = highlight;
    }
  }
  return target;
}

GridCellArea::GridCellArea(QWidget* parent, std::function<GridClient*()> client,
                           std::function<int(const GridNotice&)> notify)
    : QWidget(parent), client_(std::move(client)), notify_(std::move(notify)) {
  // Qt no longer clears the area before a paint, so paintEvent has to cover all it is asked for,
  // with or without a client.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridCellArea::mousePressEvent(QMouseEvent* event) {
  const int button = event->button() == Qt::LeftButton ? 1 : (event->button() == Qt::RightButton ? 3 : 0);
  if (button == 0) return;
  GridNotice notice;
  notice.type = GridNotice::CellPress;
  notice.value = button;
  notice.modifiers = ((event->modifiers() & Qt::ControlModifier) != 0 ? kGridCtrl : 0) |
                     ((event->modifiers() & Qt::ShiftModifier) != 0 ? kGridShift : 0);
  notice.x = static_cast<int>(event->position().x());
  notice.y = static_cast<int>(event->position().y());
  notify_(notice);
}

void GridCellArea::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) == 0) return;
  GridNotice notice;
  notice.type = GridNotice::CellDrag;
  // Qt keeps sending moves to the pressed widget, so during a drag the position may lie outside
  // the area or be negative.
  notice.x = static_cast<int>(event->position().x());
  notice.y = static_cast<int>(event->position().y());
  notify_(notice);
}

void GridCellArea::contextMenuEvent(QContextMenuEvent* event) {
  GridNotice notice;
  notice.type = GridNotice::ContextMenu;
  notice.x = event->pos().x();
  notice.y = event->pos().y();
  notify_(notice);
}

void GridCellArea::invalidate(const QRect& rect) {
  // Kept here for updateNow; the update call still gets the part painted by the event loop if
  // updateNow isn't called.
  pending_ += rect;
  update(rect);
}

void GridCellArea::updateNow() {
  if (pending_.isEmpty()) return;
  const QRegion region = pending_;
  // Emptied before the repaint, so that parts marked while the client paints aren't lost.
  pending_ = QRegion();
  if (isVisible()) repaint(region);
}

void GridCellArea::scrollBy(int dx, int dy) {
  scroll(dx, dy);
  // In an area 100 high, a dy of -20 leaves the old picture on rows 0 to 79, and rows 80 to 99
  // become pending.
  QRegion uncovered(rect());
  uncovered -= rect().translated(dx, dy);
  pending_ += uncovered;
}

const QImage& GridCellArea::checkBoxPicture(QSize size, bool checked, bool enabled, int background, int highlight) {
  const auto key = std::make_tuple(size.width(), size.height(), checked, enabled, background, highlight);
  const auto found = pictures_.find(key);
  if (found != pictures_.end()) return found->second;
  QCheckBox box;
  box.setFont(font());
  box.setEnabled(enabled);
  box.setChecked(checked);
  QPalette palette = box.palette();
  palette.setColor(QPalette::Window, QColor::fromRgb(rgbToQt(background)));
  box.setPalette(palette);
  box.setAutoFillBackground(true);
  box.resize(size);
  // A real check box is drawn off screen, so the picture has the platform's look. Its filled
  // background is what the highlight replaces below.
  QImage picture = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (highlight >= 0) picture = YYImageOnHighlight(picture, rgbToQt(background), rgbToQt(highlight));
  // A std::map doesn't move its entries when others are added, so the returned reference stays
  // good.
  return pictures_.emplace(key, std::move(picture)).first->second;
}

void GridCellArea::paintEvent(QPaintEvent* event) {
  pending_ -= event->region();
  QPainter painter(this);
  painter.setFont(font());
  GridClient* client = client_();
  if (client == nullptr) {
    painter.fillRect(event->rect(), palette().window());
    return;
  }
  CellPainter cells(*this, painter);
  const QRect area = event->rect();
  // The rectangle bounds the whole region to paint, and its far edges move out by one because
  // PixelRect excludes them.
  client->paintCells({area.left(), area.top(), area.right() + 1, area.bottom() + 1}, cells);
}

}  // namespace orva::platform
