// File > Export > OVR Binary Sounding File(s) (40094): soundings as single-sounding binary files in
// the current folder, each named after its sounding (data/sounding_file_commands.h, "Save"): from
// the root window every sounding of the database, from the profile window every position of the
// open profile, from the sounding window the working pair; from other windows nothing. No export
// changes what it writes: the file command works on a copy of each pair. A file that cannot be
// written is reported by the file command and the next sounding goes on; a failed write leaves no
// file behind.
//
// Two soundings of one run never write the same file (data/run_file_stems.h): the later one's copy
// takes the numbered stem as its name, so its file holds the name it is found under.

#include "base/logical.h"
#include "data/profiles.h"
#include "data/run_file_stems.h"
#include "data/sounding_file_commands.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"
#include "shell/shell.h"

#include <string>

namespace orva {
namespace {

// The binary file of one pair and its frames, written from copies.
struct OvrExport {
  DocumentView& view;
  InversionControls inversion;
  RunFileStems stems{Name24::width};

  void write(const SoundingRecord& sounding, const SmoothTwin& twin, FramePair dataFrames, FramePair modelFrames) {
    SoundingRecord soundingCopy = sounding;
    SmoothTwin twinCopy = twin;
    shareSoundingData(twinCopy, soundingCopy);
    std::string stem;
    bool numbered = false;
    if (stems.next(sounding.SoundingName.view(), stem, numbered) && numbered) {
      soundingCopy.SoundingName = Name24(stem);
      twinCopy.SoundingName = soundingCopy.SoundingName;
    }
    Logical modelOnData = toLogical(stateCommon().LMODONDAT);
    bool cancel = true;
    SoundingFileDialog(view, soundingCopy, twinCopy, dataFrames, modelFrames, inversion, "SAVE      ", modelOnData,
                       cancel);
  }
};

FramePair framesOfPosition(const RecordArray<PlotFrame>& frames, int k) { return {frames(1, k), frames(2, k)}; }

}  // namespace

void Shell::ExportOvrFiles() {
  const StateCommon& common = stateCommon();
  OvrExport out{View, InversionParameters};
  if (CurrentWindow == kRootWindow) {
    for (int k = 1; isSoundingPosition(Database, k); ++k) {
      out.write(Database.Soundings(k), Database.Twins(k), framesOfPosition(Database.DataFrames, k),
                framesOfPosition(Database.ModelFrames, k));
    }
  } else if (const ProfileRecord* profile = openProfile();
             profile != nullptr && CurrentWindow > 0 && CurrentWindow == common.ProfileWindow) {
    for (int p = 1; p <= copyCount(*profile); ++p) {
      out.write(profile->SoundingCopies(p), profile->TwinCopies(p), framesOfPosition(profile->DataFrameCopies, p),
                framesOfPosition(profile->ModelFrameCopies, p));
    }
  } else if (CurrentWindow > 0 && CurrentWindow == common.SoundingWindow) {
    out.write(WorkSounding, WorkTwin, DataFrames, ModelFrames);
  }
  EndHandler();
}

}  // namespace orva
