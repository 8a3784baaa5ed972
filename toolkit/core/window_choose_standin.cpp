// Stand-in window selection (see window_choose_standin.h).

#include "toolkit/core/window_choose_standin.h"

namespace orva {
namespace {

int& current() {
  static int window = 0;
  return window;
}

}  // namespace

void WindowChoose(int window) { current() = window; }

int currentStandInWindow() { return current(); }

}  // namespace orva
