#pragma once
// Names shown before they are stored: Edit > Data puts the name typed there into the database's
// name list and the open profile's at once, while the records take it only when the pair is
// stored. When the question that would store it is answered No, the lists take back the names
// the records keep, so that a later save writes lists and records that agree.

#include "data/profile_record.h"
#include "data/sounding_database.h"

namespace orva {

// Database sounding j (outside the database: nothing): its list entry takes the record's name.
void takeBackRecordName(SoundingDatabase& database, int j);

// Working copy `position` of the profile, not stored: the profile's list entry takes the copy's
// name back, and the database's entry of its sounding the record's.
void takeBackCopyName(SoundingDatabase& database, ProfileRecord& profile, int position);

// The profile's copies, not saved into the database: each position whose sounding's database list
// entry shows a name the record does not keep takes the record's name back where the profile's
// list shows that name, and so does the database's entry.
void takeBackRecordNames(SoundingDatabase& database, ProfileRecord& profile);

}  // namespace orva
