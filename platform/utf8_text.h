#pragma once
// Texts that may be UTF-8: the names of files as the file system spells them (and a database named
// after its file). Text inside the program is Windows-1252 bytes; a name taken from a file name
// keeps the file system's bytes, so the file it names is the file it came from. These routines tell
// such a text and cut it without splitting a character.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace orva::platform {

// The length of the UTF-8 sequence that starts at text[at] (1 to 4), or 0 when none starts there
// that is well formed (a stray continuation byte, an over-long form, a surrogate, a code point above
// U+10FFFF, a sequence cut short by the end of the text).
constexpr std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no over-long form
    if (lead == 0xED) high = 0x9F;  // no surrogate
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return length;
}

// Whether every byte of the text is ASCII. Most texts read from files (lines of numbers, names)
// are: they are looked at eight bytes at a time, the last eight overlapping those before.
constexpr bool isAsciiText(std::string_view text) {
  constexpr std::size_t kEight = sizeof(std::uint64_t);
  if (std::is_constant_evaluated() || text.size() < kEight) {
    for (const char c : text) {
      if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
  }
  const auto eightAt = [&text](std::size_t at) {
    std::uint64_t eight = 0;
    std::memcpy(&eight, text.data() + at, kEight);
    return eight;
  };
  std::uint64_t any = eightAt(text.size() - kEight);
  std::size_t at = 0;
  for (; at + 4 * kEight <= text.size(); at += 4 * kEight) {
    any |= eightAt(at) | eightAt(at + kEight) | eightAt(at + 2 * kEight) | eightAt(at + 3 * kEight);
  }
  for (; at + kEight <= text.size(); at += kEight) any |= eightAt(at);
  return (any & 0x8080808080808080u) == 0;
}

// True when the text holds a character beyond ASCII and is well-formed UTF-8 throughout: a text of
// Windows-1252 bytes almost never is (its letters beyond ASCII stand alone, not followed by the
// symbols 0x80..0xBF that UTF-8 continues with).
constexpr bool isUtf8BeyondAscii(std::string_view text) {
  if (isAsciiText(text)) return false;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = utf8SequenceLength(text, at);
    if (length == 0) return false;
    at += length;
  }
  return true;  // not ASCII throughout, so a character beyond it is in the text
}

// The text cut to at most `bytes` bytes; a text that is UTF-8 beyond ASCII is cut before the
// character the cut would split, so the part kept is whole characters.
constexpr std::string_view cutToWholeCharacters(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  if (!isUtf8BeyondAscii(text)) return text.substr(0, bytes);
  std::size_t kept = 0;
  while (kept < text.size()) {
    const std::size_t length = utf8SequenceLength(text, kept);
    if (kept + length > bytes) break;
    kept += length;
  }
  return text.substr(0, kept);
}

}  // namespace orva::platform
