// The View menu's commands that open a window or a dialog rather than switch a plot: Colors
// (40214, the pen colours of the plots), System Response (40187, the working sounding's response
// in the system-response window), Labels (40245, the plot text labels shown or hidden in every
// window) and Change Contour Parameters (40183, the contoured model-suite section).

#include "data/data_type.h"
#include "data/state_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "plots/child_windows.h"
#include "plots/profile/profile_window.h"
#include "plots/sysresp/system_graph.h"
#include "suite/suite_plot.h"
#include "plots/windows/menu_checks.h"
#include "shell/calculation_closing.h"
#include "shell/shell.h"
#include "suite/contour_params.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"
#include "util/penplot/frame_curves.h"
#include "util/penplot/pen_plotter.h"

#include <string>

namespace orva {

void Shell::ColorsCommand() {
  const StateCommon& common = stateCommon();
  const int window = CurrentWindow;
  WindowChoose(window);
  PlotColorsDialog(Cancelled);
  // The window is drawn again whatever the answer.
  if (window == kRootWindow) {
    View.redrawMap(Database, MapFrame);
  } else if (window > 0 && window == common.SoundingWindow) {
    redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  } else if (window > 0 && window == common.ProfileWindow) {
    if (ProfileRecord* profile = openProfile(); profile != nullptr) DrawProfileWindow(*profile, ProfilePosition);
  }
  EndHandler();
}

void Shell::SystemResponseViewCommand() {
  StateCommon& common = stateCommon();
  if (common.SoundingWindow <= 0 || WorkSounding.NumSystem <= 0) {
    LibMessage("System Response not available.");
    return EndHandler();
  }
  // A response whose axes were never fitted (none when the sounding was shown) is fitted first.
  if (SystemFrame.XDivisions == 0 && SystemFrame.YDivisions == 0) ScaleSystemResponse(WorkSounding, SystemFrame);
  OpenSystemWindow(common.SystemWindow);
  PlotPen(1.0f, 0.0f, 1);
  const std::string title(256, ' ');
  DrawSystemAxes(WorkSounding.TSYSTEM.values(), WorkSounding.SYSTEM.values(), WorkSounding.NumSystem, title,
                 SystemFrame);
  if (sameDataType(WorkSounding.DataType, kMarineTEMEHData) && WorkSounding.NumSystemH > 0) {
    PlotCurve(WorkSounding.TSYSTEMH.values(), WorkSounding.SYSTEMH.values(), WorkSounding.NumSystemH, false,
              SystemFrame);
  }
  EndHandler();
}

void Shell::LabelsCommand() {
  StateCommon& common = stateCommon();
  common.LabelsShown = !common.LabelsShown;
  // Labels belong to the map, the sounding's plots and the well log: every open window is drawn.
  redrawMapView();
  redrawSoundingView(FrameRescale::None);
  redrawProfileView(false);
  if (common.SuiteWindow > 0) {
    WindowChoose(common.SuiteWindow);
    SetSuiteMenuChecks();
    PlotSuite(WorkSounding, WorkTwin);
  }
  if (common.WellLogWindow > 0) {
    WindowChoose(common.WellLogWindow);
    SetWellLogMenuChecks();
    redrawWellLog();
  }
  EndHandler();
}

void Shell::ContourParametersCommand() {
  const int window = stateCommon().SuiteWindow;
  if (window > 0 && CurrentWindow == window) {
    WindowChoose(window);
    ContourParams();
    PlotSuite(WorkSounding, WorkTwin);
  }
  EndHandler();
}

}  // namespace orva
