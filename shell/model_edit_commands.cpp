// Edit > Model (40045) and Edit > Soft Model Limits (40200) in the sounding window: the working
// sounding's layered model edited in its dialog, then the frames rescaled and the window redrawn.
// Soft Model Limits over the open profile is not available yet.

#include "base/logical.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/edit_soft_limits.h"
#include "plots/child_windows.h"
#include "shell/calculation_closing.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"

#include <algorithm>

namespace orva {

void Shell::editModelOf(SoundingRecord& sounding, SmoothTwin& twin, WorkingFrames& dataFrames,
                        WorkingFrames& modelFrames, bool calculations) {
  InversionWindowObserver observer(dataFrames, modelFrames, kInversionProgressDialog, kLayeredFitStatusPart,
                                   Calculation.inversionPlace, AfterRun::WindowRedrawn);
  ModelCalculation calculation{solverContext(Calculation),
                               tripleOf(InversionParameters),
                               StepCount, Calculation.work, observer};
  EditModel(sounding, twin, dataFrames, modelFrames, calculation, calculations, Cancelled);
}

void Shell::EditModelCommand() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    editModelOf(WorkSounding, WorkTwin, DataFrames, ModelFrames, true);
    if (!Cancelled) {
      rescaleFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      WindowChoose(common.SoundingWindow);
      redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      markOpenProfileChanged();
      WindowChoose(0);
    }
  }
  EndHandler();
}


void Shell::SoftLimitsCommand() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    const RecordArray<float> values = WorkSounding.PAR;
    EditSoftLimits(WorkSounding, WorkSounding.DataType.view(), WorkSounding.LengthUnit.view(), Cancelled);
    SetSoundingMenu(WorkSounding, common.SoundingWindow);
    if (!Cancelled) {
      // The limits differ from the database's copy; changed values invalidate the fit too.
      WorkSounding.InStep = kFalse;
      if (!std::equal(values.values().begin(), values.values().end(), WorkSounding.PAR.values().begin())) {
        WorkSounding.ResponseValid = kFalse;
        WorkSounding.ResolutionPresent = kFalse;
        WorkSounding.EquivalencePresent = kFalse;
      }
      rescaleFrames(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      WindowChoose(common.SoundingWindow);
      redrawLoggingStatus(WorkSounding, WorkTwin, DataFrames, ModelFrames);
      markOpenProfileChanged();
      WindowChoose(0);
    }
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    tellNotAvailable("Edit > Soft Model Limits over a profile");
  }
  EndHandler();
}

}  // namespace orva
