// The calculation commands of the sounding window: Calculate > Forward computes the response and
// misfit of the working sounding's model, Calculate > Inverse... > Single Iteration and Multiple
// Iterations fit its layered model to the data. From the profile window each runs over every
// position of the open profile (shell/profile_run.h).

#include "plots/windows/menu_checks.h"
#include "data/state_common.h"
#include "forward/left_out_points.h"
#include "inversion/invert_loop.h"
#include "shell/calculation_commands.h"
#include "shell/cursor_shapes.h"
#include "shell/inversion_commands.h"
#include "shell/inversion_progress_dialog.h"
#include "shell/profile_run.h"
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
    tellLeftOutPoints(WorkSounding, Calculation.messages);
    SetSoundingMenuChecks(WorkSounding, WorkTwin);
    markOpenProfileChanged();
    common.LAYERED = true;
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    profileCalculation(ProfileRunStep::Forward, "Forward Model Calculation...");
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
      const InversionTriple triple = tripleOf(InversionParameters);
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
    profileCalculation(multiple ? ProfileRunStep::MultipleIterations : ProfileRunStep::SingleIteration,
                       multiple ? kMultipleIterationTitle : kSingleIterationTitle);
  }
  WCursorShape(kArrowCursorShape);
  EndHandler();
}

}  // namespace orva
