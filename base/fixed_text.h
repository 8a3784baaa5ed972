#pragma once
// Fixed-width, blank-padded text fields: names of 24 characters, data-type names of 20, axis titles
// of 40, file operations of 10, lines of 80, 256 or 1024.
//
// Rules every routine on such fields follows:
// - positions count from 1; a position result of 0 means none;
// - only the blank (code 32) is blank: tabs and NULs are ordinary characters;
// - the length of a text is the position of its last non-blank character.
//
// Text is bytes (Windows-1252); the platform converts at its boundary.

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr char kBlank = ' ';

// The position of the last non-blank of a field, 0 when it is all blank.
constexpr int textLength(std::string_view text) {
  for (std::size_t i = text.size(); i > 0; --i) {
    if (text[i - 1] != kBlank) return static_cast<int>(i);
  }
  return 0;
}

// The field without its trailing blanks.
constexpr std::string_view trimmedText(std::string_view text) {
  return text.substr(0, static_cast<std::size_t>(textLength(text)));
}

// Copies text into a field: cut to the field's width, blank-padded on the right.
inline void assignText(std::span<char> field, std::string_view text) {
  const std::size_t n = std::min(field.size(), text.size());
  std::copy_n(text.begin(), n, field.begin());
  std::fill(field.begin() + static_cast<std::ptrdiff_t>(n), field.end(), kBlank);
}

// The text whole, blank-padded on the right to at least width characters: a word as the messages
// show it where a field of that width held it once, never cut.
inline std::string paddedText(std::string_view text, std::size_t width) {
  std::string padded(text);
  if (padded.size() < width) padded.resize(width, kBlank);
  return padded;
}

// A blank-padded text field of exactly N bytes. Converts to a string_view of the whole field
// (read) and to a span of it (edit in place), so the text routines take it directly.
template <std::size_t N>
struct FixedText {
  std::array<char, N> chars;

  constexpr FixedText() { chars.fill(kBlank); }
  FixedText(std::string_view text) { assign(text); }  // NOLINT: implicit by design, like a literal
  FixedText(const char* text) : FixedText(std::string_view(text)) {}

  static constexpr std::size_t width = N;

  void assign(std::string_view text) { assignText(chars, text); }
  void clear() { chars.fill(kBlank); }

  constexpr std::string_view view() const { return {chars.data(), N}; }
  constexpr std::span<char> span() { return chars; }
  operator std::string_view() const { return view(); }
  operator std::span<char>() { return chars; }

  // Position of the last non-blank; 0 for an all-blank field.
  constexpr int length() const { return textLength(view()); }
  constexpr bool isBlank() const { return length() == 0; }
  // The text without trailing blanks.
  constexpr std::string_view trimmed() const { return trimmedText(view()); }
  std::string str() const { return std::string(trimmed()); }

  char* data() { return chars.data(); }
  const char* data() const { return chars.data(); }
  char& operator[](std::size_t i) { return chars[i]; }
  const char& operator[](std::size_t i) const { return chars[i]; }

  // Fields compare as whole fields, blanks included; fields of one width therefore compare equal
  // exactly when their trimmed texts are equal.
  friend bool operator==(const FixedText&, const FixedText&) = default;
};

// Two texts are equal when they are equal after their trailing blanks are removed.
constexpr bool sameText(std::string_view a, std::string_view b) {
  return trimmedText(a) == trimmedText(b);
}

using Name24 = FixedText<24>;     // sounding, profile and database names
using Text10 = FixedText<10>;     // file operation words: "Load      ", "SaveAs    "
using Text40 = FixedText<40>;     // axis titles
using Line80 = FixedText<80>;

}  // namespace orva
