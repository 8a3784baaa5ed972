// Edit > Model (40045) and Edit > Soft Model Limits (40200) in the sounding window: the working
// sounding's layered model edited in its dialog, then the frames rescaled and the window redrawn.
// Soft Model Limits over the open profile: the limits of one sounding's model edited, then that model
// with its limits given to every sounding of the profile.

#include "base/logical.h"
#include "data/profile_record.h"
#include "data/state_common.h"
#include "dialogs/commands/edit_locations.h"
#include "dialogs/commands/prompts.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/edit_soft_limits.h"
#include "plots/child_windows.h"
#include "plots/profile/profile_window.h"
#include "shell/calculation_closing.h"
#include "shell/inversion_window_observer.h"
#include "shell/shell.h"
#include "shell/stored_pair_models.h"
#include "toolkit/graphics/destination.h"
#include "util/library_messages.h"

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
  } else if (ProfileRecord* profile = openProfile(); CurrentWindow > 0 && CurrentWindow == common.ProfileWindow &&
                                                      profile != nullptr) {
    profileSoftLimits(*profile);
  }
  EndHandler();
}

void Shell::profileSoftLimits(ProfileRecord& profile) {
  const StateCommon& common = stateCommon();
  const int positions = copyCount(profile);
  if (positions < 1) {
    LibMessage(kNoSoundingsMessage);
    return;
  }
  // The sounding shown in the sounding window when it is one of the profile's, else the first.
  const int from = ProfilePosition >= 1 && ProfilePosition <= positions ? ProfilePosition : 1;
  SoundingRecord& start = profile.SoundingCopies.edit(from);
  if (GetModel(start, WorkModel) != 0) {
    LibMessage("Allocation error in EditSoftLimits");
    return;
  }
  EditSoftLimits(WorkModel, start.DataType.view(), start.LengthUnit.view(), Cancelled);
  if (Cancelled) return;
  if (common.SoundingWindow > 0) SetSoundingMenu(start, common.SoundingWindow);
  AskProceed("This will replace the layered model in EVERY sounding in theprofile with the edited model and soft "
             "limits",
             Cancelled);
  if (Cancelled) return;
  for (int k = 1; k <= positions; ++k) {
    putModelIntoStoredPair(WorkModel, profile.SoundingCopies.edit(k), profile.TwinCopies.edit(k),
                           profile.DataFrameCopies, profile.ModelFrameCopies, k);
  }
  WindowChoose(common.ProfileWindow);
  DrawProfileWindow(profile, ProfilePosition);
  profile.Saved = false;
  // The position shown takes them too, as the model pastes do, so that storing it back keeps them.
  if (ProfilePosition >= 1 && ProfilePosition <= positions) pasteModelIntoWorkingSounding(WorkModel);
  WindowChoose(0);
}

}  // namespace orva
