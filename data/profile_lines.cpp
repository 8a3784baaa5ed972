// Writing and reading one profile block of the profile database file (see profile_file.h).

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

constexpr int kFrameBytes = kPlotFrameWords * 4;
constexpr std::int32_t kVersion = 1;

// The profile's frames that the file stores under a tag, by header index.
PlotFrame* frameOf(ProfileRecord& profile, const TaggedRecordReader& reader) {
  const int index = reader.index();
  auto pairFrame = [index](std::array<PlotFrame, 2>& pair) -> PlotFrame* {
    return index == 1 || index == 2 ? &pair[static_cast<std::size_t>(index - 1)] : nullptr;
  };
  if (reader.isTag("PFLSAXIS")) return pairFrame(profile.ProfileDataFrame);
  if (reader.isTag("PFLMAXIS")) return pairFrame(profile.ProfileModelFrame);
  if (reader.isTag("PSEUAXIS")) return pairFrame(profile.PseudosectionFrame);
  if (reader.isTag("PFLEAXIS")) return pairFrame(profile.ElevationFrame);
  if (reader.isTag("GZSAXIS ")) {
    return index >= 1 && index <= kZaboFamilies ? &profile.ZaboDataFrames[static_cast<std::size_t>(index - 1)][0]
                                                : nullptr;
  }
  if (reader.isTag("GZSMAXIS")) return &profile.ZaboModelFrame;
  return nullptr;
}

bool isFrameTag(const TaggedRecordReader& reader) {
  return reader.isTag("PFLSAXIS") || reader.isTag("PFLMAXIS") || reader.isTag("PSEUAXIS") ||
         reader.isTag("PFLEAXIS") || reader.isTag("GZSAXIS ") || reader.isTag("GZSMAXIS");
}

// The per-position array a tag fills, as bytes (empty when not allocated).
std::span<std::byte> positionArrayOf(ProfileRecord& profile, const TaggedRecordReader& reader) {
  if (reader.isTag("PLSNAMES")) return std::as_writable_bytes(profile.SoundingNames.values());
  if (reader.isTag("PLINEAST")) return std::as_writable_bytes(profile.Easting.values());
  if (reader.isTag("PLINNORT")) return std::as_writable_bytes(profile.Northing.values());
  if (reader.isTag("PLINSTAT")) return std::as_writable_bytes(profile.Distance.values());
  if (reader.isTag("PLINELEV")) return std::as_writable_bytes(profile.Elevation.values());
  if (reader.isTag("PLTYPE  ")) return std::as_writable_bytes(profile.SoundingFamily.values());
  if (reader.isTag("PLISOUND")) return std::as_writable_bytes(profile.DatabaseIndex.values());
  return {};
}

bool isPositionTag(const TaggedRecordReader& reader) {
  return reader.isTag("PLSNAMES") || reader.isTag("PLINEAST") || reader.isTag("PLINNORT") ||
         reader.isTag("PLINSTAT") || reader.isTag("PLINELEV") || reader.isTag("PLTYPE  ") || reader.isTag("PLISOUND");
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

bool readFrame(TaggedRecordReader& reader, ProfileRecord& profile) {
  if (reader.skipNewerVersion()) return !reader.failed();
  PlotFrame* frame = frameOf(profile, reader);
  if (frame == nullptr) return reader.skipBody();
  frame->AnnotateTop = kFalse;  // word 37 of a frame written before it existed
  return reader.readBody(std::as_writable_bytes(std::span(frame, 1)));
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
  out.record("PFLHEAD ", 0, std::as_bytes(std::span(&head, 1)));
  out.positions("PLSNAMES", profile.SoundingNames, n);
  out.positions("PLTYPE  ", profile.SoundingFamily, n);
  out.positions("PLISOUND", profile.DatabaseIndex, n);
  out.positions("PLINEAST", profile.Easting, n);
  out.positions("PLINNORT", profile.Northing, n);
  out.positions("PLINSTAT", profile.Distance, n);
  out.positions("PLINELEV", profile.Elevation, n);
  for (int i = 1; i <= 2; ++i) out.frame("PFLSAXIS", i, profile.ProfileDataFrame[static_cast<std::size_t>(i - 1)]);
  for (int i = 1; i <= 2; ++i) out.frame("PFLMAXIS", i, profile.ProfileModelFrame[static_cast<std::size_t>(i - 1)]);
  for (int i = 1; i <= 2; ++i) out.frame("PSEUAXIS", i, profile.PseudosectionFrame[static_cast<std::size_t>(i - 1)]);
  for (int i = 1; i <= 2; ++i) out.frame("PFLEAXIS", i, profile.ElevationFrame[static_cast<std::size_t>(i - 1)]);
  for (int f = 1; f <= kZaboFamilies; ++f) {
    const PlotFrame& first = profile.ZaboDataFrames[static_cast<std::size_t>(f - 1)][0];
    if (first.XOrigin > 0.0f) out.frame("GZSAXIS ", f, first);
  }
  out.frame("GZSMAXIS", 1, profile.ZaboModelFrame);
  out.record("ENDPLINE", 0, {});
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
    if (reader.isTag("PFLHEAD ")) {
      ok = readHead(reader, profile, complete);
    } else if (isPositionTag(reader)) {
      ok = reader.readBody(positionArrayOf(profile, reader));
    } else if (isFrameTag(reader)) {
      ok = readFrame(reader, profile);
    } else if (reader.isTag("XSGRID  ") || reader.isTag("YSGRID  ") || reader.isTag("ZSGRID  ")) {
      ok = reader.skipBody();
    } else if (reader.isTag("ENDPLINE")) {
      reader.recordHandled();
      SortProfileByDistance(profile);
      return complete;
    } else {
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
