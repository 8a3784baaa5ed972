#pragma once
// The records of an XYZ data file and the values in them: cleaning a record before it is looked
// at, the LINE and header records, the value syntax with its missing-value mark ("*" anywhere in a
// word), header value lists, frequency lists, line numbers and the minus signs of data rows.
//
// Cursors are 1-based character positions, as GetWord (util/text_words.h) takes them.

#include "util/text_words.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr std::size_t kXyzRecordLength = 1024;  // characters of a record looked at
inline constexpr std::size_t kXyzLineNameWidth = 20;   // characters of a line's name that are kept
inline constexpr float kXyzMissingValue = 1e20f;

// Cleans a record as read: cut to 1024 characters, control and unprintable characters, commas and
// tabs made blanks, letters upper case. A record that is UTF-8 beyond ASCII keeps its letters
// (BlankControlCharsOfName). True when the record was longer than 1024 characters.
bool cleanXyzRecord(std::string& record);

// What the cleaning found in a record as read.
struct XyzRecordFinds {
  // The first stray byte that splits a word (util/text_words.h), by the rule the cleaning blanks
  // by: a data row so split is refused, as its values would move.
  StrayByte stray;
  // The record held a comma, which the cleaning blanks: a data row is looked at as read for a
  // number written with a decimal comma (util/text_fields.h) only then.
  bool comma = false;
};

// The same cleaning, telling what it found.
bool cleanXyzRecord(std::string& record, XyzRecordFinds& found);

// "LINE" wholly within columns 1 to 5.
bool isXyzLineRecord(std::string_view record);
// A "/" in column 1 or 2, but for a station row whose first value is left out as N/A
// (N/A 5734100 ..., isXyzWordWrittenAsNumber).
bool isXyzHeaderRecord(std::string_view record);

// The text without its trailing blanks.
std::string xyzWithoutTrailingBlanks(std::string text);

// The next word from the cursor, whole (numbers are read from all their characters); empty when
// none is left.
std::string nextXyzWord(std::string_view record, int& cursor);

// The next value: a word holding "*" is the missing value 1e20; a blank word (the record has ended)
// is 0. True on failure, when the word is not a number; the cursor is past the word.
bool ParseXYZReal(std::string_view record, int& cursor, float& value);

// Whether a word that does not read as a number was written for one, so that a data row beginning
// with it is a station row that cannot be read, not a remark or a record such as TIE 12: the word
// begins as a number begins (a digit, ASCII or fullwidth, after signs, points, a double quote or
// characters beyond ASCII: 5M, 1.2.3, 1E400, "604300", -.5X, 12 after a typographic minus), is a
// word other programs write for a value that is no number (NAN, INF, 1.#QNAN: isNonFiniteWord), or
// is a mark of a value left out (-, N/A, NA, #N/A, NULL, NONE) that the row follows, past any more
// such marks, with a number (N/A 5734100, not a line of dashes or NA STATIONS). cursor stands past
// the word in the record.
bool isXyzWordWrittenAsNumber(std::string_view record, int cursor, std::string_view word);

// The cursor of a header record's values: one past its first ":", else one past its first "=",
// else column 1.
int xyzValueCursor(std::string_view record);

// A key record's value. False when the keyword (all its characters, blanks included) does not lie
// within the first (keyword width + 1) characters of the key. Otherwise the value begins at the
// value cursor past its blanks: position receives its column (one past the record's end when the
// rest is blank) and value the record's characters from there, as many as value holds,
// blank-padded past the record's end.
bool ParseKeyValue(std::string_view record, std::string_view key, std::string_view keyword, int& position,
                   std::span<char> value);

// The values from the cursor on, up to the first blank word or word that is not a number. True
// when the first word is not a number.
bool xyzValuesFrom(std::string_view record, int cursor, std::vector<float>& values);

// The values of a header list from the value cursor on, up to the first word that is not a number.
// error: the first word is not a number.
void ParseHeaderList(std::string_view record, std::vector<float>& values, bool& error);

// A frequency list from the cursor on: "HZ" dropped from the end of every word; the list ends at
// the first word that is then blank or is not a number.
std::vector<float> xyzFrequencyList(std::string_view record, int cursor);

// Whether the header word lies within the first `span` characters of the record's first word.
bool xyzHeaderWordIs(std::string_view firstWord, std::string_view key, std::size_t span);

// A data row with exactly one blank before every minus sign, so that values written against each
// other (12.5-3.1) come apart; the minus of an exponent (1.2E-03, 5.D-2) stays in its word.
void separateXyzMinusSigns(std::string& row);

// The number of a line name: S, W, N and E made blanks, the whole name read as a real, negated when
// the name held an S or a W (100S is -100, 250E is 250). False when it does not read.
bool xyzLineNumber(std::string_view name, float& number);

}  // namespace orva
