#pragma once
// Real pointer events at page points (inches, y upwards) of a window in a scripted session, and
// the page points of what the sounding window draws: for tests that right-click on the plots.

#include "data/profile_record.h"
#include "platform/qt/input_simulation.h"
#include "shell/shell.h"
#include "toolkit/window/window_table.h"
#include "util/penplot/frame_transforms.h"
#include "util/plot_frame.h"

#include <cmath>

namespace orva::testing_support {

struct PagePoint {
  float x = 0.0f;
  float y = 0.0f;
};

inline PagePoint pagePointOf(float valueX, float valueY, const PlotFrame& frame) {
  return {frame.XOrigin + DataToPaperX(valueX, frame), frame.YOrigin + DataToPaperY(valueY, frame)};
}

// The page point of profile position k in the first data panel of the profile window: at the
// position's distance, half-way up the panel.
inline PagePoint profilePositionPoint(const ProfileRecord& profile, int k) {
  const PlotFrame& frame =
      profile.DataPaneMode.view() == "SECS" ? profile.PseudosectionFrame[0] : profile.ProfileDataFrame[0];
  return {frame.XOrigin + DataToPaperX(profile.Distance(k), frame),
          frame.YOrigin + 0.5f * (frame.ClipLowY + frame.ClipHighY)};
}

// One pointer event at the page point of the window at pointer time t (ms), handled at once.
inline void pointerAt(Shell& shell, int window, platform::SimulatedMouse action, int button, PagePoint at,
                      unsigned long t) {
  platform::NativeWindow& client = *windowSlot(window).native;
  const int x = static_cast<int>(std::lround(at.x / 10.0f * static_cast<float>(client.clientWidth()) - 0.5f));
  const int y = static_cast<int>(std::lround((1.0f - at.y / 8.0f) * static_cast<float>(client.clientHeight()) - 0.5f));
  platform::simulateMouse(client, action, action == platform::SimulatedMouse::Move ? 0 : button, x, y, false, false, t);
  shell.HandleWaitingMessages();
}

// A right click (move, press, release) at the page point; the popup it opens answers from the
// FloatingMenuScript the caller holds.
inline void rightClickAt(Shell& shell, int window, PagePoint at, unsigned long t) {
  pointerAt(shell, window, platform::SimulatedMouse::Move, 0, at, t);
  pointerAt(shell, window, platform::SimulatedMouse::Press, 3, at, t + 10);
  pointerAt(shell, window, platform::SimulatedMouse::Release, 3, at, t + 100);
}

}  // namespace orva::testing_support
