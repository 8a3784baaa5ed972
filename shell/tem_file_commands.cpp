// The fixed-column TEM files: TEM Data from BRASK .TEM file (40087) and from several BRASK .TEM
// files (40208), each file one new sounding; TEM Data from multi-sounding ASCII file (40269), a
// sounding per station; File > Export > TEM Data Files (40235), a .TEM file per land TEM sounding
// in the current folder, those not written counted and told why; and File > Import > Modall Data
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

// What became of a sounding the export was given.
enum class TemExport { kWritten, kOtherType, kNotWritten };

// Writes the sounding to <its name>.TEM in the current folder: a "/" of the name becomes "-" and
// the name then the safe stem, with a leading "-" made "_"; a name with nothing left asks for the
// file. A sounding of no land TEM type is not written (its spacings and resistivities would stand
// under the file's time and voltage headings). A land TEM sounding whose file is refused, cannot be
// written or is not chosen is not written either, after the file's own message.
TemExport exportTemFile(SoundingRecord& sounding) {
  if (!isLandTem(sounding.DataType.view())) return TemExport::kOtherType;
  std::string name(sounding.SoundingName.trimmed());
  std::replace(name.begin(), name.end(), '/', '-');
  std::string stem;
  if (safeFileStem(name, stem) && stem.front() == '-') stem.front() = '_';
  bool status = true;
  AscioTEM(sounding, stem.empty() ? std::string() : stem + ".TEM", true, status);
  return status ? TemExport::kNotWritten : TemExport::kWritten;
}

// The soundings an export was given, by what became of them.
struct TemExportCounts {
  int soundings = 0;
  int otherTypes = 0;
  int notWritten = 0;  // land TEM soundings
  void add(TemExport done) {
    ++soundings;
    otherTypes += done == TemExport::kOtherType ? 1 : 0;
    notWritten += done == TemExport::kNotWritten ? 1 : 0;
  }
};

// Tells how many of the soundings were not written, and why.
void tellNotWritten(const TemExportCounts& counts) {
  const int left = counts.otherTypes + counts.notWritten;
  if (left == 0) return;
  constexpr std::string_view kWhatAFileHolds = ".TEM file holds the times and voltages of a land TEM sounding";
  std::string text = "Soundings not written: " + std::to_string(left) + " of " + std::to_string(counts.soundings) + ".";
  if (counts.notWritten == 0) {
    LibMessage(text + " A " + std::string(kWhatAFileHolds) + "; these soundings are of other types.");
    return;
  }
  const bool one = counts.notWritten == 1;
  text += " " + std::to_string(counts.notWritten) +
          (one ? " is a land TEM sounding whose file" : " are land TEM soundings whose files") +
          " could not be written or " + (one ? "was" : "were") + " not chosen (the messages before say why).";
  if (counts.otherTypes > 0) {
    text += " " + std::to_string(counts.otherTypes) + (counts.otherTypes == 1 ? " is" : " are") + " of " +
            (counts.otherTypes == 1 ? "another type" : "other types") + ": a " + std::string(kWhatAFileHolds) + ".";
  }
  LibMessage(text);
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
  TemExportCounts counts;
  if (CurrentWindow == kRootWindow) {
    for (int k = 1; k <= Database.NumSoundings; ++k) counts.add(exportTemFile(Database.Soundings(k)));
    tellNotWritten(counts);
  } else if (CurrentWindow > 0 && CurrentWindow == common.ProfileWindow && common.OpenProfile > 0) {
    const ProfileRecord& profile = Database.Profiles(common.OpenProfile);
    for (int k = 1; k <= positionCount(profile); ++k) {
      const int position = profile.DatabaseIndex(k);
      if (isSoundingPosition(Database, position)) counts.add(exportTemFile(Database.Soundings(position)));
    }
    tellNotWritten(counts);
  } else if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    counts.add(exportTemFile(WorkSounding));
    // One sounding whose file was not written has said why itself, or its file was not chosen.
    if (counts.otherTypes > 0) tellNotWritten(counts);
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
