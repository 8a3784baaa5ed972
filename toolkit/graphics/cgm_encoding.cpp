/*
 * Builds one metafile element in memory and turns it into bytes. The parameter calls append to one
 * byte vector in the order they are made and return the element, so they can be chained. encoded()
 * then picks the short or long header from the collected length and leaves the element unchanged.
 */
#include "toolkit/graphics/cgm_encoding.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

constexpr int kLongestPartition = 32766;  // even, so only the last part has a pad
constexpr int kContinued = 0x8000;
constexpr int kClassShift = 12;
constexpr int kIdShift = 5;

void appendWord(std::vector<std::uint8_t>& out, int word) {
  out.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
}

}  // namespace

CgmElement& CgmElement::integer(int value) {
  // The mask keeps the low 16 bits of a negative number: -1 is stored as 0xFFFF.
  appendWord(parameters_, std::clamp(value, -32768, 32767) & 0xFFFF);
  return *this;
}

CgmElement& CgmElement::byte(int value) {
  parameters_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  return *this;
}

CgmElement& CgmElement::colour(int red, int green, int blue) { return byte(red).byte(green).byte(blue).byte(0); }

CgmElement& CgmElement::string(std::string_view text) {
  const std::string_view cut = text.substr(0, std::min<std::size_t>(text.size(), kCgmLongestString));
  byte(static_cast<int>(cut.size()));
  for (const char c : cut) byte(static_cast<unsigned char>(c));
  return *this;
}

std::vector<std::uint8_t> CgmElement::encoded() const {
  const int length = static_cast<int>(parameters_.size());
  // Class 4, id 1 with 8 parameter bytes gives the header word 0x4028.
  const int head = (class_ << kClassShift) | (id_ << kIdShift);
  std::vector<std::uint8_t> out;
  out.reserve(parameters_.size() + 8);
  if (length < kCgmLongForm) {
    appendWord(out, head | length);
    out.insert(out.end(), parameters_.begin(), parameters_.end());
  } else {
    appendWord(out, head | kCgmLongForm);
    int start = 0;
    do {
      // 40000 bytes go out as 32766 with length word 0xFFFE (continued), then 7234 with 0x1C42.
      const int part = std::min(length - start, kLongestPartition);
      const bool more = start + part < length;
      appendWord(out, part | (more ? kContinued : 0));
      out.insert(out.end(), parameters_.begin() + start, parameters_.begin() + start + part);
      start += part;
    } while (start < length);
  }
  if (length % 2 != 0) out.push_back(0);
  return out;
}

}  // namespace orva
