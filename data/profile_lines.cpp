// Writing and reading one profile block of the profile database file (see profile_file.h).

#include "data/database_file_tags.h"
#include "data/profile_block.h"
#include "data/profile_file.h"
#include "data/profile_order.h"
#include "data/profiles.h"
#include "util/library_messages.h"
#include "util/record_file.h"

#include <array>
#include <cstddef>
#include <span>

namespace orva {
namespace {

constexpr std::int32_t kVersion = 1;

// The per-position arrays under their tags, in the order the writer writes them.
template <class Profile, class Visit>
void forEachPositionArray(Profile& profile, Visit&& visit) {
  visit(ovp::PLSNAMES, profile.SoundingNames);
  visit(ovp::PLTYPE, profile.SoundingFamily);
  visit(ovp::PLISOUND, profile.DatabaseIndex);
  visit(ovp::PLINEAST, profile.Easting);
  visit(ovp::PLINNORT, profile.Northing);
  visit(ovp::PLINSTAT, profile.Distance);
  visit(ovp::PLINELEV, profile.Elevation);
}

// The frame pairs stored whole, each frame under its pair's tag with index 1 or 2, in the order
// the writer writes them.
struct FramePairRecord {
  std::string_view tag;
  std::array<PlotFrame, 2> ProfileRecord::*pair;
};
constexpr std::array<FramePairRecord, 4> kFramePairRecords{{
    {ovp::PFLSAXIS, &ProfileRecord::ProfileDataFrame},
    {ovp::PFLMAXIS, &ProfileRecord::ProfileModelFrame},
    {ovp::PSEUAXIS, &ProfileRecord::PseudosectionFrame},
    {ovp::PFLEAXIS, &ProfileRecord::ElevationFrame},
}};

// The frame a frame record fills, by its tag and header index: null for another tag (known false)
// and for an index the record has no frame for (known true).
PlotFrame* frameOf(ProfileRecord& profile, const TaggedRecordReader& reader, bool& known) {
  const int index = reader.index();
  known = true;
  for (const FramePairRecord& record : kFramePairRecords) {
    if (!reader.isTag(record.tag)) continue;
    return index == 1 || index == 2 ? &(profile.*record.pair)[static_cast<std::size_t>(index - 1)] : nullptr;
  }
  if (reader.isTag(ovp::GZSAXIS)) {
    return index >= 1 && index <= kZaboFamilies ? &profile.ZaboDataFrames[static_cast<std::size_t>(index - 1)][0]
                                                : nullptr;
  }
  if (reader.isTag(ovp::GZSMAXIS)) return &profile.ZaboModelFrame;
  known = false;
  return nullptr;
}

// The bytes one position takes in the file's seven arrays.
constexpr std::int64_t kBytesPerPosition = 24 + 6 * 4;

// Reads the head (version 1) and sizes the per-position arrays for its count. A count the rest of
// the file cannot hold, or arrays that cannot be had, leave the profile without positions.
bool readHead(TaggedRecordReader& reader, ProfileRecord& profile, bool& complete) {
  ProfileHead& head = profile;
  head.Reserved4 = {1, 1};
  head.DataPanelChoice = 1;
  head.ModelPanelChoice = 1;
  if (reader.skipNewerVersion()) return !reader.failed();
  if (!reader.readBody(std::as_writable_bytes(std::span(&head, 1)))) return false;
  FreeProfilePositions(profile);
  const std::int64_t needed = static_cast<std::int64_t>(std::max(profile.SoundingCount, 0)) * kBytesPerPosition;
  if (needed > reader.bytesToEndOfFile() || AllocProfilePositions(profile) != 0) {
    LibMessage("CANNOT ALLOCATE PROFILE DATA");
    FreeProfilePositions(profile);
    profile.SoundingCount = 0;
    complete = false;
  }
  return true;
}

// When the record is a frame record (version-checked), reads it and answers true; ok then tells
// whether it was read without a read error.
bool readFrameRecord(TaggedRecordReader& reader, ProfileRecord& profile, bool& ok) {
  bool known = false;
  PlotFrame* frame = frameOf(profile, reader, known);
  if (!known) return false;
  if (reader.skipNewerVersion()) {
    ok = !reader.failed();
  } else if (frame == nullptr) {
    ok = reader.skipBody();
  } else {
    frame->AnnotateTop = kFalse;  // word 37 of a frame written before it existed
    ok = reader.readBody(std::as_writable_bytes(std::span(frame, 1)));
  }
  return true;
}

// When the record is a per-position array, reads it (no more than the array holds; nothing when
// it is not allocated) and answers true; ok then tells whether it was read without a read error.
bool readPositionArray(TaggedRecordReader& reader, ProfileRecord& profile, bool& ok) {
  bool found = false;
  forEachPositionArray(profile, [&](std::string_view tag, auto& array) {
    if (found || !reader.isTag(tag)) return;
    found = true;
    ok = reader.readBodyInto(array.values());
  });
  return found;
}

// Writes the records of the block through one chain of transfers; the first failure ends it.
class BlockWriter {
 public:
  explicit BlockWriter(std::int32_t file) : file_(file) {}
  int shortfall() const { return shortfall_; }

