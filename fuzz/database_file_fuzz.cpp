// Fuzz target of the profile database reader: any bytes loaded as a ".OVP" file must give a
// clear message and a consistent database, never a crash, an overrun, a hang or an exit; and what
// was read must copy and write back without sizing anything beyond what the file holds.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes seed files there (an empty database
// and one with soundings, profiles and labels) and ends; tools/fuzz uses them as the corpus.

#include "data/database_file.h"
#include "data/profile_file.h"
#include "data/profiles.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "fuzz/fuzz_input.h"
#include "util/plot_labels.h"
#include "util/record_file.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace orva;

// Aborts (a finding) when the database breaks an invariant its users rely on.
void checkConsistent(SoundingDatabase& database) {
  const bool soundingsFit = database.NumSoundings >= 0 && database.NumSoundings <= database.Soundings.size() &&
                            database.NumSoundings <= database.Twins.size() &&
                            database.NumSoundings <= database.SoundingNames.size() &&
                            2 * database.NumSoundings <= database.DataFrames.size() &&
                            2 * database.NumSoundings <= database.ModelFrames.size();
  const bool profilesFit = database.NumProfiles >= 0 && database.NumProfiles <= profileCapacity(database);
  const StateCommon& state = stateCommon();
  const bool openFit = (state.OpenSounding == 0 || isSoundingPosition(database, state.OpenSounding)) &&
                       (state.OpenProfile == 0 || profileAt(database, state.OpenProfile) != nullptr);
  const bool labelsFit = plotLabels().LabelCount >= 0 && plotLabels().LabelCount <= kMaxPlotLabels;
  if (!soundingsFit || !profilesFit || !openFit || !labelsFit) std::abort();
  for (int p = 1; p <= database.NumProfiles; ++p) {
    ProfileRecord& profile = database.Profiles(p);
    if (AllocProfileArrays(profile, database) != 0) continue;  // exercises every index read
    FreeProfileArrays(profile);
  }
}

// Copies every sounding, as a profile's working copy or the sounding window's pair is made, and
// writes the whole database back: whatever a count from the file sizes shows here (tools/fuzz caps
// the memory an input may take).
void copyAndWriteBack(SoundingDatabase& database) {
  for (int i = 1; i <= database.NumSoundings; ++i) {
    SoundingRecord sounding;
    SmoothTwin twin;
    NullifySounding(sounding, twin);
    CopySounding(sounding, twin, database.Soundings(i), database.Twins(i));
  }
  const fuzzing::ScratchFile back("orva_database_fuzz_back", ".OVP");
  const std::int32_t file = OpenBinaryCreate(back.name());
  if (file < 0) return;
  PlotFrame mapFrame{};
  InversionControls controls{};
  writeDatabaseFile(file, database, mapFrame, controls, back.name());
  CloseBinaryFile(file);
}

void writeSeeds(const std::string& folder) {
  WindowlessView view;
  SoundingDatabase database;
  allocateProfileStorage(database);
  PlotFrame mapFrame{};
  InversionControls controls{0.95f, 1.5f, 10};
  bool cancel = false;
  database.DatabaseName = "EMPTY";
  if (chdir(folder.c_str()) != 0) return;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);

  int status = 0;
  GrowDatabase(database, 3, status);
  for (int k = 1; k <= 3 && status == 0; ++k) {
    SoundingRecord& s = database.Soundings(k);
    s.SoundingName = Name24("S" + std::to_string(k));
    database.SoundingNames(k) = s.SoundingName;
    s.DataType = "Schlumberger Array  ";
    s.NumPoints = 3;
    s.NumAbscissae = 1;
    s.NumLayers = 2;
    s.PropsPerLayer = 1;
    s.NumParams = 3;
    status = AllocSounding(s, database.Twins(k));
    shareSoundingData(database.Twins(k), s);
  }
  database.NumProfiles = 1;
  ProfileRecord& profile = database.Profiles(1);
  profile.ProfileName = "LINE";
  profile.SoundingCount = 3;
  AllocProfilePositions(profile);
  for (int i = 1; i <= 3; ++i) {
    profile.DatabaseIndex(i) = 4 - i;
    profile.Distance(i) = static_cast<float>(i);
  }
  profile.ZaboDataFrames[0][0].XOrigin = 1.0f;
  plotLabels().LabelCount = 2;
  stateCommon().OpenSounding = 1;
  stateCommon().OpenProfile = 1;
  database.DatabaseName = "FULL";
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  WindowlessView view;
  const fuzzing::ScratchInputFile input("orva_database_fuzz", ".OVP", data, size);
  const std::string& name = input.name();
  static SoundingDatabase database = [] {
    SoundingDatabase made;
    allocateProfileStorage(made);
    return made;
  }();
  PlotFrame mapFrame{};
  InversionControls controls{};
  bool cancel = false;
  ProfileFileIO(view, database, mapFrame, controls, "LOAD      ", name, cancel);
  checkConsistent(database);
  copyAndWriteBack(database);
  return 0;
}
