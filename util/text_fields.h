#pragma once
// Fields of a line as spreadsheets and scripts write them: a field in double quotes ("Line 4, S01";
// "" is a quote inside it, as CSV has it), and numbers written with a decimal comma (a German or
// French locale's "1,5"), which a reader that takes commas for separators would cut in two.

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

// Blanks, tabs and line ends separate the fields of a line that is not comma-separated.
constexpr bool separatesFields(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// A field found to be a number written with a decimal comma in a line whose fields are separated
// by blanks or tabs: a reader that takes commas for separators would cut it in two and move every
// field after it.
struct DecimalCommaField {
  int field = 0;     // from 1, counted at blanks and tabs (a field in quotes is one); 0: none
  std::string text;  // the field as the line holds it
  bool found() const { return field > 0; }
};

// The first field of the line, among its first lastField, that is a number written with a decimal
// comma, when the line has at least two fields separated by blanks or tabs; none otherwise. A field
// in quotes ("1,5") is read whole, not cut, so it is none. A line whose commas separate its fields
// (1.5,2.0 or 1.5, 2.0) has no such field. A line without a comma is passed over at the cost of a
// search for one.
DecimalCommaField decimalCommaField(std::string_view line, int lastField);

// What a reader says of it, a sentence without its end: "field 3 is 143,876, a number written
// with a decimal comma, in a line whose fields are separated by tabs or blanks".
std::string decimalCommaText(const DecimalCommaField& found);

}  // namespace orva
