#pragma once
// The client area of a toolkit window: shows its persistent image and turns Qt input into
// window input messages.

#include "platform/qt/native_window.h"

#include <QImage>
#include <QWidget>

namespace orva::platform {

void deliverInput(int tag, const WindowInput& input);

class ClientWidget final : public QWidget, public Canvas {
 public:
  ClientWidget(int tag, int background, QWidget* parent);

  int width() const override { return image_.width(); }
  int height() const override { return image_.height(); }
  void fillRect(int x1, int y1, int x2, int y2, int rgb) override;
  void drawLine(int x1, int y1, int x2, int y2, int rgb, RasterMode mode) override;
  int pixel(int x, int y) const override;
  void show() override;

  QImage& image() { return image_; }
  // Marks the image as lost (an expose is reported at the next show).
  void markExposed() { exposePending_ = true; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  void postMouse(WindowInput::Type type, const QMouseEvent& event);

  int tag_;
  unsigned int background_;
  QImage image_;
  bool exposePending_ = false;
};

}  // namespace orva::platform
