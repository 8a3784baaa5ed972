// The messages of the modeless dialogs that reach the loop: a choice in the toolbar selectors (kind
// 10) opens a sounding or a profile, and the model table's OK and Forward buttons (kind 3) act while
// it stays open. Every other button is left alone; a progress dialog's Cancel that comes after its
// calculation has ended does nothing.
//
// Field changes are not reported while a choice is worked on, so the selectors' own refresh does
// not come back as a new choice. A choice that is given up (a question cancelled, the profile
// window open) shows the selectors again as the document stands, which reports field changes again.

#include "data/profile_save.h"
#include "data/profiles.h"
#include "data/sounding_store.h"
#include "data/state_common.h"
#include "dialogs/model/edit_model.h"
#include "dialogs/model/model_grid.h"
#include "plots/child_windows.h"
#include "plots/map/station_map_window.h"
#include "plots/windows/menu_checks.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/calculation_commands.h"
#include "shell/shell.h"
#include "toolkit/dialog/dialog_multi_fields.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/events.h"
#include "util/library_messages.h"

namespace orva {
namespace {

constexpr int kOkButton = 1;

// The item chosen in a combo of the shown selector (1 the first).
int chosenItem(int selector, int field) {
  WDialogSelect(selector);
  int option = 0;
  WDialogGetMenu(field, option);
  return option;
}

}  // namespace

void Shell::FieldChanged() {
  const int control = CurrentEvent.Value2;
  WEventEnable(EvFieldChange, 0);
  if (control == kSoundingListField) {
    soundingChosenInSelector();
  } else if (control == kProfileListField) {
    profileChosenInSelector();
  }
  WEventEnable(EvFieldChange, 1);
}

void Shell::soundingChosenInSelector() {
  StateCommon& common = stateCommon();
  const int selector = SoundingSelectorId;
  WindowChoose(kRootWindow);
  const bool wasShown = common.OpenSounding > 0;
  if (wasShown) {
    StoreSounding(View, Database, WorkSounding, WorkTwin, DataFrames, ModelFrames, MapFrame, InversionParameters,
                  Cancelled);
    if (Cancelled) return FillSoundingSelector(Database, SoundingSelectorId);
    if (isSoundingPosition(Database, common.OpenSounding)) {
      const SoundingRecord& shown = Database.Soundings(common.OpenSounding);
      DrawCrosshair(shown.Easting, shown.Northing, MapFrame);
    }
  }
  if (common.ProfileWindow > 0) {
    LibMessage("Cannot select sounding from map with profile open.");
    common.OpenSounding = 0;
    return FillSoundingSelector(Database, SoundingSelectorId);
  }
  common.OpenSounding = chosenItem(selector, kSoundingListField) - 1;
  if (!isSoundingPosition(Database, common.OpenSounding)) {
    common.OpenSounding = 0;
    if (wasShown) {
      CloseSoundingWindow();
      FillSoundingSelector(Database, SoundingSelectorId);
    }
    return;
  }
  if (!wasShown) FillSoundingSelector(Database, SoundingSelectorId);
  const SoundingRecord& chosen = Database.Soundings(common.OpenSounding);
  DrawCrosshair(chosen.Easting, chosen.Northing, MapFrame);
  ShowDatabaseSounding(false, true);
}

void Shell::profileChosenInSelector() {
  StateCommon& common = stateCommon();
  const int selector = SoundingSelectorId;
  WindowChoose(kRootWindow);
  const bool wasOpen = common.OpenProfile > 0;
  if (ProfileRecord* profile = openProfile()) {
    StoreBackProfilePosition();
    if (!Cancelled) SaveProfile(View, Database, common.OpenProfile, MapFrame, InversionParameters, Cancelled);
    if (Cancelled) return FillSoundingSelector(Database, SoundingSelectorId);
    MarkMapProfile(*profile, MapFrame, 0);
    FreeProfileArrays(*profile);
  }
  common.OpenProfile = chosenItem(selector, kProfileListField) - 1;
  if (profileAt(Database, common.OpenProfile) == nullptr) {
    common.OpenProfile = 0;
    if (wasOpen) {
      CloseProfileWindow();
      SetMapMenuEnable(1);
      FillSoundingSelector(Database, SoundingSelectorId);
    }
    return;
  }
  ProfilePosition = 0;
  if (!wasOpen) FillSoundingSelector(Database, SoundingSelectorId);
  ShowOpenProfile(false);
}

void Shell::PushButton() {
  const int button = CurrentEvent.Value1;
  if (CurrentEvent.Window != kModelDialog) return;
  if (button == kOkButton) {
    WDialogSelect(kModelDialog);
    WDialogHide();
  } else if (button == kForwardButton) {
    WDialogSelect(kModelDialog);
    bool refused = false;
    GridToModel(kModelGrid, WorkSounding, refused, false);
    if (refused) return;
    WorkSounding.ResolutionPresent = kFalse;
    WorkSounding.EquivalencePresent = kFalse;
    WindowChoose(stateCommon().SoundingWindow);
    forwardAndRedraw(WorkSounding, WorkTwin, DataFrames, ModelFrames, Cancelled, Calculation);
  }
}

}  // namespace orva
