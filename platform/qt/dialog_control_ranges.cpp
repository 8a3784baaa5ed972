// Controls of a position in a range: progress bars, trackbars, scroll bars and up-down buttons.

#include "platform/qt/dialog_control_kinds.h"
#include "platform/qt/window_styles.h"

#include <QPainter>
#include <QProgressBar>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSizeGrip>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace orva::platform {

namespace {

class ProgressControl final : public DialogControl {
 public:
  ProgressControl(const ControlTemplate& spec, QProgressBar* bar) : DialogControl(spec, bar), bar_(bar) {
    bar->setTextVisible(false);
    bar->setOrientation((spec.style & kPbsVertical) != 0 ? Qt::Vertical : Qt::Horizontal);
    bar->setRange(0, 100);
    // A new QProgressBar has no value yet and reports -1, so 0 is set to start at the low end.
    bar->setValue(0);
  }
  // The position is held to the range, as the range is set and as the position is.
  void setRange(int low, int high) override {
    // The position is read first because QProgressBar::setRange() resets the bar when its value
    // falls outside the new range. With the bar at 80 and a new range of 0 to 50, the saved 80 is
    // clamped to 50.
    const int position = bar_->value();
    bar_->setRange(low, high);
    setPosition(position);
  }
  void range(int& low, int& high) const override {
    low = bar_->minimum();
    high = bar_->maximum();
  }
  // QProgressBar::setValue() ignores a value outside the range, so without the clamp a position of
  // 120 in 0 to 100 would leave the bar where it was. Qt keeps the maximum at or above the
  // minimum, as std::clamp requires.
  void setPosition(int position) override { bar_->setValue(std::clamp(position, bar_->minimum(), bar_->maximum())); }
  int position() const override { return bar_->value(); }

 private:
  QProgressBar* bar_;
};

// A slider that also shows a trackbar's selection range as a band along its groove.
class SelectionSlider final : public QSlider {
 public:
  using QSlider::QSlider;
  void setSelection(int start, int end) {
    start_ = start;
    end_ = end;
    update();
  }
  int selectionStart() const { return start_; }
  int selectionEnd() const { return end_; }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QSlider::paintEvent(event);
    // Equal ends mean no selection, and a range of one value would divide by zero in the mapping
    // below.
    if (start_ == end_ || maximum() == minimum()) return;
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    const auto at = [this, &groove](int value) {
      // Maps a value to an x in the groove, multiplying before dividing so that integer division
      // loses less. With a groove starting at 5, 101 wide, and a range of 0 to 100, the value 25
      // gives 5 + 100 * 25 / 100 = 30.
      return groove.left() + (groove.width() - 1) * (value - minimum()) / (maximum() - minimum());
    };
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(at(start_), groove.center().y() - 1), QPoint(at(end_), groove.center().y() + 1)),
                     palette().highlight());
  }

 private:
  int start_ = 0;
  int end_ = 0;
};

class TrackbarControl final : public DialogControl {
 public:
  TrackbarControl(const ControlTemplate& spec, SelectionSlider* slider, const Notify& notify)
      : DialogControl(spec, slider), slider_(slider) {
    slider->setOrientation((spec.style & kTbsVert) != 0 ? Qt::Vertical : Qt::Horizontal);
    // Later tests win where several bits are set: no ticks beats both sides, which beats the top.
    QSlider::TickPosition ticks = QSlider::TicksBelow;
    if ((spec.style & kTbsTop) != 0) ticks = QSlider::TicksAbove;
    if ((spec.style & kTbsBoth) != 0) ticks = QSlider::TicksBothSides;
    if ((spec.style & kTbsNoTicks) != 0) ticks = QSlider::NoTicks;
    slider->setTickPosition(ticks);
    slider->setRange(0, 100);
    // This signal follows changes by code as well as by the user, so setRange() and setPosition()
    // block it; otherwise a listener that sets the position would be told of its own change.
    QObject::connect(slider, &QSlider::valueChanged,
                     [notify](int value) { notify(noticeOf(DialogNotice::TrackbarMoved, value)); });
  }
  void setRange(int low, int high) override {
    const QSignalBlocker quiet(slider_);
    slider_->setRange(low, high);
  }
  void range(int& low, int& high) const override {
    low = slider_->minimum();
    high = slider_->maximum();
  }
  void setPosition(int position) override {
    const QSignalBlocker quiet(slider_);
    slider_->setValue(position);
  }
  int position() const override { return slider_->value(); }
  void setTrackbarSteps(int tickFrequency, int lineSize, int pageSize) override {
    // A tick frequency of 0 leaves the spacing to Qt, which picks it from the two steps.
    slider_->setTickInterval(tickFrequency);
    slider_->setSingleStep(lineSize);
    slider_->setPageStep(pageSize);
  }
  void trackbarSteps(int& tickFrequency, int& lineSize, int& pageSize) const override {
    tickFrequency = slider_->tickInterval();
    lineSize = slider_->singleStep();
    pageSize = slider_->pageStep();
  }
  void setTrackbarSelection(int start, int end) override { slider_->setSelection(start, end); }
  void trackbarSelection(int& start, int& end) const override {
    start = slider_->selectionStart();
    end = slider_->selectionEnd();
  }

