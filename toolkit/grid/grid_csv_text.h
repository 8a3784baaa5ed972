#pragma once
// The quoting of the grid's comma-separated files: a quote inside a field is written twice, and
// read back as one. The options bit that both loading and saving know.

#include <string>

namespace orva {

// The option bit of loading and saving that reads or writes a heading line.
inline constexpr int kCsvHeadings = 2;

// Doubles every quote character of the text up to its last non-blank character.
void YYCsvDoubleQuotes(std::string& text);
// Turns every pair of quote characters up to the last non-blank character into one; the text
// keeps its length, blank-filled at its end.
void YYCsvUndoubleQuotes(std::string& text);

}  // namespace orva
