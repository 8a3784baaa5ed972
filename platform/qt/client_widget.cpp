/*
 * Shows an image that is kept between paints and turns Qt events into window input. Drawing
 * changes the image, show asks Qt for a repaint, and paintEvent copies the affected part to the
 * screen. The event handlers fill a WindowInput and pass it with the widget's tag to deliverInput,
 * which calls the one sink all these widgets share. Input that comes while no sink is set is
 * dropped.
 */
#include "platform/qt/client_widget.h"

#include "platform/qt/key_translation.h"
#include "platform/qt/mouse_translation.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <utility>

namespace orva::platform {

namespace {

WindowInputSink& inputSink() {
  static WindowInputSink sink;
  return sink;
}

// Keeps the low 31 bits, so the time is never negative as an int and starts again at 0 after
// 0x7FFFFFFF: a timestamp of 0x80000005 gives 5.
int messageTime(const QInputEvent& event) { return static_cast<int>(event.timestamp() & 0x7FFFFFFF); }

}  // namespace

// Returns the sink that was set before, so that a caller can put it back.
WindowInputSink setWindowInputSink(WindowInputSink sink) { return std::exchange(inputSink(), std::move(sink)); }

void deliverInput(int tag, const WindowInput& input) {
  if (inputSink()) inputSink()(tag, input);
}

ClientWidget::ClientWidget(int tag, int background, QWidget* parent)
    : QWidget(parent), ImageCanvas(background), tag_(tag) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt then does not clear the background before a paint, so paintEvent has to cover the whole
  // rectangle.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

// One update for any number of drawings until Qt paints: each drawing primitive shows the image.
void ClientWidget::show() {
  if (updatePending_) return;
  updatePending_ = true;
  update();
}

void ClientWidget::paintEvent(QPaintEvent* event) {
  // Without this reset show would return early for good and later drawings would ask for no
  // update.
  updatePending_ = false;
  QPainter painter(this);
  painter.drawImage(event->rect(), image(), event->rect());
}

void ClientWidget::resizeEvent(QResizeEvent* event) {
  // The image gets its new size before the message goes out, so a sink that draws at once draws
  // into the resized image.
  resizeImage(event->size());
  WindowInput input;
  input.type = WindowInput::Resize;
  input.width = event->size().width();
  input.height = event->size().height();
  deliverInput(tag_, input);
}

void ClientWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!exposePending_) return;
  // Cleared before the delivery, so that a markExposed called from within the sink is kept for the
  // next show.
  exposePending_ = false;
  WindowInput input;
  input.type = WindowInput::Expose;
  input.x = 0;
  input.y = 0;
  // Qualified because plain width() and height() give the size of the image here.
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
  // Focus and raising come with every press, even of a button that has no number and so sends no
  // message.
  setFocus(Qt::MouseFocusReason);
  window()->raise();
  if (buttonNumber(event->button()) != 0) postMouse(WindowInput::MousePress, *event);
}

// Qt sends this event in place of the second press; passed on as a press, it keeps each release
// paired with one.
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
  // One message per event whatever the angle: 120 and 240 both give a single button 4, -120 a
  // button 5.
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
  // The pointer's place is read from the screen and may lie outside the widget, giving negative or
  // large values.
  const QPoint pointer = mapFromGlobal(QCursor::pos());
  input.x = pointer.x();
  input.y = pointer.y();
  input.time = messageTime(*event);
  deliverInput(tag_, input);
}

// Tab and Shift+Tab are keys of the client area, not focus moves.
bool ClientWidget::focusNextPrevChild(bool /*next*/) { return false; }

}  // namespace orva::platform