 private:
  SelectionSlider* slider_;
};

class ScrollBarControl final : public DialogControl {
 public:
  ScrollBarControl(const ControlTemplate& spec, QScrollBar* bar) : DialogControl(spec, bar), bar_(bar) {
    bar->setOrientation((spec.style & kSbsVert) != 0 ? Qt::Vertical : Qt::Horizontal);
  }
  void setRange(int low, int high) override { bar_->setRange(low, high); }
  // QScrollBar holds a position to the range in force, so the range goes first: 150 set while it
  // is still Qt's default of 0 to 99 becomes 99, and a later range of 0 to 200 does not bring it
  // back.
  void setPosition(int position) override { bar_->setValue(position); }
  int position() const override { return bar_->value(); }

 private:
  QScrollBar* bar_;
};

}  // namespace

QWidget* upDownArrows(QWidget* dialog, unsigned int style) {
  auto* field = new QWidget(dialog);
  const bool across = (style & kUdsHorz) != 0;
  auto* arrows = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, field);
  arrows->setContentsMargins(0, 0, 0, 0);
  arrows->setSpacing(0);
  // The up or left arrow must be made first: NumericControl takes the buttons in order of creation
  // and gives the first one the positive step.
  for (const Qt::ArrowType arrow : {across ? Qt::LeftArrow : Qt::UpArrow, across ? Qt::RightArrow : Qt::DownArrow}) {
    auto* button = new QToolButton(field);
    button->setArrowType(arrow);
    // A press leaves the focus alone; NumericControl::arrowPressed() moves it to the edit field
    // itself.
    button->setFocusPolicy(Qt::NoFocus);
    // While held, the button repeats its pressed and released signals, and NumericControl takes a
    // step on each press.
    button->setAutoRepeat(true);
    arrows->addWidget(button, 1);
  }
  return field;
}

std::unique_ptr<DialogControl> makeProgressControl(const ControlTemplate& spec, QWidget* dialog,
                                                   const DialogControl::Notify& /*notify*/) {
  return std::make_unique<ProgressControl>(spec, new QProgressBar(dialog));
}

std::unique_ptr<DialogControl> makeTrackbarControl(const ControlTemplate& spec, QWidget* dialog,
                                                   const DialogControl::Notify& notify) {
  return std::make_unique<TrackbarControl>(spec, new SelectionSlider(dialog), notify);
}

std::unique_ptr<DialogControl> makeScrollBarControl(const ControlTemplate& spec, QWidget* dialog,
                                                    const DialogControl::Notify& /*notify*/) {
  // A grip has no range or position to set, so the plain DialogControl serves.
  if ((spec.style & kSbsSizeGrip) != 0) return std::make_unique<DialogControl>(spec, new QSizeGrip(dialog));
  return std::make_unique<ScrollBarControl>(spec, new QScrollBar(dialog));
}

std::unique_ptr<DialogControl> makeUpDownControl(const ControlTemplate& spec, QWidget* dialog,
                                                 const DialogControl::Notify& /*notify*/) {
  return std::make_unique<DialogControl>(spec, upDownArrows(dialog, spec.style));
}

}  // namespace orva::platform
