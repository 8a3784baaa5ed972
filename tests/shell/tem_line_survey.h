#pragma once
// A line of coincident-loop TEM soundings as a lake survey gives them: the example database's
// field soundings (MET1, MET5, MET10, MET20, real TEM-FAST data) in turn, each under its own name
// ("MET-1", "MET-2", ...) and position, its first four gates blanked as the instrument blanks its
// earliest gates (voltage 0, masked); written as a database file or as a USF file by the program's
// own export.

#include "data/data_type.h"
#include "data/document_view.h"
#include "data/profile_file.h"
#include "data/sounding_database.h"
#include "data/sounding_pair.h"
#include "formats/usf/usf_export.h"
#include "tests/shell/batch_survey.h"
#include "toolkit/window/standard_dialogs.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orva::testing_support {

inline constexpr int kBlankedGates = 4;

// count TEM soundings made from the examples' in turn, named "MET-<k>", 25 m apart; false when
// the examples hold none or storage failed.
inline bool makeTemLine(SoundingDatabase& line, SoundingDatabase& examples, int count, const std::string& name) {
  std::vector<int> tem;
  for (int k = 1; k <= examples.NumSoundings; ++k) {
    if (sameDataType(examples.Soundings(k).DataType.view(), kCoincidentLoopTEM)) tem.push_back(k);
  }
  line = SoundingDatabase{};
  if (tem.empty() || allocateProfileStorage(line) != 0) return false;
  int status = 0;
  GrowDatabase(line, count, status);
  if (status != 0) return false;
  for (int k = 1; k <= count; ++k) {
    const int j = tem[static_cast<std::size_t>(k - 1) % tem.size()];
    if (CopySounding(line.Soundings(k), line.Twins(k), examples.Soundings(j), examples.Twins(j)) != 0) return false;
    const std::string sounding = "MET-" + std::to_string(k);
    for (SoundingRecord* r : {&line.Soundings(k), static_cast<SoundingRecord*>(&line.Twins(k))}) {
      r->SoundingName.assign(sounding);
      r->Easting = 25.0f * static_cast<float>(k);
    }
    line.SoundingNames(k).assign(sounding);
    SoundingRecord& s = line.Soundings(k);
    for (int p = 1; p <= kBlankedGates && p <= s.NumPoints; ++p) {
      s.VOLTS(p, 1) = 0.0f;
      if (s.LMASK.size() >= s.NumPoints) s.LMASK(p, 1) = kTrue;
    }
    shareSoundingData(line.Twins(k), s);
    for (int f = 1; f <= 2; ++f) {
      line.DataFrames(f, k) = examples.DataFrames(f, j);
      line.ModelFrames(f, k) = examples.ModelFrames(f, j);
    }
  }
  line.DatabaseName.assign(name);
  return true;
}

// The database written as "<its name>.OVP" in the folder, with the program's first inversion
// controls (ratio 0.98, target 1 %, 9 iterations); false when it failed.
inline bool writeDatabaseFile(SoundingDatabase& database, const std::filesystem::path& folder) {
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  database.FileFolder = std::filesystem::absolute(folder).string();  // not where it was last saved
  database.SaveFile.clear();
  PlotFrame mapFrame;
  InversionControls controls{0.98f, 1.0f, 9};
  WindowlessView view;
  bool cancel = true;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", {}, cancel);
  std::filesystem::current_path(start);
  return !cancel;
}

// The line's soundings written as the USF file by File > Export > USF (its save dialog answered).
inline void writeUsfFile(const SoundingDatabase& database, const std::filesystem::path& file) {
  const std::filesystem::path start = std::filesystem::current_path();  // the dialog moves to the file's folder
  StandardDialogScript files;
  files.chooseFiles({file.string()});
  ExportUSF(database.Soundings, database.NumSoundings);
  std::filesystem::current_path(start);
}

}  // namespace orva::testing_support
