// The calculation commands of the sounding window: Calculate > Forward computes the response and
// misfit of the working sounding's model. Their runs over the open profile are not available yet.

#include "data/later_subsystem_standins.h"
#include "data/state_common.h"
#include "inversion/calc_forward.h"
#include "shell/shell.h"
#include "toolkit/window/windows.h"

namespace orva {

void Shell::CalculateForward() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    common.BatchInProgress = false;
    CalcForward(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled);
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
    markOpenProfileChanged();
    common.LAYERED = true;
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    tellNotAvailable("Calculate > Forward over a profile");
  }
  EndHandler();
}

}  // namespace orva
