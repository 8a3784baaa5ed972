#pragma once
// A grid's cell area: painted by the grid's client from its cells; it remembers the parts marked
// for repainting so that an update paints them at once.

#include "platform/qt/native_grid.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <map>
#include <tuple>

namespace orva::platform {

class GridCellArea final : public QWidget {
 public:
  // client: the grid's client (nullptr none), which paints; notify: where mouse notices go.
  GridCellArea(QWidget* parent, std::function<GridClient*()> client, std::function<int(const GridNotice&)> notify);

  void invalidate(const QRect& rect);
  void updateNow();
  void scrollBy(int dx, int dy);
  // A check box picture of the size on the background, checked or not, enabled or not, its
  // background turned into the highlight colour unless that is -1 (made once, then kept).
  const QImage& checkBoxPicture(QSize size, bool checked, bool enabled, int background, int highlight);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  std::function<GridClient*()> client_;
  std::function<int(const GridNotice&)> notify_;
  QRegion pending_;
  std::map<std::tuple<int, int, bool, bool, int, int>, QImage> pictures_;
};

// A rectangle of pixels (the far edges excluded) as Qt's (the far edges included).
QRect qtRect(const PixelRect& rect);

// Where a one-line edit field of the control's class and style, width by height pixels in the
// font, shows the first character of the text (the rule the grid's editors and painting share).
EditTextPlace editTextPlaceOf(const ControlTemplate& control, const QFont& font, const QString& text, int width,
                              int height);

// The picture with every pixel of the background colour turned into the highlight colour, the
// others unchanged: how a selected check-box cell looks.
QImage YYImageOnHighlight(const QImage& source, QRgb background, QRgb highlight);

}  // namespace orva::platform
