#pragma once
// Builds the bytes of tagged-record files for the record-file tests.

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace orva::testing_support {

// A little-endian 4-byte word.
template <class T>
std::string word(T value) {
  static_assert(sizeof(T) == 4);
  std::string bytes(4, '\0');
  std::memcpy(bytes.data(), &value, 4);
  return bytes;
}

inline std::string words(std::initializer_list<std::int32_t> values) {
  std::string bytes;
  for (const std::int32_t v : values) bytes += word(v);
  return bytes;
}

inline std::string reals(std::initializer_list<float> values) {
  std::string bytes;
  for (const float v : values) bytes += word(v);
  return bytes;
}

// An 8-character blank-padded tag and the three header words.
inline std::string recordHeader(std::string_view tag, std::int32_t version, std::int32_t index, std::int32_t length) {
  std::string bytes(tag);
  bytes.resize(8, ' ');
  return bytes + words({version, index, length});
}

// A whole record of version 1 and index 0 whose length is its body's.
inline std::string record(std::string_view tag, const std::string& body) {
  return recordHeader(tag, 1, 0, static_cast<std::int32_t>(body.size())) + body;
}

}  // namespace orva::testing_support
