#pragma once
// The profile block of the profile database file, read through the file reader's own record
// loop (so a read error is shown once and ends the whole file's reading), and written by the
// database writer, which names the file in its write-error message.

#include "data/profile_record.h"
#include "util/tagged_record_reader.h"

#include <cstdint>

namespace orva {

// Reads one profile block, as ReadProfileLines does, from the reader's position. False when the
// block could not be read whole (a read error, or positions that could not be had).
bool readProfileBlock(TaggedRecordReader& reader, ProfileRecord& profile);

// Writes one profile block, as WriteProfileLines does, without a message: 0, or the shortfall of
// the failed transfer that ended it (the caller reports it).
int writeProfileBlock(std::int32_t file, const ProfileRecord& profile);

// The least number of bytes a profile block takes in a file (its "ENDPLINE" record).
inline constexpr int kLeastProfileBlockBytes = kRecordHeaderBytes;

}  // namespace orva
