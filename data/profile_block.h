#pragma once
// The profile block of the profile database file, read through the file reader's own record
// loop (so a read error is shown once and ends the whole file's reading).

#include "data/profile_record.h"
#include "util/tagged_record_reader.h"

namespace orva {

// Reads one profile block, as ReadProfileLines does, from the reader's position. False when the
// block could not be read whole (a read error, or positions that could not be had).
bool readProfileBlock(TaggedRecordReader& reader, ProfileRecord& profile);

// The least number of bytes a profile block takes in a file (its "ENDPLINE" record).
inline constexpr int kLeastProfileBlockBytes = kRecordHeaderBytes;

}  // namespace orva
