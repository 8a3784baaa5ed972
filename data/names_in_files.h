#pragma once
// Names read from inside files: sounding, site, station and profile names. Text inside the program
// is Windows-1252 bytes, but a file written on this system spells its names in UTF-8 ("Süd 1",
// "Łódź 2", "東京 3"), whose letters are bytes 128..255. The rule for texts (BlankControlChars)
// blanks 169..223 and 253..255 too, which made "Göl 1" and "Gül 1" both "G  l 1" and left the
// rest of a longer letter as a broken sequence. So a name that is well-formed UTF-8 beyond
// ASCII keeps its letters (only its control characters become blanks) and is cut to its field
// before the character a cut would split, as a name taken from a file name is; any other name
// keeps the rule for texts and is cut at the field's width.

#include "base/fixed_text.h"

#include <cstddef>
#include <span>
#include <string_view>

namespace orva {

// Whether the name is well-formed UTF-8 beyond ASCII: the names whose letters are kept.
bool isUtf8Name(std::string_view name);

// The control characters of text(1..n) become blanks: 0..31 and 127 when text(1..n) is well-formed
// UTF-8 beyond ASCII, otherwise every character BlankControlChars blanks. Returns how many were
// replaced.
int BlankControlCharsOfName(std::span<char> text, int n);

// The name cut to at most width bytes; a UTF-8 name beyond ASCII keeps whole characters only.
std::string_view nameCutToWidth(std::string_view name, std::size_t width);

// The name in a field of N bytes, cut as nameCutToWidth cuts it.
template <std::size_t N>
FixedText<N> nameField(std::string_view name) {
  return FixedText<N>(nameCutToWidth(name, N));
}

}  // namespace orva
