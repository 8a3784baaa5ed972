// Writing the profile database file (see database_file.h).

#include "data/database_file.h"
#include "data/database_file_labels.h"
#include "data/database_file_tags.h"
#include "data/profile_block.h"
#include "data/record_sink.h"
#include "data/sounding_file_writer.h"
#include "data/state_common.h"
#include "util/plot_labels.h"
#include "util/record_file.h"

#include <algorithm>
#include <span>

namespace orva {
namespace {


// The two frames of sounding k in a (2, n) frame array.
FramesIn framesOf(const RecordArray<PlotFrame>& frames, int k) {
  // Sounding k is counted from 1 and its two frames lie side by side, so k = 3 starts at element 4
  // and takes elements 4 and 5. A k below 1 would wrap to a huge offset, hence the callers stay
  // within 1..n.
  return FramesIn(frames.values().subspan(static_cast<std::size_t>(2 * (k - 1)), 2));
}

int writeInt(std::int32_t file, std::string_view tag, std::int32_t value) {
  return writeTaggedRecord(file, tag, ovp::kRecordVersion, 0, std::as_bytes(std::span(&value, 1)));
}

// A failed write of the file's own records names the file, wherever it happens (also at byte 0,
// before any sounding image).
bool failedWith(std::int32_t file, std::string_view fileName, int shortfall) {
  if (shortfall == 0) return false;
  reportFileWriteError(file, fileName);
  return true;
}

}  // namespace

bool writeDatabaseFile(std::int32_t file, SoundingDatabase& database, const PlotFrame& mapFrame,
                       const InversionControls& controls, std::string_view fileName) {
  // Both counts are clamped to what the arrays hold, so that the loops below cannot index past
  // them, and a negative count writes nothing.
  const int n = std::clamp(database.NumSoundings, 0, database.Soundings.size());
  const int m = std::clamp(database.NumProfiles, 0, profileCapacity(database));
  // The head is a copy that takes the clamped counts, so the counts in the file match the records
  // that follow while the database keeps its own.
  DatabaseHead head = database;
  head.NumSoundings = n;
  head.NumProfiles = m;

  // Each step runs only while shortfall is 0, so the first failure stops the rest and its value
  // reaches failedWith.
  int shortfall = WriteBinaryChars(file, kDatabaseMagic, static_cast<std::int32_t>(kDatabaseMagic.size()));
  if (shortfall == 0) shortfall = writeTaggedRecord(file, ovp::DATAHEAD, ovp::kRecordVersion, 0, std::as_bytes(std::span(&head, 1)));
  if (shortfall == 0) shortfall = writeTaggedRecord(file, ovp::MAPAXIS, ovp::kRecordVersion, 0, std::as_bytes(std::span(&mapFrame, 1)));
  if (shortfall == 0 && n > 0) shortfall = writeInt(file, ovp::SOUNDING, stateCommon().OpenSounding);
  if (failedWith(file, fileName, shortfall)) return false;

  Name24 writtenName;  // the sounding writer's last-file name: not the database's
  for (int i = 1; i <= n; ++i) {
    // This call receives fileName itself, so a failure returns without going through failedWith.
    if (!WriteSoundingRecord(file, database.Soundings(i), database.Twins(i), framesOf(database.DataFrames, i),
                             framesOf(database.ModelFrames, i), controls, database.StoredModelOnData, fileName,
                             writtenName)) {
      return false;
    }
  }
  if (m > 0 && failedWith(file, fileName, writeInt(file, ovp::PRFLINES, stateCommon().OpenProfile))) return false;
  for (int p = 1; p <= m; ++p) {
    if (failedWith(file, fileName, writeProfileBlock(file, database.Profiles(p)))) return false;
  }
  shortfall = writeLabelRecords(file, plotLabels());
  if (shortfall == 0) shortfall = WriteRecordHeader(file, kEndTag, ovp::kRecordVersion, 0, 0);
  // The flush counts as a write: true is returned only when it gives 0 as well.
  if (shortfall == 0) shortfall = FlushBinary(file);
  return !failedWith(file, fileName, shortfall);
}

}  // namespace orva
