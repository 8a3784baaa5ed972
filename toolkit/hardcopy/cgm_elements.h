#pragma once
// The binary encoding of CGM elements (ISO 8632-3), big-endian throughout: an element is its
// header word (class, id and the parameter length, 31 meaning the long form with a length word
// after it), its parameters and one zero byte when the length is odd, so that every element
// starts on a word. The parameters are collected first and the element written in one piece.

#include <cstddef>
#include <string_view>
#include <vector>

namespace orva {

// The longest string a CGM count byte holds; longer texts are cut to it (255 would announce the
// long string form).
inline constexpr int kLongestCgmString = 254;

// The parameters of one element.
class CgmParameters {
 public:
  // A 16-bit word (a negative value v as v + 65536; values beyond 16 bits keep their low 16).
  void word(int value);
  void wordPair(int a, int b);
  // A device point as VDC: trunc(x × ScaleX), trunc(y × ScaleY), limited to 16 bits.
  void point(float x, float y);
  // Red, green and blue bytes.
  void colour(int red, int green, int blue);
  // One byte.
  void byte(int value);
  // A fixed-point real of value 0.0 (16-bit whole part, 16-bit fraction).
  void zeroReal();
  // The count byte and the characters (at most kLongestCgmString).
  void string(std::string_view text);

  int length() const { return static_cast<int>(bytes_.size()); }
  const std::vector<std::byte>& bytes() const { return bytes_; }

 private:
  std::vector<std::byte> bytes_;
};

// Writes the element to the output file: the short form for up to 30 bytes of parameters unless
// longForm, then the parameters and the pad byte of an odd length.
void YYCgmFileElement(int elementClass, int id, const CgmParameters& parameters, bool longForm = false);
// An element without parameters.
void YYCgmFileHeader(int elementClass, int id);
// A colour element: the three components and a zero byte (length 4).
void YYCgmFileColour(int elementClass, int id, int red, int green, int blue);
// An element of one word.
void YYCgmFileWord(int elementClass, int id, int value);

}  // namespace orva
