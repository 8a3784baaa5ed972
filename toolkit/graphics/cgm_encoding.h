#pragma once
// The binary encoding of Computer Graphics Metafile elements (big-endian): one element is built
// whole, then appended whole to the picture's store, so a store that is full never holds half an
// element.

#include <cstdint>
#include <string_view>
#include <vector>

namespace orva {

// Parameter lengths from this one on take the long form (a length word after the header).
inline constexpr int kCgmLongForm = 31;
// The longest text a string parameter carries (255 in its length byte announces a long string).
inline constexpr int kCgmLongestString = 254;

class CgmElement {
 public:
  CgmElement(int elementClass, int id) : class_(elementClass), id_(id) {}

  // A 16-bit two's complement integer (values beyond the range take its nearer end).
  CgmElement& integer(int value);
  CgmElement& point(int x, int y) { return integer(x).integer(y); }
  CgmElement& byte(int value);
  // Red, green, blue and a 0 byte.
  CgmElement& colour(int red, int green, int blue);
  // A length byte and the characters (cut at kCgmLongestString).
  CgmElement& string(std::string_view text);

  // Header (short or long form; parts of at most 32766 bytes, bit 15 of the length word set on all
  // but the last), parameters, and a 0 byte after an odd parameter length, not counted in it.
  std::vector<std::uint8_t> encoded() const;

 private:
  int class_;
  int id_;
  std::vector<std::uint8_t> parameters_;
};

}  // namespace orva
