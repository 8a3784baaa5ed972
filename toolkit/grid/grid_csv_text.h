#pragma once
// The text of the grid's comma-separated files, apart from any grid: how a file is cut into fields
// and lines, what a field's value is, and how a text is written as a field (a quote inside it
// written twice, read back as one). The options bit that both loading and saving know.

#include <cstddef>
#include <string>
#include <string_view>

namespace orva {

// The option bit of loading and saving that reads or writes a heading line.
inline constexpr int kCsvHeadings = 2;

// Doubles every quote character of the text up to its last non-blank character.
void YYCsvDoubleQuotes(std::string& text);
// Turns every pair of quote characters up to the last non-blank character into one; the text
// keeps its length, blank-filled at its end.
void YYCsvUndoubleQuotes(std::string& text);

// One field as the file holds it: its characters before the separator, and whether it ended the
// line.
struct CsvField {
  std::string_view text;
  bool endsLine = false;
};

// The field that starts at position at: a comma outside quotes ends it (a quote count that is odd
// so far puts it inside), a line feed always, and so does the end of the file. at moves past the
// separator.
CsvField nextCsvField(std::string_view contents, std::size_t& at);

// The field's value: the carriage return of a CR LF line end dropped; then, when the field holds
// a quote, its first character and its last (the enclosing quotes) dropped; quotes undoubled and
// trailing blanks dropped. A carriage return inside the field is its own character.
std::string csvFieldValue(const CsvField& field);
// The same without a copy: a view into the field, or (when quotes are undone) into scratch.
std::string_view csvFieldValue(const CsvField& field, std::string& scratch);

// A text as a field of the file: its quotes doubled, enclosed in quotes unless unquoted (then a
// comma in it splits it on reading).
std::string csvTextField(std::string text, bool unquoted);

}  // namespace orva
