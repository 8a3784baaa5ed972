// The scrollable image view of a bitmap viewer (see image_pane.h).

#include "platform/qt/image_pane.h"

#include "platform/qt/image_canvas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <utility>

namespace orva::platform {

namespace {

constexpr int kImagePaneLineStep = 16;  // pixels an arrow key scrolls

// The image at its own size; the scroll area around it scrolls it.
class ImageView final : public QWidget {
 public:
  ImageView(QScrollArea& area, const ImagePaneEvents& events) : area_(area), events_(events) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then skips erasing the background before a paint; the image is as large as the widget and
    // covers it.
    setAttribute(Qt::WA_OpaquePaintEvent);
  }

  void setImage(Canvas& image) {
    // Only the address is kept, so the canvas must live as long as it is shown. A later change of
    // its size is not followed until setImage() is called again.
    image_ = &image;
    resize(image.width(), image.height());
    update();
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QPainter painter(this);
    // Gives null both before the first image is set and for another kind of canvas; nothing is
    // drawn then.
    auto* canvas = dynamic_cast<ImageCanvas*>(image_);
    if (canvas == nullptr) return;
    canvas->endPainting();
    // The same rectangle serves as target and source, since one widget pixel is one image pixel;
    // only the part to be repainted is copied.
    painter.drawImage(event->rect(), canvas->image(), event->rect());
  }

  void mousePressEvent(QMouseEvent* event) override { press(*event, false); }
  // Qt sends this in place of the second press, so it goes through press() too and can start a
  // drag.
  void mouseDoubleClickEvent(QMouseEvent* event) override { press(*event, true); }

  void mouseMoveEvent(QMouseEvent* event) override {
    if ((event->buttons() & Qt::LeftButton) == 0) return;
    // Measured in screen coordinates, because scrolling moves this widget under the pointer and
    // would distort local ones. The image follows the hand: a move of 10 right and 4 up gives (10,
    // -4), so the horizontal bar falls by 10 and the vertical one rises by 4.
    const QPoint moved = event->globalPosition().toPoint() - dragFrom_;
    dragFrom_ = event->globalPosition().toPoint();
    bar(Qt::Horizontal).setValue(bar(Qt::Horizontal).value() - moved.x());
    bar(Qt::Vertical).setValue(bar(Qt::Vertical).value() - moved.y());
  }

  void mouseReleaseEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton) unsetCursor();
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool across = (event->modifiers() & Qt::ControlModifier) != 0;
    // Control turns the page keys sideways; the arrow keys ignore it.
    QScrollBar& pageBar = bar(across ? Qt::Horizontal : Qt::Vertical);
    switch (event->key()) {
      case Qt::Key_PageUp: pageBar.setValue(pageBar.value() - pageBar.pageStep()); break;
      case Qt::Key_PageDown: pageBar.setValue(pageBar.value() + pageBar.pageStep()); break;
      case Qt::Key_Up: step(Qt::Vertical, -1); break;
      case Qt::Key_Down: step(Qt::Vertical, 1); break;
      case Qt::Key_Left: step(Qt::Horizontal, -1); break;
      case Qt::Key_Right: step(Qt::Horizontal, 1); break;
      default: QWidget::keyPressEvent(event); break;
    }
  }

 private:
  QScrollBar& bar(Qt::Orientation axis) {
    return *(axis == Qt::Horizontal ? area_.horizontalScrollBar() : area_.verticalScrollBar());
  }
  void step(Qt::Orientation axis, int sign) { bar(axis).setValue(bar(axis).value() + sign * kImagePaneLineStep); }

  // Reports left, right and middle as 1, 2 and 3 and drops other buttons. The position is in the
  // view's own coordinates, hence in image pixels however far the pane is scrolled.
  void press(const QMouseEvent& event, bool doubleClick) {
    int button = 0;
    switch (event.button()) {
      case Qt::LeftButton: button = 1; break;
      case Qt::RightButton: button = 2; break;
      case Qt::MiddleButton: button = 3; break;
      default: return;
    }
    if (button == 1) {
      dragFrom_ = event.globalPosition().toPoint();
      setCursor(Qt::SizeAllCursor);
    }
    if (events_.mouse) events_.mouse(button, static_cast<int>(event.position().x()), static_cast<int>(event.position().y()), doubleClick);
  }

  QScrollArea& area_;
  // Refers to the events_ member of QtImagePane, whose destructor deletes the area, and this view
  // with it, before that member goes.
  const ImagePaneEvents& events_;
  Canvas* image_ = nullptr;
  QPoint dragFrom_;
};

