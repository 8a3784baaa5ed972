#pragma once
// A test-side walker of Windows metafiles: a WMF (after a placeable header when there is one) or
// an enhanced metafile split into its records, each size checked against the file's, so that a
// file whose records do not end exactly with its end record is reported. Independent of the
// driver's writers: it reads the formats' own layouts.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orva::testing_support {

struct MetafileRecord {
  int type = 0;        // WMF record function or EMF record type
  std::string params;  // the bytes after the record's size and type

  int word(std::size_t k) const {  // the k-th 16-bit word of the parameters, signed
    if (2 * k + 1 >= params.size()) return 0;
    return static_cast<std::int16_t>(static_cast<std::uint8_t>(params[2 * k]) |
                                     static_cast<std::uint8_t>(params[2 * k + 1]) << 8);
  }
  std::int64_t dword(std::size_t k) const {  // the k-th 32-bit word, signed
    if (4 * k + 3 >= params.size()) return 0;
    std::uint32_t v = 0;
    for (std::size_t b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(params[4 * k + b])) << (8 * b);
    return static_cast<std::int32_t>(v);
  }
};

struct MetafileWalk {
  bool placeable = false;
  bool enhanced = false;
  std::string header;  // a WMF's 18 header bytes or the EMF header record's parameters
  std::vector<MetafileRecord> records;  // after the header, the end record included
  std::string error;                    // empty when the file is whole

  std::vector<MetafileRecord> of(int type) const {
    std::vector<MetafileRecord> found;
    for (const MetafileRecord& r : records) {
      if (r.type == type) found.push_back(r);
    }
    return found;
  }
};

inline std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint32_t v = 0;
  for (std::size_t b = 0; b < size && at + b < bytes.size(); ++b) {
    v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + b])) << (8 * b);
  }
  return v;
}

inline MetafileWalk walkMetafile(std::string_view file) {
  MetafileWalk walk;
  if (littleEndian(file, 0, 4) == 0x9AC6CDD7U) {
    walk.placeable = true;
    file.remove_prefix(22);
  }
  if (littleEndian(file, 0, 4) == 1 && littleEndian(file, 40, 4) == 0x464D4520U) {
    walk.enhanced = true;
    const std::uint32_t headerSize = littleEndian(file, 4, 4);
    if (littleEndian(file, 48, 4) != file.size()) walk.error = "EMF size differs from the file's";
    walk.header = std::string(file.substr(8, headerSize - 8));
    std::size_t at = headerSize;
    while (at + 8 <= file.size()) {
      const std::uint32_t type = littleEndian(file, at, 4);
      const std::uint32_t size = littleEndian(file, at + 4, 4);
      if (size < 8 || size % 4 != 0 || at + size > file.size()) {
        walk.error = "bad record size at " + std::to_string(at);
        return walk;
      }
      walk.records.push_back({static_cast<int>(type), std::string(file.substr(at + 8, size - 8))});
      at += size;
      if (type == 14) break;
    }
    if (at != file.size() || walk.records.empty() || walk.records.back().type != 14) walk.error = "no EMF end record at the end";
    return walk;
  }
  if (file.size() < 18 || littleEndian(file, 2, 2) != 9) {
    walk.error = "no WMF header";
    return walk;
  }
  walk.header = std::string(file.substr(0, 18));
  if (std::size_t{littleEndian(file, 6, 4)} * 2 != file.size()) walk.error = "WMF size differs from the file's";
  std::size_t at = 18;
  while (at + 6 <= file.size()) {
    const std::size_t size = std::size_t{littleEndian(file, at, 4)} * 2;
    const std::uint32_t type = littleEndian(file, at + 4, 2);
    if (size < 6 || at + size > file.size()) {
      walk.error = "bad record size at " + std::to_string(at);
      return walk;
    }
    walk.records.push_back({static_cast<int>(type), std::string(file.substr(at + 6, size - 6))});
    at += size;
    if (type == 0) break;
  }
  if (at != file.size() || walk.records.empty() || walk.records.back().type != 0) walk.error = "no WMF end record at the end";
  return walk;
}

}  // namespace orva::testing_support
