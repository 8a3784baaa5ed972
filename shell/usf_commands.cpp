// The USF commands: File > Import > USF Data File (40110) and the exports to USF (40112) of the
// root, profile and sounding windows.

#include "data/state_common.h"
#include "formats/usf/usf_export.h"
#include "formats/usf/usf_import.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

namespace orva {

void Shell::ImportUsfFile() {
  FileNameField fileName;
  const int before = Database.NumSoundings;
  ImportUSF(Database, fileName, Cancelled, Calculation.messages);
  // Soundings read before a failure stay in the database: the map and the selector show them too.
  if (Database.NumSoundings != before) showAddedSoundings();
  EndHandler();
}

void Shell::ExportUsfFile() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    ExportUSF(Database.Soundings, Database.NumSoundings);
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && common.OpenProfile > 0) {
    ExportUSFProfile(Database, Database.Profiles(common.OpenProfile));
  } else if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    ExportUSFSounding(WorkSounding);
  } else {
    LibMessage("Invalid Window");
  }
  EndHandler();
}

}  // namespace orva
