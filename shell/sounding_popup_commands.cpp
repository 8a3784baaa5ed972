// The sounding commands of the map and profile popups and of the sounding window's File menu:
// select a station or a profile sounding, rename a sounding, export a station's model or data.

#include "data/profiles.h"
#include "dialogs/commands/prompts.h"
#include "formats/flat/flat_data_files.h"
#include "formats/flat/flat_model_files.h"
#include "dialogs/model/sounding_title.h"
#include "plots/sounding_window.h"
#include "shell/shell.h"
#include "util/library_messages.h"
#include "data/state_common.h"
#include "plots/profile/profile_window.h"
#include "plots/windows/toolbar_selectors.h"
#include "toolkit/graphics/destination.h"

#include <string>

namespace orva {

// Zero in these fields means that nothing is picked: the commands below act only on positions from
// 1 up.
void Shell::clearSoundingPicks() {
  Pointer.popupPosition = 0;
  Pointer.popupSounding = 0;
  Pointer.profileSoundingHighlighted = 0;
  Pointer.popupPoint = 0;
}

// The station comes from the map pick. An open profile window blocks the selection with a message,
// and a pick that is no database position does nothing.
void Shell::SelectStationCommand() {
  StateCommon& common = stateCommon();
  const int station = Pointer.popupSounding;
  if (isSoundingPosition(Database, station)) {
    WindowChoose(kRootWindow);
    if (common.ProfileWindow > 0) {
      LibMessage("Cannot select sounding from map with profile open.");
    } else {
      // The pick is spent before the sounding opens; the local copy still carries the station
      // number.
      Pointer.popupSounding = 0;
      openMapStation(station);
    }
  }
  EndHandler();
}

void Shell::SelectProfileSoundingCommand() {
  // The profile sounding picked by the right click opens as a left click on it would open it.
  if (Pointer.popupPosition > 0) {
    Pointer.profileSoundingHighlighted = Pointer.popupPosition;
    profileLeftClick();
  }
  EndHandler();
}

// Asks until a name is accepted or the user cancels. The caller's name changes only on acceptance,
// so after false it still holds the old one.
bool Shell::askNewSoundingName(Name24& name, int databaseIndex) {
  const std::string prompt = "Please enter new Sounding Name (Old name is \"" + name.str() + "\"):";
  // Declared outside the loop, so after a refusal the next prompt is given the entry just refused,
  // while the prompt text keeps quoting the old name.
  Name24 typed = name;
  for (;;) {
    bool cancel = false;
    AskString(prompt, typed.span(), cancel);
    if (cancel) return false;
    const std::string refusal = soundingNameRefusal(typed, Database, databaseIndex);
    if (refusal.empty()) break;
    LibMessage(refusal);
  }
  name = typed;
  return true;
}

// Takes the first target that holds: the position picked in the open profile, the station picked
// on the map, then the sounding shown in the sounding window. With 5 positions, a popupPosition of
// 3 renames in the profile even if popupSounding is 7; a popupPosition of 6 fails the range test
// and station 7 is tried.
void Shell::RenameSoundingCommand() {
  StateCommon& common = stateCommon();
  ProfileRecord* profile = openProfile();
  const int position = Pointer.popupPosition;
  if (profile != nullptr && position > 0 && position <= positionCount(*profile)) {
    const int index = profile->DatabaseIndex(position);
    Name24 name = profile->SoundingCopies(position).SoundingName;
    if (askNewSoundingName(name, index)) {
      // The profile keeps the name twice, in its working copy and in its list of names, and both
      // must change together.
      profile->SoundingCopies.edit(position).SoundingName = name;
      profile->SoundingNames(position) = name;
      // A profile position may have no valid database index; then only the profile's own names
      // change.
      if (isSoundingPosition(Database, index)) {
        Database.Soundings(index).SoundingName = name;
        Database.SoundingNames(index) = name;
      }
      FillProfileSelector(Database, ProfileSelectorId);
      WindowChoose(common.ProfileWindow);
      DrawProfileWindow(*profile, 0);
      profile->Saved = false;
      renamedOnMap();
    }
    // Runs after a cancel too, so the pick cannot steer a later command.
    clearSoundingPicks();
  } else if (isSoundingPosition(Database, Pointer.popupSounding)) {
    const int index = Pointer.popupSounding;
    Name24 name = Database.Soundings(index).SoundingName;
    if (askNewSoundingName(name, index)) {
      Database.Soundings(index).SoundingName = name;
      Database.SoundingNames(index) = name;
      renamedOnMap();
    }
    Pointer.popupSounding = 0;
  } else if (isSoundingPosition(Database, common.OpenSounding) ||
             (profile != nullptr && ProfilePosition > 0 && ProfilePosition <= positionCount(*profile))) {
    // A valid OpenSounding wins over the profile position, so the profile's names are written only
    // when no database sounding is open.
    const bool fromProfile = !isSoundingPosition(Database, common.OpenSounding);
    const int index = fromProfile ? profile->DatabaseIndex(ProfilePosition) : common.OpenSounding;
    Name24 name = WorkSounding.SoundingName;
    if (askNewSoundingName(name, index)) {
      WorkSounding.SoundingName = name;
      if (isSoundingPosition(Database, index)) {
        Database.Soundings(index).SoundingName = name;
        Database.SoundingNames(index) = name;
      }
      if (fromProfile) {
        profile->SoundingNames(ProfilePosition) = name;
        profile->SoundingCopies.edit(ProfilePosition).SoundingName = name;
        profile->Saved = false;
      }
      int status = 0;
      WindowChoose(common.SoundingWindow);
      RedrawSounding(WorkSounding, WorkTwin, DataFrames, ModelFrames, status, ShowTitle);
      renamedOnMap();
    }
  }
  EndHandler();
}

// Leaves the root window chosen, so the rename branches draw in their own window first and call
// this last.
void Shell::renamedOnMap() {
  Database.Saved = false;
  WindowChoose(kRootWindow);
  View.redrawMap(Database, MapFrame);
  FillSoundingSelector(Database, SoundingSelectorId);
}

// The pick is cleared whether or not it named a station.
void Shell::ExportStationModelCommand() {
  if (isSoundingPosition(Database, Pointer.popupSounding)) ExportModelFile(Database.Soundings(Pointer.popupSounding));
  Pointer.popupSounding = 0;
  EndHandler();
}

void Shell::ExportStationDataCommand() {
  // The measured data, whatever synthetic response the sounding has. The pick is spent as Export
  // Model spends it: left over, it would make a later File > Rename Sounding rename this station.
  if (isSoundingPosition(Database, Pointer.popupSounding)) {
    ExportFlatData(Database.Soundings(Pointer.popupSounding), NoisePercent, false, {FlatExportSeed, SyntheticNoise.state});
  }
  Pointer.popupSounding = 0;
  EndHandler();
}

}  // namespace orva
