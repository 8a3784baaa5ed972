// File > Export > XYZ Model File (40049) and XYZ Smooth Model File (40058) of the root and profile
// windows: the Model XYZ Export Parameters dialog, then the models written as an XYZ model file. From
// the root window the database's soundings go out with the distances of the open profile (40049:
// of the only profile when none is open); from the profile window the profile's own. The commands
// reach it through the ASCII model file commands (flat_file_commands.cpp), which serve the sounding
// and well-log windows themselves.

#include "data/profiles.h"
#include "data/state_common.h"
#include "dialogs/commands/option_dialogs.h"
#include "formats/xyz/xyz_model_export.h"
#include "shell/shell.h"
#include "util/library_messages.h"

namespace orva {
void Shell::exportXyzModelFile(bool smooth) {
  const StateCommon& common = stateCommon();
  const bool fromProfileWindow = CurrentWindow > 0 && CurrentWindow == common.ProfileWindow;
  const ProfileRecord* profile = openProfile();
  if (fromProfileWindow && profile == nullptr) {
    EndHandler();
    return;
  }
  if (!fromProfileWindow && !smooth && profile == nullptr) {
    if (Database.NumProfiles < 1) {
      LibNotice("No profiles exist");
      EndHandler();
      return;
    }
    if (Database.NumProfiles > 1) {
      LibMessage("Please select a profile");
      EndHandler();
      return;
    }
    profile = profileAt(Database, 1);
  }
  bool cancel = true;
  ModelXyzExportParams(cancel);
  if (!cancel) {
    if (fromProfileWindow) {
      const int count = copyCount(*profile);
      WriteXYZModels(profile->ProfileName.view(),
                     xyzExportList(smooth ? profile->TwinCopies.records() : profile->SoundingCopies.records(), count),
                     xyzProfileDistances(profile).first(static_cast<std::size_t>(count)), true);
    } else {
      WriteXYZModels(Database.DatabaseName.view(),
                     xyzExportList(smooth ? Database.Twins : Database.Soundings, Database.NumSoundings),
                     xyzProfileDistances(profile), false);
    }
  }
  EndHandler();
}

}  // namespace orva
