#pragma once
// A root window with a status bar of five parts for the tests that read what an inversion shows
// there (Qt's offscreen platform); closed again when the object goes.

#include <string>

#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

namespace orva::testing_support {

class StatusBarWindow {
 public:
  StatusBarWindow() {
    WindowOpen(kDefaultWindowFlags | kWindowStatusBar, 0, 0, 800, 200);
    const int widths[] = {100, 100, 150, 100, -1};  // pixels; the last part stretches
    WindowStatusParts(5, widths, nullptr, 1);
  }
  ~StatusBarWindow() { WindowShutdown(); }
  StatusBarWindow(const StatusBarWindow&) = delete;
  StatusBarWindow& operator=(const StatusBarWindow&) = delete;

  std::string text(int part) const { return windowSlot(0).native->statusText(part); }
};

}  // namespace orva::testing_support
