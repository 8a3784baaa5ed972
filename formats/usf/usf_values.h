#pragma once
// The value parsers of USF keyword lines and the one error box of every USF reader.
//
// A keyword line carries its value after the first ":" of the line. The parsers take it apart in
// place: they turn commas (and backspaces) into blanks, so "100,200,10" and "100 200 10" read
// alike. Each parser sets status (true = failure) on entry and clears it only once it has stored
// all its values; a failed conversion shows its message through UsfLineError with the line counter
// and stores nothing more (values stored before it stay). A line without ":" fails silently.
//
// Words: each value is the next blank-delimited word after the colon, read whole whatever its
// length (1.257694000000000045e+02 is 125.7694); a missing word reads 0. Reals are upper-cased and
// given a decimal point first ("45" reads 45.0, "1e2" 100.0: readUsfReal).

#include "base/fixed_text.h"
#include "base/function_ref.h"

#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr int kUsfLineWidth = 256;
using UsfLine = FixedText<kUsfLineWidth>;  // one line of a USF file, blank-padded

inline constexpr std::string_view kUsfErrorTitle = "USF File Error";
inline constexpr std::string_view kUsfNoticeTitle = "USF File Notice";

// Shows "Error at line " + the line counter (I6) + CR LF + message in the "USF File Error" box (OK
// only, information icon) and returns when it is closed; it sets no flag.
void UsfLineError(int lineCounter, std::string_view message);

// Shows "Note at line " + the line counter (I6) + CR LF + message in the "USF File Notice" box (OK
// only, information icon): what the reader did to values it read, which is no error in the file.
void UsfLineNotice(int lineCounter, std::string_view message);

// A value word of a keyword line or a data line as a real: upper-cased, given a decimal point
// ("100" is 100, not 0.00001 as a field of implied decimals would have it; 1E5 becomes 1.E5),
// then read whole. A blank word reads 0. False when it is no number.
bool readUsfReal(std::string_view word, float& value);

// The first word after the colon as an integer ("Error reading integer value: " + word).
void UsfReadInt(UsfLine& line, int& value, bool& status, int lineCounter);

// The first word after the colon as a real ("Error reading floating point value: " + word). A word
// that is no number but holds the dummy character reads as the no-value marker 1e20 without a
// message; a blank dummy means none has been set, and then every unreadable word is an error.
void UsfReadReal(UsfLine& line, float& value, bool& status, int lineCounter, char dummy);

// The first two, three or six words after the colon as reals.
void UsfRead2Reals(UsfLine& line, float& first, float& second, bool& status, int lineCounter);
void UsfRead3Reals(UsfLine& line, float& first, float& second, float& third, bool& status, int lineCounter);
void UsfRead6Reals(UsfLine& line, std::span<float, 6> values, bool& status, int lineCounter);

// A corner: an index k ("Error reading integer value: "), which must lie in 1..count and within
// both arrays ("Integer value out of range: " + word), then easting(k) ("Error reading easting
// value: ") and northing(k) ("Error reading northing value: ").
void UsfReadLocation(UsfLine& line, std::span<float> eastings, std::span<float> northings, int count, bool& status,
                     int lineCounter);

// A text into the whole of text (its width is the field length): the text between a pair of
// quotes after the colon, blanks included (single quotes count as double quotes), or else the
// first word after the colon, cut to the field (a UTF-8 text before the character the cut would
// split). Fails only for a line without ":" or with its first ":" in one of the last two columns;
// never shows a message.
void UsfReadText(UsfLine& line, std::span<char> text, bool& status);

// The next blank-delimited word of the line at position (1-based) into word, cut to its width;
// position moves past the word and the blank after it. With no word left the word is blank and the
// position stays.
void UsfNextWord(std::string_view line, int& position, std::span<char> word);

// Every find in the line becomes put.
void UsfReplaceChar(UsfLine& line, char find, char put);

// The number (1-based) of the first of count items whose text is not blank, item(i) giving the
// text of item i; 0 when every item is blank or count is 0 or less.
int UsfFirstNonBlankItem(FunctionRef<std::string(int)> item, int count);

}  // namespace orva
