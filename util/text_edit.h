#pragma once
// In-place edits of fixed-width, blank-padded text. Each routine works on positions 1..n of the
// field, n clamped to the field's width (a count of 0 or less is an empty range), except those
// marked "whole field", which work on every position of the span they are given. Only the blank
// (code 32) is blank; letters are the ASCII letters only.

#include <span>
#include <string_view>

namespace orva {

// Positions 1..n become c.
void FillChars(std::span<char> text, int n, char c);

// dst(i) = src(i) for i = 1..n, one character at a time from the first to the last, so that a
// copy within one field is correct when dst lies before src (a shift to the left). n is clamped
// to both fields.
void CopyChars(std::span<char> dst, std::string_view src, int n);

// Shifts positions 1..n by k places, k < 0 to the left and k > 0 to the right, filling with
// blanks; what moves past either end of 1..n is lost. A shift by n places or more leaves the text
// unchanged (it does not blank it).
void ShiftString(std::span<char> text, int n, int k);

// Every oldChar in 1..n becomes newChar.
void ReplaceChar(std::span<char> text, int n, char oldChar, char newChar);

// Replaces every occurrence of oldText(1..m) in 1..n by newText(1..r), moving the rest of the
// field right (characters pushed past n are lost) or left (blank fill at n); returns the number
// of replacements. Inserted text is never searched again, so replacing "E" by ".E" ends. With an
// empty replacement a match must start at or before the current last non-blank, so that a
// pattern of blanks does not keep finding the blanks it leaves at the end of the field. m and r
// are clamped to their fields; a negative r counts as 0.
int ReplaceSubstring(std::span<char> text, int n, std::string_view oldText, int m, std::string_view newText,
                     int r);

// The run of c that ends at position n becomes blanks and n becomes the position before the run
// (0 when all of 1..n held c); positions after n are not looked at. Nothing happens when n <= 0.
// Used twice on a number text, with '0' and then '.', 12.500 becomes 12.5 and 3.000 becomes 3.
void TrimTrailingChar(std::span<char> text, int& n, char c);

// The letters a..z in 1..n become A..Z.
void UpperCase(std::span<char> text, int n);

// The letters A..Z in positions from..to (clamped to the field) become a..z; nothing when
// from > to.
void LowerCase(std::span<char> text, int from, int to);

// Control and unprintable characters in 1..n become blanks: codes 0..31, 127, 169..223 and
// 253..255 (32..126, 128..168 and 224..252 are kept, a Windows single-byte code page). Returns how
// many were replaced.
int BlankControlChars(std::span<char> text, int n);
// The same routine under the name some callers use.
int BlankControlCharsGuarded(std::span<char> text, int n);
// The rule for file names: only the control characters 0..31 and 127 in 1..n become blanks; every
// other byte is kept as the file system spells the name (the bytes of a UTF-8 letter such as "ü"
// lie in 169..223, which BlankControlChars would blank). Returns how many were replaced.
int BlankControlCharsOfFileName(std::span<char> text, int n);

// Deletes within 1..n every character that is neither a blank nor a digit; the characters after
// it move one place left and blanks fill the end of 1..n.
void KeepDigits(std::span<char> text, int n);

// Whole field: every run of blanks before the last non-blank, a leading run included, shrinks to
// one blank.
void CollapseBlanks(std::span<char> text);

// Whole field: upper-cases the text and makes a number text carry a decimal point. A text with an
// "E" and no "." has every "E" replaced by ".E" (1E5 becomes 1.E5); a text with neither gets a "."
// after its last non-blank (12 becomes 12.); a blank text stays blank. When the field has no room
// for the points to be inserted, the text is left as it is (upper-cased) rather than losing a
// character off its end.
void EnsureDecimalPoint(std::span<char> text);

}  // namespace orva
