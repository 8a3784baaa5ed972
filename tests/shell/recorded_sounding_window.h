#pragma once
// The sounding window's drawing recorded, for the tests that count what a command draws: every
// redraw of the whole window (RedrawSounding) sets the window's title once (ShowTitle), and every
// model drawn writes the model plot's heading (the report title, one character here, drawn as a
// text of its own). Titles are counted by a Qt event filter that puts a placeholder title back
// after each, so that a redraw setting the same title again still counts. RecordedSoundingWindow also opens the window (Qt's offscreen platform) with
// its seven status-bar parts, for the tests that run a command without the program's loop.

#include <string>
#include <string_view>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "data/state_common.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/recording_device.h"
#include "plots/window_standins.h"
#include "toolkit/graphics/device.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

namespace orva::testing_support {

class TitleCounter : public QObject {
 public:
  static constexpr const char* kPlaceholder = "~";

  void watch(QWidget* frame) {
    if (frame_ != nullptr) frame_->removeEventFilter(this);
    frame_ = frame;
    if (frame_ == nullptr) return;
    frame_->installEventFilter(this);
    reset();
  }
  ~TitleCounter() override {
    if (frame_ != nullptr) frame_->removeEventFilter(this);
  }
  int count() const { return count_; }
  void reset() {
    count_ = 0;
    if (frame_ == nullptr) return;
    resetting_ = true;
    frame_->setWindowTitle(kPlaceholder);
    resetting_ = false;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == frame_ && event->type() == QEvent::WindowTitleChange && !resetting_ &&
        frame_->windowTitle() != kPlaceholder) {
      ++count_;
      resetting_ = true;
      frame_->setWindowTitle(kPlaceholder);
      resetting_ = false;
    }
    return false;
  }

 private:
  QWidget* frame_ = nullptr;
  int count_ = 0;
  bool resetting_ = false;
};

// The drawings of the sounding window open now (the program's own, stateCommon().SoundingWindow),
// or of the window a derived class opens and watches.
class SoundingWindowDrawings {
 public:
  static constexpr std::string_view kHeading = "~";

  SoundingWindowDrawings() {
    stateCommon().PreparedForTitle.assign(kHeading);
    const int window = stateCommon().SoundingWindow;
    if (window >= 1 && windowIsOpen(window)) watch(window);
    forget();
  }
  ~SoundingWindowDrawings() { stateCommon().PreparedForTitle.assign(""); }
  SoundingWindowDrawings(const SoundingWindowDrawings&) = delete;
  SoundingWindowDrawings& operator=(const SoundingWindowDrawings&) = delete;

  // Redraws of the whole window since forget().
  int redraws() const { return titles_.count(); }
  // Models drawn, by a redraw or by an inversion's iteration.
  int modelsDrawn() const {
    int n = 0;
    for (const RecordedCommand& text : devices_.screen.withOpcode(kOpText)) {
      n += text.params.text.view().starts_with(kHeading) ? 1 : 0;
    }
    return n;
  }
  // Forgets what was drawn and the stand-ins' record.
  void forget() {
    devices_.clear();
    titles_.reset();
    clearStandInCalls();
  }

 protected:
  void watch(int window) { titles_.watch(static_cast<QWidget*>(windowSlot(window).native->frameHandle())); }

 private:
  RecordingDevices devices_;
  TitleCounter titles_;
};

class RecordedSoundingWindow : public SoundingWindowDrawings {
 public:
  RecordedSoundingWindow() : window_(400, 300, kDefaultWindowFlags | kWindowStatusBar) {
    const int widths[] = {40, 40, 120, 60, 120, 40, -1};  // pixels; the last part stretches
    WindowChoose(window_.number());
    WindowStatusParts(7, widths, nullptr, 1);
    PlotPen(1.0f, 0.0f, kPenInitialise);  // the plotting page, as the program starts it
    watch(window_.number());
    forget();
  }

  int number() const { return window_.number(); }
  std::string statusText(int part) const { return windowSlot(window_.number()).native->statusText(part); }

 private:
  SoundingWindow window_;
};

}  // namespace orva::testing_support
