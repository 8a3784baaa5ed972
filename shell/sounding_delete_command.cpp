// Delete Sounding, from the map and profile popups and from the sounding window's File menu: the
// sounding leaves the database and every profile, and every index above it drops by one.

#include "data/database_maintenance.h"
#include "data/profiles.h"
#include "dialogs/commands/prompts.h"
#include "plots/profile/profile_window.h"
#include "shell/shell.h"
#include "data/state_common.h"
#include "plots/windows/toolbar_selectors.h"
#include "toolkit/graphics/destination.h"

#include <string>

namespace orva {

void Shell::DeleteSoundingCommand() {
  StateCommon& common = stateCommon();
  ProfileRecord* profile = openProfile();
  const bool openPosition = profile != nullptr && ProfilePosition > 0 && ProfilePosition <= positionCount(*profile);
  if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    Pointer.popupPosition = openPosition ? ProfilePosition : 0;
    Pointer.popupSounding = openPosition ? profile->DatabaseIndex(ProfilePosition) : common.OpenSounding;
  }
  const bool fromProfile = profile != nullptr && Pointer.popupPosition > 0 && Pointer.popupPosition <= positionCount(*profile);
  const int d = fromProfile ? profile->DatabaseIndex(Pointer.popupPosition) : Pointer.popupSounding;
  if (!isSoundingPosition(Database, d)) {
    clearSoundingPicks();
    EndHandler();
    return;
  }
  // The question comes first, so that Cancel leaves everything as it was, the sounding window too.
  const std::string name = fromProfile ? profile->SoundingNames(Pointer.popupPosition).str() : Database.SoundingNames(d).str();
  bool cancel = false;
  AskProceed("Delete Sounding " + name + " from database?", cancel);
  if (cancel) return EndHandler();
  // Then the sounding shown goes: stored where it came from (the database or its profile position)
  // when the user wants it, and its window closed. Cancel there abandons the deletion.
  const bool shown = d == common.OpenSounding || (openPosition && profile->DatabaseIndex(ProfilePosition) == d);
  if (shown && common.SoundingWindow > 0) {
    closeSoundingWindowOf(true);
    if (Cancelled) return EndHandler();
  }
  const int dropped = profile != nullptr ? positionOf(*profile, d) : 0;
  int status = 0;
  deleteSoundingEverywhere(Database, d, status);
  if (status == 0) {
    if (dropped > 0 && ProfilePosition > dropped) --ProfilePosition;
    if (profile != nullptr && common.ProfileWindow > 0) {
      FillProfileSelector(Database, ProfileSelectorId);
      WindowChoose(common.ProfileWindow);
      DrawProfileWindow(*profile, ProfilePosition);
    }
    WindowChoose(kRootWindow);
    View.autoScaleMap(Database, MapFrame);
    View.redrawMap(Database, MapFrame);
    FillSoundingSelector(Database, SoundingSelectorId);
  }
  clearSoundingPicks();
  EndHandler();
}

}  // namespace orva
