#pragma once
// The records of a binary data file (".OVR", ".OVP", ".WLX") as a list: where each record
// starts, its tag, version, index and body length. A file is an 8-byte magic word (or, in the
// oldest sounding files, a first record) and tagged records of a 20-byte header and a body; a
// database file (".OVP") embeds each sounding as a whole sounding image, which begins with a bare
// magic word of its own. Used by the ovr_dump tool and by the tests of the file writers.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace orva::tools {

struct ListedRecord {
  std::int64_t offset = 0;  // byte position of the record header
  std::string tag;          // 8 characters as stored
  std::int32_t version = 0;
  std::int32_t index = 0;
  std::int32_t length = 0;  // body bytes
  bool magicWord = false;   // the bare magic word of an embedded sounding image: 8 bytes, no header
};

// The magic words that begin a sounding image, also one embedded in a database file; no record
// tag is one of them.
inline bool isSoundingMagic(std::string_view word) { return word == "ORVA    " || word == "OVRes   "; }

struct RecordListing {
  std::string magic;                 // the first 8 bytes (fewer when the file is shorter)
  std::vector<ListedRecord> records;
  std::string problem;               // why the listing stopped before the end; empty when it did not
};

inline std::int32_t littleEndianWord(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  std::int32_t word = 0;
  std::memcpy(&word, &value, sizeof word);
  return word;
}

// Lists the records from firstRecord on (8 after a magic word, 0 for a file that starts with a
// record); where a header would start, a sounding image's magic word is listed as such. Stops at
// the end of the bytes, at a header that is cut short, at a negative length and at a body that
// runs past the end; the record of a body that runs past the end is still listed.
inline RecordListing listRecords(std::string_view bytes, std::size_t firstRecord = 8) {
  constexpr std::size_t kMagicBytes = 8;
  constexpr std::size_t kHeaderBytes = 20;
  RecordListing listing;
  listing.magic = std::string(bytes.substr(0, std::min<std::size_t>(kMagicBytes, bytes.size())));
  std::size_t at = firstRecord;
  while (at < bytes.size()) {
    if (isSoundingMagic(bytes.substr(at, kMagicBytes))) {
      listing.records.push_back({static_cast<std::int64_t>(at), std::string(bytes.substr(at, kMagicBytes)), 0, 0, 0,
                                 true});
      at += kMagicBytes;
      continue;
    }
    if (bytes.size() - at < kHeaderBytes) {
      listing.problem = "header cut short at byte " + std::to_string(at);
      break;
    }
    ListedRecord record{static_cast<std::int64_t>(at), std::string(bytes.substr(at, 8)), littleEndianWord(bytes, at + 8),
                        littleEndianWord(bytes, at + 12), littleEndianWord(bytes, at + 16)};
    listing.records.push_back(record);
    if (record.length < 0) {
      listing.problem = "negative body length at byte " + std::to_string(at);
      break;
    }
    at += kHeaderBytes;
    if (static_cast<std::size_t>(record.length) > bytes.size() - at) {
      listing.problem = "body runs past the end of the file at byte " + std::to_string(at);
      break;
    }
    at += static_cast<std::size_t>(record.length);
  }
  return listing;
}

}  // namespace orva::tools
