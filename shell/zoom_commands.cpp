// View > Zoom (40024), Unzoom (40025) and Last Zoom (40198). Zoom only switches the zoom mode that
// lets a dragged box zoom a plot (shell/zoom_boxes.cpp); Unzoom gives a window its automatic
// scales back, and Last Zoom the map's or the sounding window's view saved before the latest zoom.
// The system-response window handles its own zoom items while it is open.

#include "data/state_common.h"
#include "plots/profile/profile_ranges.h"
#include "plots/profile/profile_window.h"
#include "plots/sounding_frames.h"
#include "plots/welllog/well_log_window.h"
#include "plots/windows/menu_checks.h"
#include "shell/calculation_closing.h"
#include "shell/shell.h"
#include "suite/suite_plot.h"
#include "toolkit/graphics/destination.h"
#include "util/penplot/pen_plotter.h"

namespace orva {

void Shell::ZoomCommand() {
  StateCommon& common = stateCommon();
  common.LZOOM = !common.LZOOM;
  // Every open window's check mark follows the one switch; nothing is redrawn.
  WindowChoose(kRootWindow);
  SetMapMenuChecks();
  if (common.SoundingWindow > 0) {
    WindowChoose(common.SoundingWindow);
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
  }
  if (ProfileRecord* profile = openProfile(); common.ProfileWindow > 0 && profile != nullptr) {
    WindowChoose(common.ProfileWindow);
    SetProfileMenuChecks(*profile);
  }
  if (common.SuiteWindow > 0) {
    WindowChoose(common.SuiteWindow);
    SetSuiteMenuChecks();
  }
  if (common.WellLogWindow > 0) {
    WindowChoose(common.WellLogWindow);
    SetWellLogMenuChecks();
  }
  if (common.SystemWindow > 0) {
    WindowChoose(common.SystemWindow);
    SetSystemMenuChecks();
  }
  EndHandler();
}

void Shell::UnzoomCommand() {
  const StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  if (CurrentWindow == kRootWindow) {
    MapFrameHome = MapFrame;  // the view Last Zoom gives back
    View.autoScaleMap(Database, MapFrame);
    View.redrawMap(Database, MapFrame);
    Database.Saved = false;
  } else if (CurrentWindow == common.ProfileWindow) {
    if (ProfileRecord* profile = openProfile(); profile != nullptr) {
      ProfileAxisRanges(*profile);
      ProfileDataRanges(*profile);
      DrawProfileWindow(*profile, ProfilePosition);
      profile->Saved = false;
    }
  } else if (CurrentWindow == common.SoundingWindow) {
    SetDataFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    SetModelFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    WorkSounding.InStep = kFalse;  // the frames are stored with the sounding
  } else if (CurrentWindow == common.WellLogWindow) {
    ScaleWellLog(WellLogFrames, WellLog);
    redrawWellLog();
  } else if (CurrentWindow == common.SuiteWindow) {
    ScaleSuiteFrames();
    PlotSuite(WorkSounding, WorkTwin);
  }
  EndHandler();
}

void Shell::LastZoomCommand() {
  const StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  // The saved view is copied, not swapped: Last Zoom repeated shows the same view.
  if (CurrentWindow == kRootWindow) {
    MapFrame = MapFrameHome;
    View.redrawMap(Database, MapFrame);
    Database.Saved = false;
  } else if (CurrentWindow == common.SoundingWindow) {
    DataFrames = DataFramesHome;
    ModelFrames = ModelFramesHome;
    redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
    WorkSounding.InStep = kFalse;
  } else if (CurrentWindow == common.ProfileWindow) {
    // The profile keeps no saved view: a plain redraw, yet the profile counts as changed.
    if (ProfileRecord* profile = openProfile(); profile != nullptr) {
      DrawProfileWindow(*profile, ProfilePosition);
      profile->Saved = false;
    }
  } else if (CurrentWindow == common.WellLogWindow) {
    redrawWellLog();
  }
  EndHandler();
}

}  // namespace orva
