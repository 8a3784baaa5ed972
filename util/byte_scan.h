#pragma once

// Finding the first byte of a set in a text, sixteen bytes at a time, for the checks and clean-ups
// that every reader runs over every line.

#include <array>
#include <cstddef>
#include <string_view>

namespace orva {

// A set of byte values: set[code] is true for a byte in it.
using ByteSet = std::array<bool, 256>;

// The set of the bytes for which isIn is true.
template <typename Predicate>
constexpr ByteSet byteSetOf(Predicate isIn) {
  ByteSet set{};
  for (std::size_t code = 0; code < set.size(); ++code) set[code] = isIn(static_cast<unsigned char>(code));
  return set;
}

// The position of the first byte of text in the set, or text.size(). The set holds only control
// characters (0-31), DEL and bytes from 128 up: sixteen bytes at a time are passed over where none
// of them is such a byte (or, for a set without tabs and line ends, none is another control
// character, DEL or a byte from 128 up). Most lines are printable ASCII throughout.
std::size_t firstOfSet(std::string_view text, const ByteSet& set);

// What a text holds, found in one pass over it sixteen bytes at a time: what the readers of column
// files look for in the part of a line past the words they read.
struct LineMarks {
  int commas = 0;
  bool beyondAscii = false;  // a byte from 128 up
  bool blankOrTab = false;
  bool tab = false;
};
LineMarks lineMarks(std::string_view text);

// Whether a text holds a byte from 128 up or a comma, and whether it holds a tab, found in one pass
// as lineMarks finds them but at half the cost: most lines of a file of blank- or tab-separated
// rows hold neither of the first, and need no more look.
struct PlainLineMarks {
  bool highByteOrComma = false;
  bool tab = false;
};
PlainLineMarks plainLineMarks(std::string_view text);

}  // namespace orva
