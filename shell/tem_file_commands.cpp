// The fixed-column TEM files: TEM Data from BRASK .TEM file (40087) and from several BRASK .TEM
// files (40208), each file one new sounding; TEM Data from multi-sounding ASCII file (40269), a
// sounding per station; File > Export > TEM Data Files (40235), a .TEM file per land TEM sounding
// in the current folder, the others counted and named as left out; and File > Import > Modall Data
// File (40209), the MODALL print file converted to column text.

#include "data/safe_file_name.h"
#include "data/state_common.h"
#include "plots/plot_data_types.h"
#include "formats/tem/prt_conversion.h"
#include "formats/tem/tem_file.h"
#include "formats/tem/tem_xyz_import.h"
#include "shell/shell.h"
#include "toolkit/window/standard_dialogs.h"
#include "toolkit/window/window_table.h"
#include "util/library_messages.h"

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr std::string_view kTemFilesFilter = "BRASK ASCII TEM Data Files|*.TEM;*.tem|";
constexpr std::string_view kTemFilesTitle = "BRASK ASCII TEM Data Files";

// Writes the sounding to <its name>.TEM in the current folder: a "/" of the name becomes "-" and
// the name then the safe stem, with a leading "-" made "_"; a name with nothing left asks for the
// file. A sounding of no land TEM type is not written (its spacings and resistivities would stand
// under the file's time and voltage headings); false for it.
bool exportTemFile(SoundingRecord& sounding) {
  if (!isLandTem(sounding.DataType.view())) return false;
  std::string name(sounding.SoundingName.trimmed());
  std::replace(name.begin(), name.end(), '/', '-');
  std::string stem;
  if (safeFileStem(name, stem) && stem.front() == '-') stem.front() = '_';
  bool status = true;
  AscioTEM(sounding, stem.empty() ? std::string() : stem + ".TEM", true, status);
  return true;
}

// Tells how many of the soundings were left out, and why.
void tellLeftOut(int leftOut, int soundings) {
  if (leftOut == 0) return;
  LibMessage("Soundings not written: " + std::to_string(leftOut) + " of " + std::to_string(soundings) +
             ". A .TEM file holds the times and voltages of a land TEM sounding; these soundings are of "
             "other types.");
}

}  // namespace

void Shell::ImportTemFile() { importSingleSounding(SingleImportKind::TemFile); }

void Shell::ImportTemFiles() {
  const std::vector<std::string> files =
      chooseSeveralFiles(kTemFilesFilter, kFileChangeFolder | kFileMustExist, kTemFilesTitle);
  if (files.empty() || !storeAndCloseShownSounding()) return EndHandler();
  for (const std::string& file : files) {
    // Each file is one import; the sounding of the one before is already in the database.
    stateCommon().OpenSounding = 0;
    FileNameField name;
    name.assign(file);
    importSingleSounding(SingleImportKind::TemFile, name);
  }
}

void Shell::ImportMultiSoundingTem() {
  if (!storeAndCloseShownSounding()) return EndHandler();
  const int before = Database.NumSoundings;
  ImportTemXyz(Database, Cancelled);
  if (Database.NumSoundings != before) showAddedSoundings();
  EndHandler();
}

void Shell::ExportTemFiles() {
  const StateCommon& common = stateCommon();
  if (CurrentWindow == kRootWindow) {
    int leftOut = 0;
    for (int k = 1; k <= Database.NumSoundings; ++k) leftOut += exportTemFile(Database.Soundings(k)) ? 0 : 1;
    tellLeftOut(leftOut, Database.NumSoundings);
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && common.OpenProfile > 0) {
    const ProfileRecord& profile = Database.Profiles(common.OpenProfile);
    int soundings = 0;
    int leftOut = 0;
    for (int k = 1; k <= positionCount(profile); ++k) {
      const int position = profile.DatabaseIndex(k);
      if (!isSoundingPosition(Database, position)) continue;
      ++soundings;
      leftOut += exportTemFile(Database.Soundings(position)) ? 0 : 1;
    }
    tellLeftOut(leftOut, soundings);
  } else if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    tellLeftOut(exportTemFile(WorkSounding) ? 0 : 1, 1);
  } else {
    LibMessage("Invalid Window");
  }
  EndHandler();
}

void Shell::ConvertPrtFile() {
  ModallIn({}, Cancelled);
  EndHandler();
}

}  // namespace orva
