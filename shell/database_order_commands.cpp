// Edit > Sort Soundings and Edit > Remove Duplicate Soundings of the map window: the database's
// soundings ordered by name, or those whose names repeat an earlier one removed, with every
// profile's positions following (data/database_maintenance.h). Both renumber the soundings, so
// they refuse while a profile or a sounding is open.

#include "data/database_maintenance.h"
#include "data/state_common.h"
#include "dialogs/commands/prompts.h"
#include "plots/windows/toolbar_selectors.h"
#include "shell/shell.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

namespace orva {

bool Shell::databaseFreeForOrdering(std::string_view refusal) {
  const StateCommon& common = stateCommon();
  if (common.OpenProfile > 0 || common.OpenSounding > 0 || ProfilePosition > 0) {
    LibMessage(refusal);
    return false;
  }
  return true;
}

void Shell::databaseOrderShown() {
  WindowChoose(kRootWindow);
  FillSoundingSelector(Database, SoundingSelectorId);
  View.redrawMap(Database, MapFrame);
  WindowChoose(0);
}

void Shell::SortSoundings() {
  if (CurrentWindow == kRootWindow && databaseFreeForOrdering("Cannot sort soundings with profile or sounding open")) {
    SortSoundingsByName(Database, Cancelled);
    databaseOrderShown();
  }
  EndHandler();
}

void Shell::RemoveDuplicateSoundingsCommand() {
  if (CurrentWindow == kRootWindow &&
      databaseFreeForOrdering("Cannot remove duplicate soundings with profile or sounding open")) {
    AskProceed("This will permanently remove soundings with duplicate names", Cancelled);
    if (!Cancelled) {
      RemoveDuplicateSoundings(Database);
      databaseOrderShown();
    }
  }
  EndHandler();
}

}  // namespace orva
