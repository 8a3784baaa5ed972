#pragma once
// The example database's soundings opened as a person opens them, with real pointer events: a
// profile position by a double click in the profile window (the profile named shown first, chosen
// in the toolbar's profile list when the database opened with another), a station by a click on
// the map a little aside from the profile line through it.

#include "data/profile_record.h"
#include "data/state_common.h"
#include "platform/qt/input_simulation.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "tests/shell/popup_pointer.h"
#include "tests/shell/scripted_session.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

inline ProfileRecord& shownProfileOf(Shell& shell) { return shell.Database.Profiles(stateCommon().OpenProfile); }

// A double click on position k of the open profile: the pointer moved over the position, pressed,
// released, pressed again as a double click and released.
inline void doubleClickPosition(ScriptedSession& session, int k) {
  using platform::SimulatedMouse;
  constexpr unsigned long clock = 100000;  // ms; a fresh session's first press
  Shell& shell = session.shell();
  const int window = stateCommon().ProfileWindow;
  const PagePoint at = profilePositionPoint(shownProfileOf(shell), k);
  pointerAt(shell, window, SimulatedMouse::Move, 0, at, clock);
  pointerAt(shell, window, SimulatedMouse::Press, 1, at, clock + 20);
  pointerAt(shell, window, SimulatedMouse::Release, 1, at, clock + 80);
  pointerAt(shell, window, SimulatedMouse::DoubleClick, 1, at, clock + 150);
  pointerAt(shell, window, SimulatedMouse::Release, 1, at, clock + 210);
}

// The example database, the profile named shown and its position k opened by a double click;
// nullptr when any step did not show what it should.
inline std::unique_ptr<ScriptedSession> sessionOnPosition(MenuMode mode, std::string_view profile, int k) {
  auto session = startExampleSession(0, mode);
  if (session == nullptr || stateCommon().OpenProfile <= 0) return nullptr;
  Shell& shell = session->shell();
  if (shownProfileOf(shell).ProfileName.trimmed() != profile) {
    const std::vector<std::string> listed = comboEntries(shell.SoundingSelectorId, kProfileListField);
    const auto named = std::find(listed.begin(), listed.end(), profile);
    const int item = static_cast<int>(named - listed.begin()) + 1;
    if (named == listed.end() || !chooseInSelector(*session, kProfileListField, item)) return nullptr;
    if (stateCommon().OpenProfile <= 0 || shownProfileOf(shell).ProfileName.trimmed() != profile) return nullptr;
  }
  doubleClickPosition(*session, k);
  if (shell.ProfilePosition != k || stateCommon().SoundingWindow <= 0) return nullptr;
  return session;
}

// A click on the map at database sounding k's station, a little aside from the line of profile 1
// (which runs through it), at pointer time t (ms).
inline void clickStationOnTheMap(ScriptedSession& session, int k, unsigned long t) {
  Shell& shell = session.shell();
  const SoundingRecord& station = shell.Database.Soundings(k);
  const ProfileRecord& line = shell.Database.Profiles(1);
  const PagePoint on = pagePointOf(station.Easting, station.Northing, shell.MapFrame);
  const PagePoint from = pagePointOf(line.LineStartEasting, line.LineStartNorthing, shell.MapFrame);
  const PagePoint to = pagePointOf(line.LineEndEasting, line.LineEndNorthing, shell.MapFrame);
  const float length = std::hypot(to.x - from.x, to.y - from.y);
  constexpr float kAside = 0.03f;  // inch
  const PagePoint at{on.x - kAside * (to.y - from.y) / length, on.y + kAside * (to.x - from.x) / length};
  pointerAt(shell, kRootWindow, platform::SimulatedMouse::Move, 0, at, t);
  pointerAt(shell, kRootWindow, platform::SimulatedMouse::Press, 1, at, t + 20);
  pointerAt(shell, kRootWindow, platform::SimulatedMouse::Release, 1, at, t + 80);
}

}  // namespace orva::testing_support
