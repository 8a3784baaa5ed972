#pragma once
// Fields of a line as spreadsheets and scripts write them: a field in double quotes ("Line 4, S01";
// "" is a quote inside it, as CSV has it), and numbers written with a decimal comma (a German or
// French locale's "1,5") or with commas between their thousands (an English spreadsheet's
// "1,042.394"; base/grouped_numbers.h), which a reader that takes commas for separators would cut
// in two (how a file's rows separate their fields: util/field_separation.h).

#include "base/grouped_numbers.h"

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

// Blanks, tabs and line ends separate the fields of a line that is not comma-separated.
constexpr bool separatesFields(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace orva