  void record(std::string_view tag, std::int32_t index, std::span<const std::byte> body) {
    if (shortfall_ == 0) shortfall_ = writeTaggedRecord(file_, tag, kVersion, index, body);
  }
  void frame(std::string_view tag, std::int32_t index, const PlotFrame& frame) {
    record(tag, index, std::as_bytes(std::span(&frame, 1)));
  }
  template <class T>
  void positions(std::string_view tag, const RecordArray<T>& array, int n) {
    record(tag, 0, std::as_bytes(array.values().first(static_cast<std::size_t>(n))));
  }

 private:
  std::int32_t file_;
  int shortfall_ = 0;
};

}  // namespace

int writeProfileBlock(std::int32_t file, const ProfileRecord& profile) {
  const int n = positionCount(profile);
  ProfileHead head = profile;
  head.SoundingCount = n;

  BlockWriter out(file);
  out.record(ovp::PFLHEAD, 0, std::as_bytes(std::span(&head, 1)));
  forEachPositionArray(profile, [&](std::string_view tag, const auto& array) { out.positions(tag, array, n); });
  for (const FramePairRecord& record : kFramePairRecords) {
    const std::array<PlotFrame, 2>& pair = profile.*record.pair;
    for (int i = 1; i <= 2; ++i) out.frame(record.tag, i, pair[static_cast<std::size_t>(i - 1)]);
  }
  for (int f = 1; f <= kZaboFamilies; ++f) {
    const PlotFrame& first = profile.ZaboDataFrames[static_cast<std::size_t>(f - 1)][0];
    if (first.XOrigin > 0.0f) out.frame(ovp::GZSAXIS, f, first);
  }
  out.frame(ovp::GZSMAXIS, 1, profile.ZaboModelFrame);
  out.record(ovp::ENDPLINE, 0, {});
  return out.shortfall();
}

bool WriteProfileLines(std::int32_t file, const ProfileRecord& profile) {
  const int shortfall = writeProfileBlock(file, profile);
  if (shortfall != 0) reportWriteError(file, shortfall);
  return shortfall == 0;
}

bool readProfileBlock(TaggedRecordReader& reader, ProfileRecord& profile) {
  bool complete = true;
  profile.DataPaneMode = "ZABO";
  profile.ModelPaneMode = "ZABO";
  profile.ZaboDataScale = 1.0f;
  profile.ZaboModelScale = 1.0f;
  profile.ZaboLabelHeight = 0.15f;
  while (reader.nextHeader()) {
    bool ok = true;
    if (reader.isTag(ovp::PFLHEAD)) {
      ok = readHead(reader, profile, complete);
    } else if (reader.isTag(ovp::XSGRID) || reader.isTag(ovp::YSGRID) || reader.isTag(ovp::ZSGRID)) {
      ok = reader.skipBody();
    } else if (reader.isTag(ovp::ENDPLINE)) {
      reader.recordHandled();
      SortProfileByDistance(profile);
      return complete;
    } else if (!readPositionArray(reader, profile, ok) && !readFrameRecord(reader, profile, ok)) {
      ok = reader.skipUnknownRecord();
      if (ok) continue;
    }
    if (!ok) return false;
    reader.recordHandled();
  }
  return false;
}

void ReadProfileLines(std::int32_t file, ProfileRecord& profile) {
  TaggedRecordReader reader(file);
  readProfileBlock(reader, profile);
}

}  // namespace orva
