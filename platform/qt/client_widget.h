#pragma once
// The client area of a toolkit window: shows its persistent image and turns Qt input into
// window input messages.

#include "platform/qt/image_canvas.h"

#include <QWidget>

namespace orva::platform {

void deliverInput(int tag, const WindowInput& input);

class ClientWidget final : public QWidget, public ImageCanvas {
 public:
  ClientWidget(int tag, int background, QWidget* parent);

  int width() const override { return ImageCanvas::width(); }
  int height() const override { return ImageCanvas::height(); }
  void show() override;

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
  bool exposePending_ = false;
  bool updatePending_ = false;  // an update asked of Qt and not painted yet
};

}  // namespace orva::platform
