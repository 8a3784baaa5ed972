#pragma once
// Edits of a binary file's bytes record by record, for making older layouts and bad input out of
// images that our own writer made.

#include "tools/ovr_dump/record_listing.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace orva::testing_support {

inline constexpr std::size_t kHeaderSize = 20;

// Where the record with the tag starts and how many bytes it has; npos when there is none.
struct RecordSpan {
  std::size_t offset = std::string::npos;
  std::size_t size = 0;
};

inline RecordSpan findRecordSpan(const std::string& bytes, std::string_view tag) {
  for (const auto& r : tools::listRecords(bytes).records) {
    if (r.tag == tag) return {static_cast<std::size_t>(r.offset), kHeaderSize + static_cast<std::size_t>(r.length)};
  }
  return {};
}

// A record whose header claims the given length, whatever the body.
inline std::string makeRecordClaiming(std::string_view tag, const std::string& body, std::int32_t length,
                                      std::int32_t version = 1) {
  std::string bytes(tag);
  bytes.resize(8, ' ');
  const std::int32_t words[3] = {version, 0, length};
  bytes.append(reinterpret_cast<const char*>(words), sizeof words);
  return bytes + body;
}

// A whole record of the given version.
inline std::string makeRecord(std::string_view tag, const std::string& body, std::int32_t version = 1) {
  return makeRecordClaiming(tag, body, static_cast<std::int32_t>(body.size()), version);
}

inline std::string bodyOfRecord(const std::string& bytes, std::string_view tag) {
  const RecordSpan r = findRecordSpan(bytes, tag);
  if (r.offset == std::string::npos) return {};
  return bytes.substr(r.offset + kHeaderSize, r.size - kHeaderSize);
}

// The bytes with the record of the tag replaced by another record (or removed with an empty one).
inline std::string replaceRecord(const std::string& bytes, std::string_view tag, const std::string& replacement) {
  const RecordSpan r = findRecordSpan(bytes, tag);
  if (r.offset == std::string::npos) return bytes;
  std::string edited = bytes;
  edited.replace(r.offset, r.size, replacement);
  return edited;
}

inline std::string removeRecord(const std::string& bytes, std::string_view tag) {
  return replaceRecord(bytes, tag, "");
}

// The bytes with a record inserted before the record of the tag.
inline std::string insertBefore(const std::string& bytes, std::string_view tag, const std::string& record) {
  const RecordSpan r = findRecordSpan(bytes, tag);
  if (r.offset == std::string::npos) return bytes;
  std::string edited = bytes;
  edited.insert(r.offset, record);
  return edited;
}

// The body of the tag's record with a 4-byte word put at a byte offset.
template <class T>
std::string withWord(std::string body, std::size_t offset, T value) {
  static_assert(sizeof(T) == 4);
  std::memcpy(body.data() + offset, &value, 4);
  return body;
}

}  // namespace orva::testing_support
