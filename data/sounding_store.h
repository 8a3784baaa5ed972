#pragma once
// Moving the working pair (the sounding window's pair, owned by the shell) into and out of the
// database and the open profile. The working pair's place in the database is the open-sounding
// number of StateCommon; in the open profile it is a position given by the caller.

#include "data/document_view.h"
#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "data/sounding_file_types.h"

#include <array>

namespace orva {

using WorkingFrames = std::array<PlotFrame, 2>;

// Offers to store the working pair into its place in the database and then saves the database file.
// Nothing is asked or stored while the pair is in step. The view's Save Changes prompt decides; a name
// holding "*" is first replaced by a unique name the user gives. Yes stores the pair and its frames
// (the pair is then in step) and saves the file with "SAVE      "; No stores nothing, and the
// database's name list takes back the record's name (takeBackRecordName). cancel is true when the user
// cancelled, the prompt could not be shown, the open-sounding number names no database sounding,
// or the save failed.
void StoreSounding(DocumentView& view, SoundingDatabase& database, SoundingRecord& sounding, SmoothTwin& twin,
                   const WorkingFrames& dataFrames, const WorkingFrames& modelFrames, PlotFrame& mapFrame,
                   InversionControls& controls, bool& cancel);

// The same prompt, storing into working copy `position` of the open profile (which is then not
// `Saved`); no file is written. No stores nothing, and the lists take back the copy's and the
// record's names (takeBackCopyName). cancel as above (also for a position the profile does not hold).
void StoreProfileSounding(DocumentView& view, SoundingDatabase& database, ProfileRecord& profile, int position, SoundingRecord& sounding,
                          SmoothTwin& twin, const WorkingFrames& dataFrames, const WorkingFrames& modelFrames,
                          bool& cancel);

// Stores the working pair into working copy `position` without asking (nothing while in step).
void UpdateProfileSounding(ProfileRecord& profile, int position, SoundingRecord& sounding, SmoothTwin& twin,
                           const WorkingFrames& dataFrames, const WorkingFrames& modelFrames, bool& cancel);

// Copies working copy `position` of the open profile and its frames into the working pair, which
// is then in step. status 0, or kAllocationFailed (also for a position the profile does not hold).
void FetchSounding(ProfileRecord& profile, int position, SoundingRecord& sounding, SmoothTwin& twin,
                   WorkingFrames& dataFrames, WorkingFrames& modelFrames, int& status);

}  // namespace orva
