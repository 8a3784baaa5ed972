// Batch > Compare Files (40184): two databases with the same soundings but different models merged
// into a third, sounding by sounding the layered and the smooth model with the better fit
// (data/database_compare.h). The first database is read as the open one, the second beside it
// for the length of the command; the merged database is then saved under a name the user gives.
//
// The merged database is never taken for either input: until its Save As completes its name holds
// "*", so a later File > Save asks for a file instead of writing over the first input, and it stays
// marked as changed. The second reading brings nothing of its own into the document: the open
// sounding and profile numbers, the plot labels and the last file stay the first database's, whose
// profiles and map the merged database keeps.

#include "data/database_compare.h"
#include "data/last_file_name.h"
#include "data/profile_file.h"
#include "data/state_common.h"
#include "shell/shell.h"
#include "util/library_messages.h"
#include "util/plot_labels.h"

#include <string>

namespace orva {
namespace {

constexpr std::string_view kCompareNotice =
    "This option compares two databases with identical number \r\n"
    "and names of soundings but different models. It creates a third \r\n"
    "database with the same number and names of soundings selecting \r\n"
    "the layered and smooth models with the better fit from the two input databases.";
constexpr std::string_view kUnsavedMark = " *";

// The merged database's name until it is saved: the first input's, cut to leave room for the mark.
Name24 mergedDatabaseName(const Name24& first) {
  const std::string_view name = first.trimmed();
  return Name24(std::string(name.substr(0, Name24::width - kUnsavedMark.size())) + std::string(kUnsavedMark));
}

// What reading a database file sets beside the database itself, kept across the second reading.
struct FirstDatabaseWords {
  int openSounding = stateCommon().OpenSounding;
  int openProfile = stateCommon().OpenProfile;
  PlotLabels labels = plotLabels();
  Name24 lastFile = lastFileName();

  void restore() const {
    stateCommon().OpenSounding = openSounding;
    stateCommon().OpenProfile = openProfile;
    plotLabels() = labels;
    lastFileName() = lastFile;
  }
};

}  // namespace

void Shell::CompareFiles() {
  StateCommon& common = stateCommon();
  LibMessage(kCompareNotice);
  if (!storeAndCloseShownSounding()) return EndHandler();
  if (common.ProfileWindow > 0) {
    StoreBackProfilePosition();
    if (Cancelled || !closeOpenProfileForNewDocument()) return EndHandler();
  }
  common.OpenProfile = 0;
  if (!offerToSaveChangedDatabase()) return EndHandler();
  if (!openDatabaseFile()) {
    drawOpenedDatabase(false);
    return EndHandler();
  }
  compareWithSecondDatabase();
  drawOpenedDatabase(true);
  EndHandler();
}

void Shell::compareWithSecondDatabase() {
  const FirstDatabaseWords first;
  SoundingDatabase second;
  if (allocateProfileStorage(second) != 0) {
    LibMessage("Not enough memory for the second database");
    return;
  }
  PlotFrame secondMap = MapFrame;
  InversionControls secondControls = InversionParameters;
  ProfileFileIO(View, second, secondMap, secondControls, "OPEN      ", {}, Cancelled);
  first.restore();
  if (Cancelled) return;
  if (second.NumSoundings != Database.NumSoundings) {
    LibMessage("Databases have different number of soundings");
    return;
  }
  for (std::size_t n = differentlyNamed(Database, second).size(); n > 0; --n) {
    LibMessage("Databases have different sounding names");
  }
  MergeCounts counts;
  const bool merged = mergeBetterModels(Database, second, counts);
  Database.DatabaseName = mergedDatabaseName(Database.DatabaseName);
  Database.Saved = false;
  if (!merged) {
    LibMessage("Not enough memory to copy a sounding: the soundings from it on keep the first database's models");
    return;
  }
  ProfileFileIO(View, Database, MapFrame, InversionParameters, "SAVEAS    ", {}, Cancelled);
}

}  // namespace orva
