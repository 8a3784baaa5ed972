// A grid's header strip (see grid_header_strip.h).

#include "platform/qt/grid_header_strip.h"

#include "platform/qt/qt_text.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

#include <cstdlib>

namespace orva::platform {

namespace {

// A divider is grabbed within this many pixels of it.
constexpr int kDividerReach = 3;

// Ctrl gives 1 and Shift gives 2, so both held together give 3 and neither gives 0.
int modifierBitsOf(Qt::KeyboardModifiers modifiers) {
  return ((modifiers & Qt::ControlModifier) != 0 ? 1 : 0) | ((modifiers & Qt::ShiftModifier) != 0 ? 2 : 0);
}

}  // namespace

GridHeaderStrip::GridHeaderStrip(QWidget* parent, int strip, Notify notify, std::function<bool()> resizable)
    : QWidget(parent), strip_(strip), notify_(std::move(notify)), resizable_(std::move(resizable)) {
  // Without tracking, Qt sends moves only while a button is held, and the split cursor would not
  // show when the pointer merely passes over a divider.
  setMouseTracking(true);
}

void GridHeaderStrip::setItems(const std::vector<HeaderItem>& items) {
  items_ = items;
  update();
}

int GridHeaderStrip::itemLeft(int item) const {
  int x = 0;
  for (int k = 0; k < item; ++k) x += items_[static_cast<std::size_t>(k)].width;
  return x;
}

// Each item covers its left edge but not its right one, so a zero-width item is never hit: with
// widths 50, 0 and 30, x = 50 gives item 2. A point outside the row gives -1.
int GridHeaderStrip::itemAt(int x) const {
  int left = 0;
  for (std::size_t k = 0; k < items_.size(); ++k) {
    if (x >= left && x < left + items_[k].width) return static_cast<int>(k);
    left += items_[k].width;
  }
  return -1;
}

// The last match wins, so a zero-width item can be dragged open again: with widths 50 and 0, both
// dividers lie at 50 and x = 51 gives item 1.
int GridHeaderStrip::dividerAt(int x) const {
  int found = -1;
  int right = 0;
  for (std::size_t k = 0; k < items_.size(); ++k) {
    right += items_[k].width;
    if (std::abs(x - right) <= kDividerReach) found = static_cast<int>(k);
  }
  return found;
}

GridNotice GridHeaderStrip::noticeOf(GridNotice::Type type, int item) const {
  GridNotice notice;
  notice.type = type;
  notice.control = strip_;
  notice.item = item;
  return notice;
}

void GridHeaderStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  int left = 0;
  for (const HeaderItem& item : items_) {
    if (item.width > 0) {
      QStyleOptionHeader option;
      option.initFrom(this);
      option.rect = QRect(left, 0, item.width, height());
      option.text = fromWindows1252(item.text);
      option.textAlignment = (item.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter;
      option.position = QStyleOptionHeader::Middle;
      style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
    left += item.width;
  }
}

void GridHeaderStrip::mousePressEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x());
  if (event->button() != Qt::LeftButton) return;
  const int divider = dividerAt(x);
  // An answer of 0 starts the drag; with any other answer the press counts as the first half of a
  // click.
  if (divider >= 0 && notify_(noticeOf(GridNotice::HeaderTrackBegin, divider)) == 0) {
    tracked_ = divider;
    return;
  }
  pressed_ = itemAt(x);
}

void GridHeaderStrip::mouseMoveEvent(QMouseEvent* event) {
  const int x = static_cast<int>(event->position().x());
  if (tracked_ < 0) {
    setCursor(resizable_() && dividerAt(x) >= 0 ? Qt::SplitHCursor : Qt::ArrowCursor);
    return;
  }
  GridNotice notice = noticeOf(GridNotice::HeaderTrack, tracked_);
  // The width runs from the item's left edge to the pointer: with widths 40 and 60, dragging
  // divider 1 to x = 130 offers 90. Left of the item it stays 0.
  notice.value = std::max(x - itemLeft(tracked_), 0);
  // The owner's answer becomes the width, not the value offered, so the owner can limit it.
  items_[static_cast<std::size_t>(tracked_)].width = notify_(notice);
  update();
}

void GridHeaderStrip::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (tracked_ >= 0) {
    // The drag is over before the owner hears of it.
    tracked_ = -1;
    notify_(noticeOf(GridNotice::HeaderTrackEnd, -1));
    return;
  }
  const int item = itemAt(static_cast<int>(event->position().x()));
  // A release on another item than the pressed one is no click.
  if (item >= 0 && item == pressed_) {
    GridNotice notice = noticeOf(GridNotice::HeaderClick, item);
    notice.modifiers = modifierBitsOf(event->modifiers());
    notify_(notice);
  }
  pressed_ = -1;
}

}  // namespace orva::platform
