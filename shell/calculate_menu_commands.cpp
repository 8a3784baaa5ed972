// The calculation commands of the sounding window: Calculate > Forward computes the response and
// misfit of the working sounding's model, Calculate > Inverse... > Single Iteration and Multiple
// Iterations fit its layered model to the data. Their runs over the open profile are not available
// yet.

#include "plots/windows/menu_checks.h"
#include "data/state_common.h"
#include "inversion/invert_loop.h"
#include "shell/calculation_commands.h"
#include "shell/cursor_shapes.h"
#include "shell/inversion_commands.h"
#include "shell/inversion_progress_dialog.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/windows.h"

namespace orva {

void Shell::CalculateForward() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    common.BatchInProgress = false;
    forwardAndRedraw(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
    markOpenProfileChanged();
    common.LAYERED = true;
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    tellNotAvailable("Calculate > Forward over a profile");
  }
  EndHandler();
}

void Shell::SingleIteration() { inversionCommand(false); }

void Shell::MultipleIterations() { inversionCommand(true); }

void Shell::inversionCommand(bool multiple) {
  StateCommon& common = stateCommon();
  WindowChoose(CurrentWindow);
  WCursorShape(kBusyCursorShape);
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    common.BatchInProgress = false;
    StepCount = 0;
    if (multiple) {
      const InversionTriple triple{InversionParameters.ImprovementRatio, InversionParameters.TargetMisfit,
                                   InversionParameters.MaxIterations};
      InvertLayered(WorkSounding, WorkTwin, DataFrames, ModelFrames, triple, StepCount, kInversionProgressDialog,
                    Cancelled, Calculation);
    } else {
      InvertOnce(WorkSounding, WorkTwin, DataFrames, ModelFrames, StepCount, kInversionProgressDialog, Cancelled,
                 Calculation);
    }
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
    markOpenProfileChanged();
    common.LAYERED = true;
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    tellNotAvailable(multiple ? "Calculate > Inverse... > Multiple Iterations over a profile"
                              : "Calculate > Inverse... > Single Iteration over a profile");
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

}  // namespace orva
