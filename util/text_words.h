#pragma once
// Words and keywords in fixed-width text. Words are separated by blanks only: commas, tabs and
// other characters belong to the word (a reader blanks what else separates its words first). Counts
// are clamped to the fields they describe; a count of 0 or less, or a cursor outside the range,
// makes a routine do nothing. The stray bytes below are the readers' rule of what they blank.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/fixed_text.h"

namespace orva {

// The number k of leading positions 1..k (k <= n) where a(i) equals b(i) in upper case; a is
// compared as it stands. n is clamped to the narrower of the two fields.
int CommonPrefixLength(std::string_view a, std::string_view b, int n);

// Keyword match over positions 1..n: an upper-case letter, digit, blank or sign of key must equal
// text exactly; a lower-case letter of key matches that letter in either case, and a blank of text
// there accepts the text as an abbreviation at once. So "Open" accepts O, Op, OPEN and Open, not
// open. True when n <= 0. Positions past the end of the narrower field read as blanks.
bool EqualNoCase(std::string_view text, std::string_view key, int n);

// Copies the next word found at or after the cursor pos (1-based) in text(1..n) into word(1..w),
// blank-padded and cut to w characters, and moves pos past the word and the blank after it (to
// n+1 when the word ends at n). With no word left, word(1..w) is blank and pos is unchanged; when
// n <= 0 or pos lies outside 1..n only the blanking happens. w is clamped to the word field; with
// w <= 0 the call does nothing at all. A caller reads a line's words by starting at pos = 1 and
// calling until the word comes back blank.
void GetWord(std::string_view text, int n, int& pos, std::span<char> word, int w);

// The same word whole, whatever its length, with the same move of the cursor: a view into text,
// empty when no word is left (or n <= 0, or pos outside 1..n). Numbers are read from it, so that
// no digit or exponent is lost to a field's width.
std::string_view nextWholeWord(std::string_view text, int n, int& pos);

// The number of blank-separated words in 1..n, of any length.
int CountWords(std::string_view text, int n);

// Copies the trimmed text of src(1..srcn) into line at the cursor pos, cut so that it ends at
// position max-1 at the latest (and within the line), and moves pos one past the copied text plus
// one, so that a blank line receives blank-separated words. Nothing happens when nothing would be
// copied or pos < 1.
void AppendWord(std::span<char> line, int max, int& pos, std::string_view src, int srcn);

// Stray bytes: bytes that the readers of text files take for blanks although nobody writes them
// between words: the control characters other than the tab and the line ends (NUL, SOH, BEL, VT,
// FF, ^Z, ESC, ...), DEL, and in a text that is not UTF-8 the unprintable 169..223 and 253..255 (a
// Latin-1 byte such as the degree sign). Beside a blank, a tab, a line end or a comma, or at either
// end of a text, a stray byte is a blank like them; between two characters of a word it would cut
// the word in two, so that 125.76<SOH>94 read as 125.76 and an unknown 94, and every later column
// moved. The readers refuse a value word so cut, naming its line and its column.
enum class ByteRole : std::uint8_t {
  kText,       // part of a word
  kSeparator,  // a blank, a tab, a carriage return, a line feed or a comma
  kStray,      // a stray byte
};
using ByteRoles = std::array<ByteRole, 256>;

// The role of every byte; highBytesAreLetters: the text is UTF-8, all of whose bytes from 128 up
// belong to its letters.
constexpr ByteRoles wordByteRoles(bool highBytesAreLetters) {
  ByteRoles roles{};
  for (int code = 0; code < 256; ++code) {
    const bool separator = code == ' ' || code == '\t' || code == '\r' || code == '\n' || code == ',';
    const bool unprintable = !highBytesAreLetters && ((code >= 169 && code <= 223) || code >= 253);
    const bool stray = code < 32 || code == 127 || unprintable;
    roles[static_cast<std::size_t>(code)] =
        separator ? ByteRole::kSeparator : (stray ? ByteRole::kStray : ByteRole::kText);
  }
  return roles;
}

// A stray byte found in a line: its column and itself.
struct StrayByte {
  int column = 0;  // from 1; 0: none
  char byte = 0;
  bool found() const { return column > 0; }
};

// The first stray byte of text that stands between two characters of a word (a run of stray bytes
// counts as one, from its first byte); none found when no word is split.
StrayByte strayWordBreak(std::string_view text, bool highBytesAreLetters = false);

// Blanks every stray byte of text and every tab and line end, as BlankControlChars
// (util/text_edit.h) blanks them, and tells the first stray byte that stood between two characters
// of a word.
StrayByte blankStrayBytes(std::span<char> text);

// How the messages name a stray byte: "NUL byte", "control character 0x1B", "character 0xB0".
std::string strayByteName(char c);

// What a reader says of a stray byte found, a sentence without its end: "Control character 0x01
// in column 18 splits a word of the line".
std::string strayWordBreakText(const StrayByte& stray);

// For the first n keywords of names, upper case on entry: in each keyword the letters after its
// shortest distinguishing prefix become lower case, the form EqualNoCase expects (CALCULATE and
// CANCEL become CALculate and CANcel). A lone keyword becomes all lower case. Keywords are marked
// in order, each against the others as they stand then.
void MarkAbbreviations(std::span<Text10> names, int n);

}  // namespace orva
