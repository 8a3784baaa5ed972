/*
 * Finds where a double-quoted field ends and extracts its text.
 */
#include "util/text_fields.h"

namespace orva {

std::size_t closingQuote(std::string_view line, std::size_t open) {
  // Stepping by two passes both quotes of a pair: in "a""b" with open 0 the search passes 2 and 3
  // and returns 5.
  for (std::size_t at = line.find('"', open + 1); at != std::string_view::npos; at = line.find('"', at + 2)) {
    if (at + 1 >= line.size() || line[at + 1] != '"') return at;
  }
  return std::string_view::npos;
}

std::string_view quotedFieldText(std::string_view field, std::string& buffer) {
  const std::string_view inside = unquoted(field);
  if (inside.size() == field.size() || inside.find("\"\"") == std::string_view::npos) return inside;
  buffer.clear();
  for (std::size_t at = 0; at < inside.size(); ++at) {
    buffer.push_back(inside[at]);
    if (inside[at] == '"' && at + 1 < inside.size() && inside[at + 1] == '"') ++at;
  }
  // The view is valid only until buffer changes.
  return buffer;
}

}  // namespace orva
