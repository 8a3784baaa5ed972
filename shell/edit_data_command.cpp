// Edit > Data in the sounding window: the working sounding's data entry dialog, then the pair made
// ready for the edited data and the window redrawn (dialogs/dataentry/edit_data.h), and the name
// typed there shown in the database's and the open profile's lists.

#include "data/profile_record.h"
#include "data/state_common.h"
#include "dialogs/dataentry/edit_data.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/calculation_state.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"

namespace orva {

void Shell::EditDataCommand() {
  StateCommon& common = stateCommon();
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    WindowChoose(common.SoundingWindow);
    EditData(WorkSounding, WorkTwin, DataFrames, ModelFrames, solverContext(Calculation).diagnostics, Cancelled);
    if (!Cancelled) {
      takeEditedSoundingName();
      StepCount = 0;
    }
  }
  EndHandler();
}

void Shell::takeEditedSoundingName() {
  const Name24& name = WorkSounding.SoundingName;
  int index = stateCommon().OpenSounding;
  ProfileRecord* profile = openProfile();
  if (profile != nullptr && ProfilePosition > 0 && ProfilePosition <= positionCount(*profile)) {
    profile->SoundingNames(ProfilePosition) = name;
    index = profile->DatabaseIndex(ProfilePosition);
  }
  if (!isSoundingPosition(Database, index)) return;
  Database.SoundingNames(index) = name;
  FillSoundingSelector(Database, SoundingSelectorId);
}

}  // namespace orva
