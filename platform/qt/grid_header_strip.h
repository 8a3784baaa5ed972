#pragma once
// A header strip of a grid: a row of button-like items side by side (the heading strip: the
// corner and one per column; a row-label strip: one item). A press on an item's right divider
// starts dragging it when the owner agrees; a press and release on an item is a click.

#include "platform/qt/native_grid.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace orva::platform {

class GridHeaderStrip final : public QWidget {
 public:
  // The owner's answer to a notice (as GridClient::notice).
  using Notify = std::function<int(const GridNotice&)>;
  // strip: -1 the heading strip, k the row-label strip k.
  GridHeaderStrip(QWidget* parent, int strip, Notify notify, std::function<bool()> resizable);

  void setItems(const std::vector<HeaderItem>& items);
  const std::vector<HeaderItem>& items() const { return items_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  int itemLeft(int item) const;
  int itemAt(int x) const;
  // The item whose right divider lies under x, -1 none.
  int dividerAt(int x) const;
  GridNotice noticeOf(GridNotice::Type type, int item) const;

  int strip_;
  Notify notify_;
  std::function<bool()> resizable_;
  std::vector<HeaderItem> items_;
  int tracked_ = -1;   // the item whose divider is dragged
  int pressed_ = -1;   // the item pressed for a click
};

}  // namespace orva::platform