// Joins the scroll area, the view and the caller's events. The area is a child of the client
// widget, so it can be deleted either by this object or along with the client.
class QtImagePane final : public ImagePane, public QObject {
 public:
  QtImagePane(QWidget& client, ImagePaneEvents events) : events_(std::move(events)), client_(&client) {
    area_ = new QScrollArea(&client);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area_->setFrameShape(QFrame::NoFrame);
    view_ = new ImageView(*area_, events_);
    // The area takes ownership of the view, so deleting the area is enough.
    area_->setWidget(view_);
    area_->setGeometry(client.rect());
    // Runs on a change of either bar, whether from a drag, a key or show(), and passes both
    // positions. A show() that moves both axes can therefore report twice.
    const auto report = [this] {
      if (events_.scrolled) events_.scrolled(scrollX(), scrollY());
    };
    QObject::connect(area_->horizontalScrollBar(), &QScrollBar::valueChanged, this, report);
    QObject::connect(area_->verticalScrollBar(), &QScrollBar::valueChanged, this, report);
    // Tells the caller when the area is deleted from outside, as when the client widget goes.
    QObject::connect(area_, &QObject::destroyed, this, [this] {
      if (events_.gone) events_.gone();
    });
    client.installEventFilter(this);
    area_->show();
    view_->setFocus();
  }

  ~QtImagePane() override {
    if (client_ != nullptr) client_->removeEventFilter(this);
    if (area_ != nullptr) {
      // Disconnected first, so that deleting the pane itself does not call events_.gone.
      QObject::disconnect(area_, nullptr, this, nullptr);
      delete area_;
    }
  }

  void show(Canvas& image, int x, int y) override {
    // The image comes before the positions: its size decides the bars' ranges, and setValue()
    // clamps to them. A negative x or y leaves that axis where the bar stands.
    view_->setImage(image);
    if (x >= 0) area_->horizontalScrollBar()->setValue(x);
    if (y >= 0) area_->verticalScrollBar()->setValue(y);
  }

  int scrollX() const override { return area_ != nullptr ? area_->horizontalScrollBar()->value() : 0; }
  int scrollY() const override { return area_ != nullptr ? area_->verticalScrollBar()->value() : 0; }
  int pageWidth() const override { return area_ != nullptr ? area_->horizontalScrollBar()->pageStep() : 0; }
  int pageHeight() const override { return area_ != nullptr ? area_->verticalScrollBar()->pageStep() : 0; }
  // The last pixel's index, not the bar's maximum: an image 640 wide gives 639 whatever the page
  // width.
  int rangeX() const override { return view_ != nullptr ? view_->width() - 1 : 0; }
  int rangeY() const override { return view_ != nullptr ? view_->height() - 1 : 0; }
  int horizontalBarHeight() const override {
    return area_ != nullptr ? area_->horizontalScrollBar()->sizeHint().height() : 0;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Keeps the area filling the client; returning false lets the client handle the resize as
    // well.
    if (watched == client_ && event->type() == QEvent::Resize && area_ != nullptr) area_->setGeometry(client_->rect());
    return false;
  }

 private:
  ImagePaneEvents events_;
  // These pointers turn null when Qt deletes their widgets, which the destructor and the getters
  // test for.
  QPointer<QWidget> client_;
  QPointer<QScrollArea> area_;
  QPointer<ImageView> view_;
};

}  // namespace

// Returns null when the window has no client widget; otherwise the caller owns the pane.
std::unique_ptr<ImagePane> createImagePane(NativeWindow& window, ImagePaneEvents events) {
  auto* client = static_cast<QWidget*>(window.clientHandle());
  if (client == nullptr) return nullptr;
  return std::make_unique<QtImagePane>(*client, std::move(events));
}

}  // namespace orva::platform
