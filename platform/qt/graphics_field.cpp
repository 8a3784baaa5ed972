// A graphics field: a static control that shows its own image, which the program draws into
// whenever it likes; its mouse input, its showing and its size changes are noticed.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/image_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>

namespace orva::platform {

namespace {

class GraphicsFieldWidget final : public QWidget, public ImageCanvas {
 public:
  GraphicsFieldWidget(QWidget* parent, DialogControl::Notify notify)
      : QWidget(parent), ImageCanvas(-1), notify_(std::move(notify)) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
  }
  int width() const override { return ImageCanvas::width(); }
  int height() const override { return ImageCanvas::height(); }
  void show() override { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    painter.drawImage(event->rect(), image(), event->rect());
  }
  void resizeEvent(QResizeEvent* event) override {
    resizeImage(event->size());
    DialogNotice notice = noticeOf(DialogNotice::Resized);
    notice.x = event->size().width();
    notice.y = event->size().height();
    notify_(notice);
  }
  // Each showing asks for a drawing once, when the event loop next runs (as a paint would): the
  // image answers every repaint after it.
  void showEvent(QShowEvent* event) override {
    QWidget::showEvent(event);
    QMetaObject::invokeMethod(this, [this] { notify_(noticeOf(DialogNotice::Painted)); }, Qt::QueuedConnection);
  }
  void mousePressEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Press, *event); }
  void mouseDoubleClickEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::DoubleClick, *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Release, *event); }
  void mouseMoveEvent(QMouseEvent* event) override { mouse(DialogNotice::MouseAction::Move, *event); }

 private:
  void mouse(DialogNotice::MouseAction action, const QMouseEvent& event) {
    notify_(mouseNotice(action, event));
  }

  DialogControl::Notify notify_;
};

class GraphicsFieldControl final : public DialogControl {
 public:
  GraphicsFieldControl(const ControlTemplate& spec, GraphicsFieldWidget* field) : DialogControl(spec, field), field_(field) {}
  Canvas* canvas() override { return field_; }

 private:
  GraphicsFieldWidget* field_;
};

}  // namespace

std::unique_ptr<DialogControl> makeGraphicsField(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& notify) {
  return std::make_unique<GraphicsFieldControl>(spec, new GraphicsFieldWidget(dialog, notify));
}

}  // namespace orva::platform
