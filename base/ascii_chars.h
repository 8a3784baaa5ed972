#pragma once
// Character classes of the text routines: ASCII letters and digits only, no locale or code page.
// Letters are A..Z (65..90) and a..z (97..122), digits 0..9 (48..57); every other byte, the
// Windows-1252 letters above 127 included, is neither.

#include <span>
#include <string_view>

namespace orva {

constexpr bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }
constexpr bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }

// The distance between an upper-case letter and its lower-case form in ASCII.
inline constexpr char kAsciiCaseOffset = 'a' - 'A';

constexpr char toAsciiUpper(char c) { return isAsciiLower(c) ? static_cast<char>(c - kAsciiCaseOffset) : c; }
constexpr char toAsciiLower(char c) { return isAsciiUpper(c) ? static_cast<char>(c + kAsciiCaseOffset) : c; }

// A read-only view of a field that is being edited in place.
constexpr std::string_view viewOf(std::span<const char> field) { return {field.data(), field.size()}; }

}  // namespace orva
