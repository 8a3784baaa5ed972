#pragma once
// Fields of a line as spreadsheets and scripts write them: a field in double quotes ("Line 4, S01";
// "" is a quote inside it, as CSV has it), and numbers written with a decimal comma (a German or
// French locale's "1,5") or with commas between their thousands (an English spreadsheet's
// "1,042.394"), which a reader that takes commas for separators would cut in two (how a file's
// rows separate their fields: util/field_separation.h).

#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

// The double quote that closes the one at open in line (a doubled quote "" is a quote inside the
// field, not its end); npos when the line has none.
std::size_t closingQuote(std::string_view line, std::size_t open);

// The field without the double quotes around it; a field without them as it is. A doubled quote
// inside stays doubled: see quotedFieldText.
constexpr std::string_view unquoted(std::string_view field) {
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') return field.substr(1, field.size() - 2);
  return field;
}

// The text a field holds: without the quotes around it and with each doubled quote inside read as
// one ("Stn ""A""" holds Stn "A"). A view of the field where it has no doubled quote, else of
// buffer, which receives the text.
std::string_view quotedFieldText(std::string_view field, std::string& buffer);

// A number written with a decimal comma: one comma with a digit on either side, read as a number
// when the comma is read as a point; points before the comma group its thousands, each followed by
// three digits (1,5, -0,25E-3, 143,876 and 1.234,5; not 1.5,2, 1,2,3, 1, or ,5).
bool isDecimalCommaNumber(std::string_view word);

// What a word whose commas stand inside a number is: a number written with a decimal comma (1,5,
// 1.234,5), with commas between its thousands (a comma followed by three digits and a point, or
// two commas: 1,042.394, 5,734,100.25), either (one comma followed by three digits, no point:
// 10,000), or no such number (none: 1.5,2.0, 1,2,3, ,5, a word without a comma).
enum class CommaNumber { kNone, kDecimalComma, kThousandsSeparator, kEither };
CommaNumber commaNumberKind(std::string_view word);

// A number written with points between its thousands, as a German or Spanish locale writes it
// without a fraction: [sign] one to three digits, then two or more groups of a point and three
// digits (9.589.700, -1.000.000; not 1.234, which is a number, nor 1.2.3).
bool isPointGroupedNumber(std::string_view word);

// Blanks, tabs and line ends separate the fields of a line that is not comma-separated.
constexpr bool separatesFields(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The words of a line written with commas in them: "a thousands separator", "a decimal comma", "a
// thousands separator or a decimal comma".
std::string_view commaNumberWords(CommaNumber kind);

}  // namespace orva
