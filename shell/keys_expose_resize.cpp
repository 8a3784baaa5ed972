// The messages that need no menu: a key steps through the open profile's soundings or through the
// equivalent models of the open sounding; an expose redraws a window; a resize redraws it and lays
// its status bar out again. They return to the wait without ending a command.

#include "plots/child_windows.h"
#include "plots/profile/profile_window.h"
#include "plots/sysresp/system_graph.h"
#include "suite/suite_plot.h"
#include "plots/welllog/well_log_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "data/profiles.h"
#include "data/settings_common.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "dialogs/model/sounding_title.h"
#include "plots/alternative_model.h"
#include "plots/map/station_map_window.h"
#include "plots/sounding_frames.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kKeyRight = 260;
constexpr int kKeyLeft = 261;
constexpr int kKeyHome = 270;
constexpr int kKeyEnd = 271;
constexpr int kArrowCursor = 0;
constexpr int kFitStatusPart = 3;

bool isOpen(int window) { return window > 0; }

int upperCaseKey(int key) { return key >= 'a' && key <= 'z' ? key - 'a' + 'A' : key; }

// The profile position a key leads to from position, within 1..count.
int steppedPosition(int key, int position, int count) {
  switch (key) {
    case kKeyRight: ++position; break;
    case kKeyLeft: --position; break;
    case kKeyHome: position = 1; break;
    case kKeyEnd: position = count; break;
    default: break;
  }
  return std::clamp(position, 1, count);
}

}  // namespace

void Shell::KeyPressed() {
  StateCommon& common = stateCommon();
  const int key = upperCaseKey(CurrentEvent.Value1);
  PointerX = CurrentEvent.RelativeX;
  PointerY = CurrentEvent.RelativeY;
  ProfileRecord* profile = openProfile();
  if (isOpen(common.ProfileWindow) && profile != nullptr) {
    // A database sounding shown (an import's, a new one's) is let go first, as a pick of a position
    // does: the position fetched below is never taken for it.
    if (!releaseOpenDatabaseSounding()) return;
    if (ProfilePosition > 0) {
      const bool outOfStep = !isTrue(WorkSounding.InStep);
      bool ignored = false;
      UpdateProfileSounding(*profile, ProfilePosition, WorkSounding, WorkTwin, DataFrames, ModelFrames, ignored);
      WindowChoose(common.ProfileWindow);
      if (outOfStep) DrawProfileWindow(*profile, ProfilePosition);
      MarkProfileSounding(*profile, ProfilePosition);
      FreeSounding(WorkSounding, WorkTwin);
    }
    // A profile without soundings has no position to show.
    const int count = positionCount(*profile);
    if (count < 1) return;
    ProfilePosition = steppedPosition(key, ProfilePosition, count);
    showProfilePosition(*profile);
    return;
  }
  if (isOpen(common.SoundingWindow) && common.OpenSounding > 0 && key == 'N') {
    int k = HoveredEquivalentModel;
    if (k > 0) {
      PlotAltModel(WorkSounding, DataFrames, ModelFrames, k);
      k = 2 * WorkSounding.NumParams > k ? k + 1 : 0;
    } else {
      k = 1;
    }
    HoveredEquivalentModel = k;
    if (k > 0) {
      WCursorShape(kArrowCursor);
      PlotAltModel(WorkSounding, DataFrames, ModelFrames, k);
      if (k <= WorkSounding.ERER.size()) WindowStatusText(kFitStatusPart, fitStatusText(WorkSounding.ERER(k)));
    }
  }
}

void Shell::ExposeWindow() {
  StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  WindowChoose(window);
  if (window == kRootWindow) {
    RedrawMapWindow(Database, MapFrame);
  } else if (window == common.ProfileWindow) {
    FillProfileSelector(Database, ProfileSelectorId);
    if (ProfileRecord* profile = openProfile()) DrawProfileWindow(*profile, ProfilePosition);
  } else if (window == common.SoundingWindow) {
    MapMarkWindow = window;
    int status = 0;
    RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
  } else if (window == common.WellLogWindow) {
    PlotPen(1.0f, 0.0f, 1);
    PlotWellLog(WellLog, WellLogFrames);
  } else if (window == common.SuiteWindow) {
    PlotSuite(WorkSounding, WorkTwin);
  } else if (window == common.SystemWindow) {
    PlotPen(1.0f, 0.0f, 1);
    DrawSystemAxes(WorkSounding.TSYSTEM.values(), WorkSounding.SYSTEM.values(), WorkSounding.NumSystem, {},
                   SystemFrame);
  }
}

void Shell::ResizeWindow() {
  ExposeWindow();
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    WindowStatusParts(static_cast<int>(kRootStatusWidths.size()), kRootStatusWidths.data());
  } else if (CurrentWindow == common.SoundingWindow) {
    WindowStatusParts(static_cast<int>(kSoundingStatusWidths.size()), kSoundingStatusWidths.data());
  } else if (CurrentWindow == common.ProfileWindow) {
    WindowStatusParts(static_cast<int>(kProfileStatusWidths.size()), kProfileStatusWidths.data());
  }
}

}  // namespace orva
