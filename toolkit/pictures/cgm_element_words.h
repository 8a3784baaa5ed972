#pragma once
// The words that frame a binary CGM element (ISO 8632-3): the header word (class in bits 15..12,
// element id in bits 11..5, parameter length in bits 4..0, 31 announcing the long form) and, in
// the long form, a partition word per partition (15 length bits, the top bit set when another
// partition of the element follows). The parameters of an odd length are followed by a pad byte.

#include <cstdint>

namespace orva {

inline constexpr int kCgmLongForm = 31;

struct CgmElementHead {
  int elementClass = 0;
  int id = 0;
  int length = 0;  // kCgmLongForm: partition words follow
};

struct CgmPartition {
  int length = 0;
  bool more = false;
};

constexpr CgmElementHead cgmElementHead(std::uint32_t word) {
  return {static_cast<int>((word >> 12) & 0xFU), static_cast<int>((word >> 5) & 0x7FU), static_cast<int>(word & 0x1FU)};
}

constexpr CgmPartition cgmPartition(std::uint32_t word) {
  return {static_cast<int>(word & 0x7FFFU), (word & 0x8000U) != 0};
}

// A length with its pad byte.
constexpr int cgmPaddedLength(int length) { return length + (length & 1); }

}  // namespace orva
