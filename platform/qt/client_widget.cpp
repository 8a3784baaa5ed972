#include "platform/qt/client_widget.h"

#include "platform/qt/canvas_image.h"
#include "platform/qt/key_translation.h"
#include "platform/qt/qt_text.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

namespace orva::platform {

namespace {

constexpr unsigned int kWhite = 0xFFFFFFFFu;

WindowInputSink& inputSink() {
  static WindowInputSink sink;
  return sink;
}

int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
  }
}

// Modifier bits of the mouse kinds: 1 Ctrl, 2 Shift, 4 left, 8 middle, 16 right button held.
int modifierBits(Qt::KeyboardModifiers keys, Qt::MouseButtons buttons) {
  int bits = 0;
  if (keys.testFlag(Qt::ControlModifier)) bits |= 1;
  if (keys.testFlag(Qt::ShiftModifier)) bits |= 2;
  if (buttons.testFlag(Qt::LeftButton)) bits |= 4;
  if (buttons.testFlag(Qt::MiddleButton)) bits |= 8;
  if (buttons.testFlag(Qt::RightButton)) bits |= 16;
  return bits;
}

int messageTime(const QInputEvent& event) { return static_cast<int>(event.timestamp() & 0x7FFFFFFF); }

}  // namespace

WindowInputSink setWindowInputSink(WindowInputSink sink) { return std::exchange(inputSink(), std::move(sink)); }

void deliverInput(int tag, const WindowInput& input) {
  if (inputSink()) inputSink()(tag, input);
}

QImage& canvasImage(Canvas& canvas) { return static_cast<ClientWidget&>(canvas).image(); }

ClientWidget::ClientWidget(int tag, int background, QWidget* parent)
    : QWidget(parent),
      tag_(tag),
      background_(background < 0 ? kWhite : rgbToQt(background)),
      image_(1, 1, QImage::Format_RGB32) {
  image_.fill(background_);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::fillRect(int x1, int y1, int x2, int y2, int rgb) {
  const QRect area = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
  QPainter painter(&image_);
  painter.fillRect(area.intersected(image_.rect()), QColor::fromRgb(rgbToQt(rgb)));
}

void ClientWidget::drawLine(int x1, int y1, int x2, int y2, int rgb, RasterMode mode) {
  QPainter painter(&image_);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (mode == RasterMode::Xor) painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  painter.setPen(QPen(QColor::fromRgb(rgbToQt(rgb)), 0));
  if (x1 == x2 && y1 == y2) {
    painter.drawPoint(x1, y1);
  } else {
    painter.drawLine(x1, y1, x2, y2);
  }
}

int ClientWidget::pixel(int x, int y) const {
  if (!image_.valid(x, y)) return -1;
  return qtToRgb(image_.pixel(x, y));
}

void ClientWidget::show() { update(); }

void ClientWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect(), image_, event->rect());
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  const QSize size = event->size().expandedTo(QSize(1, 1));
  if (size != image_.size()) {
    QImage grown(size, QImage::Format_RGB32);
    grown.fill(background_);
    QPainter painter(&grown);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = std::move(grown);
  }
  WindowInput input;
  input.type = WindowInput::Resize;
  input.width = event->size().width();
  input.height = event->size().height();
  deliverInput(tag_, input);
}

void ClientWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!exposePending_) return;
  exposePending_ = false;
  WindowInput input;
  input.type = WindowInput::Expose;
  input.x = 0;
  input.y = 0;
  input.width = QWidget::width();
  input.height = QWidget::height();
  deliverInput(tag_, input);
}

void ClientWidget::postMouse(WindowInput::Type type, const QMouseEvent& event) {
  WindowInput input;
  input.type = type;
  input.button = buttonNumber(event.button());
  input.modifiers = modifierBits(event.modifiers(), event.buttons());
  input.x = static_cast<int>(event.position().x());
  input.y = static_cast<int>(event.position().y());
  input.time = messageTime(event);
  deliverInput(tag_, input);
}

void ClientWidget::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  window()->raise();
  if (buttonNumber(event->button()) != 0) postMouse(WindowInput::MousePress, *event);
}

void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void ClientWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (buttonNumber(event->button()) != 0) postMouse(WindowInput::MouseRelease, *event);
}

void ClientWidget::mouseMoveEvent(QMouseEvent* event) { postMouse(WindowInput::MouseMove, *event); }

void ClientWidget::wheelEvent(QWheelEvent* event) {
  const int turn = event->angleDelta().y();
  if (turn == 0) return;
  WindowInput input;
  input.type = WindowInput::Wheel;
  input.button = turn > 0 ? 4 : 5;
  input.modifiers = modifierBits(event->modifiers(), event->buttons());
  input.x = static_cast<int>(event->position().x());
  input.y = static_cast<int>(event->position().y());
  input.time = messageTime(*event);
  deliverInput(tag_, input);
}

void ClientWidget::keyPressEvent(QKeyEvent* event) {
  WindowInput input;
  input.type = WindowInput::Key;
  translateKey(*event, input);
  if (input.virtualKey == 0) return;
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  input.x = pointer.x();
  input.y = pointer.y();
  input.time = messageTime(*event);
  deliverInput(tag_, input);
}

// Tab and Shift+Tab are keys of the client area, not focus moves.
bool ClientWidget::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace orva::platform
