// Storing and fetching the working pair (see sounding_store.h).

#include "data/sounding_store.h"

#include "data/declined_names.h"
#include "data/profile_file.h"
#include "data/sounding_pair.h"
#include "data/state_common.h"

namespace orva {
namespace {

// Positions count from 1: with three copies, 1 to 3 pass while 0 and 4 fail. Callers test this
// first, so the short-circuit keeps a bad position from reaching edit().
bool holdsCopy(const ProfileRecord& profile, int position) { return position >= 1 && position <= copyCount(profile); }

// The Save Changes prompt and the unique name: true when the pair is to be stored. A prompt that
// ends without one of its buttons (it could not be shown) cancels: nothing is stored or dropped.
bool userWantsToStore(DocumentView& view, const SoundingDatabase& database, SoundingRecord& sounding, bool& cancel) {
  bool yes = false;
  cancel = true;
  view.confirmSaveChanges(sounding.SoundingName.view(), yes, cancel);
  // No and Cancel both return false; callers tell them apart by cancel, and only a No takes the
  // old name back.
  if (cancel || !yes) return false;
  if (sounding.SoundingName.view().find('*') != std::string_view::npos) {
    // Preset again because the Save Changes answer has just cleared it.
    cancel = true;
    view.askSoundingName(sounding.SoundingName, database, cancel);
    if (cancel) return false;
  }
  return true;
}

bool copyIntoProfile(ProfileRecord& profile, int position, SoundingRecord& sounding, SmoothTwin& twin,
                     const WorkingFrames& dataFrames, const WorkingFrames& modelFrames) {
  // A nonzero status leaves before the frames, InStep and Saved are touched, so the pair still
  // counts as changed and can be stored again.
  if (CopySounding(profile.SoundingCopies.edit(position), profile.TwinCopies.edit(position), sounding, twin) != 0) {
    return false;
  }
  // The profile's frame copies count from 1, the working arrays from 0: f = 2 goes with element 1.
  for (int f = 1; f <= 2; ++f) {
    profile.DataFrameCopies(f, position) = dataFrames.at(static_cast<std::size_t>(f - 1));
    profile.ModelFrameCopies(f, position) = modelFrames.at(static_cast<std::size_t>(f - 1));
  }
  sounding.InStep = kTrue;
  profile.Saved = false;
  return true;
}

}  // namespace

void StoreSounding(DocumentView& view, SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin,
                   const WorkingFrames& dataFrames, const WorkingFrames& modelFrames, PlotFrame& mapFrame,
                   InversionControls& controls, bool& cancel) {
  cancel = false;
  if (isTrue(sounding.InStep)) return;
  const int k = stateCommon().OpenSounding;
  if (!userWantsToStore(view, database, sounding, cancel)) {
    if (!cancel) takeBackRecordName(database, k);
    return;
  }
  // The position is checked before the copy uses it; k is 0 when no sounding is open.
  if (!isSoundingPosition(database, k) ||
      copyPairIntoDatabase(database, k, sounding, twin, dataFrames, modelFrames) != 0) {
    cancel = true;
    return;
  }
  // The name list is held apart from the records, and the prompt may just have replaced a name
  // holding "*".
  database.SoundingNames(k) = sounding.SoundingName;
  // In step means equal to the database in memory, not to the file: it is set before the save
  // below, whatever that reports.
  sounding.InStep = kTrue;
  database.Saved = false;
  ProfileFileIO(view, database, mapFrame, controls, "SAVE      ", "", cancel);
}

void StoreProfileSounding(DocumentView& view, SoundingDatabase& database, ProfileRecord& profile, int position, SoundingRecord& sounding,
                          SmoothTwin& twin, const WorkingFrames& dataFrames, const WorkingFrames& modelFrames,
                          bool& cancel) {
  cancel = false;
  if (isTrue(sounding.InStep)) return;
  if (!userWantsToStore(view, database, sounding, cancel)) {
    if (!cancel) takeBackCopyName(database, profile, position);
    return;
  }
  if (!holdsCopy(profile, position) || !copyIntoProfile(profile, position, sounding, twin, dataFrames, modelFrames)) {
    cancel = true;
  }
}

void UpdateProfileSounding(ProfileRecord& profile, int position, SoundingRecord& sounding, SmoothTwin& twin,
                           const WorkingFrames& dataFrames, const WorkingFrames& modelFrames, bool& cancel) {
  cancel = false;
  if (isTrue(sounding.InStep)) return;
  // No prompt runs here, so a name holding "*" is stored as it stands.
  if (!holdsCopy(profile, position) || !copyIntoProfile(profile, position, sounding, twin, dataFrames, modelFrames)) {
    cancel = true;
  }
}

void FetchSounding(ProfileRecord& profile, int position, SoundingRecord& sounding, SmoothTwin& twin,
                   WorkingFrames& dataFrames, WorkingFrames& modelFrames, int& status) {
  if (!holdsCopy(profile, position)) {
    status = kAllocationFailed;
    return;
  }
  // The destination comes first, so this is the reverse of copyIntoProfile. On failure the working
  // frames and InStep keep their values.
  status = CopySounding(sounding, twin, profile.SoundingCopies.edit(position), profile.TwinCopies.edit(position));
  if (status != 0) return;
  for (int f = 1; f <= 2; ++f) {
    dataFrames.at(static_cast<std::size_t>(f - 1)) = profile.DataFrameCopies(f, position);
    modelFrames.at(static_cast<std::size_t>(f - 1)) = profile.ModelFrameCopies(f, position);
  }
  // The pair now matches its copy, so a store call before the next change returns without asking.
  sounding.InStep = kTrue;
}

}  // namespace orva
