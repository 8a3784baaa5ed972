// View > Properties (40060): the View Properties dialog of the window the command came from (the
// station map, the sounding window, the profile window, the well-log window, the model-suite
// window), which redraws its window itself; the profile and suite windows are drawn once more
// afterwards, cancelled or not.

#include "data/state_common.h"
#include "dialogs/view/map_view_props.h"
#include "dialogs/view/section_view_props.h"
#include "dialogs/view/view_properties.h"
#include "dialogs/view/well_log_view_properties.h"
#include "plots/profile/profile_window.h"
#include "shell/shell.h"
#include "suite/suite_plot.h"
#include "suite/suite_view.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::ViewPropertiesCommand() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == 0) {
    MapViewProps(Database, MapFrame, Cancelled);
  } else if (CurrentWindow == common.SoundingWindow) {
    ViewProperties(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
  } else if (CurrentWindow == common.WellLogWindow) {
    WellLogViewProperties(WellLog, WellLogFrames, Cancelled);
  } else if (CurrentWindow == common.ProfileWindow) {
    if (ProfileRecord* profile = openProfile()) {
      SectionViewProps(*profile, ProfilePosition, Cancelled);
      WindowChoose(common.ProfileWindow);
      DrawProfileWindow(*profile, ProfilePosition);
    }
  } else if (CurrentWindow == common.SuiteWindow) {
    SuiteViewProperties(WorkSounding, WorkTwin, Cancelled);
    WindowChoose(common.SuiteWindow);
    PlotSuite(WorkSounding, WorkTwin);
  }
  WindowChoose(0);
  EndHandler();
}

}  // namespace orva
