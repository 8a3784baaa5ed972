// Edit > Data in the sounding window: the working sounding's data entry dialog, then the pair made
// ready for the edited data and the window redrawn (dialogs/dataentry/edit_data.h).

#include "data/state_common.h"
#include "dialogs/dataentry/edit_data.h"
#include "shell/calculation_state.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::EditDataCommand() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    EditData(WorkSounding, WorkTwin, DataFrames, ModelFrames, solverContext(Calculation).diagnostics, Cancelled);
    if (!Cancelled) StepCount = 0;
  }
  EndHandler();
}

}  // namespace orva
