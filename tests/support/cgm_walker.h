#pragma once
// A reader of binary Computer Graphics Metafiles for the tests, written from the encoding's rules
// rather than from the encoder: each element is a 16-bit big-endian header (class in the top four
// bits, element id in the next seven, the parameter length in the low five), a length of 31
// announcing long form partitions (a 16-bit length word each, bit 15 set while another follows),
// then the parameters, with one pad byte after an odd parameter length.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orva::testing_support {

struct CgmElementRead {
  int elementClass = 0;
  int id = 0;
  bool longForm = false;
  std::vector<std::uint8_t> parameters;

  // The 16-bit signed integer at parameter byte offset.
  int integer(std::size_t offset) const {
    const int word = (parameters.at(offset) << 8) | parameters.at(offset + 1);
    return word >= 0x8000 ? word - 0x10000 : word;
  }
  // The string (length byte and characters) at offset.
  std::string string(std::size_t offset) const {
    const std::size_t n = parameters.at(offset);
    return std::string(parameters.begin() + static_cast<std::ptrdiff_t>(offset + 1),
                       parameters.begin() + static_cast<std::ptrdiff_t>(offset + 1 + n));
  }
};

struct CgmWalk {
  std::vector<CgmElementRead> elements;
  bool complete = false;  // every byte was part of a whole element
};

inline CgmWalk walkCgm(std::span<const std::uint8_t> bytes) {
  CgmWalk walk;
  std::size_t at = 0;
  const auto word = [&](std::size_t& position, int& value) {
    if (position + 2 > bytes.size()) return false;
    value = (bytes[position] << 8) | bytes[position + 1];
    position += 2;
    return true;
  };
  while (at < bytes.size()) {
    int header = 0;
    if (!word(at, header)) return walk;
    CgmElementRead element;
    element.elementClass = header >> 12;
    element.id = (header >> 5) & 0x7F;
    int length = header & 0x1F;
    std::size_t total = 0;
    if (length == 31) {
      element.longForm = true;
      bool more = true;
      while (more) {
        int partition = 0;
        if (!word(at, partition)) return walk;
        more = (partition & 0x8000) != 0;
        const std::size_t n = static_cast<std::size_t>(partition & 0x7FFF);
        if (at + n > bytes.size()) return walk;
        element.parameters.insert(element.parameters.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                  bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        total += n;
      }
    } else {
      const std::size_t n = static_cast<std::size_t>(length);
      if (at + n > bytes.size()) return walk;
      element.parameters.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                                bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
      at += n;
      total = n;
    }
    if (total % 2 != 0) {
      if (at >= bytes.size() || bytes[at] != 0) return walk;
      ++at;
    }
    walk.elements.push_back(std::move(element));
  }
  walk.complete = true;
  return walk;
}

}  // namespace orva::testing_support
