#include "util/text_fields.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"

#include <cmath>

namespace orva {
namespace {

constexpr std::size_t kThousandsGroup = 3;  // digits between two grouping points

// The digits before the comma without the points that group their thousands; false when a point
// does not stand after a digit and before three digits up to the next point or the comma.
bool withoutGroupingPoints(std::string_view whole, std::string& digits) {
  std::size_t from = 0;
  for (std::size_t point = whole.find('.'); point != std::string_view::npos; point = whole.find('.', from)) {
    const std::size_t next = point + 1 + kThousandsGroup;
    if (point == 0 || !isAsciiDigit(whole[point - 1]) || next > whole.size() || (next < whole.size() && whole[next] != '.')) return false;
    for (std::size_t k = point + 1; k < next; ++k) {
      if (!isAsciiDigit(whole[k])) return false;
    }
    digits.append(whole.substr(from, point - from));
    from = point + 1;
  }
  digits.append(whole.substr(from));
  return true;
}

}  // namespace

std::size_t closingQuote(std::string_view line, std::size_t open) {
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
  return buffer;
}

bool isDecimalCommaNumber(std::string_view word) {
  const std::size_t comma = word.find(',');
  if (comma == std::string_view::npos || comma == 0 || comma + 1 >= word.size()) return false;
  if (!isAsciiDigit(word[comma - 1]) || !isAsciiDigit(word[comma + 1])) return false;
  const std::string_view fraction = word.substr(comma + 1);
  if (fraction.find_first_of(",.") != std::string_view::npos) return false;
  std::string pointed;
  if (!withoutGroupingPoints(word.substr(0, comma), pointed)) return false;
  pointed += '.';
  pointed += fraction;
  float value = 0.0f;
  return readReal(pointed, value) && std::isfinite(value);
}

DecimalCommaField decimalCommaField(std::string_view line, int lastField) {
  const std::size_t firstComma = line.find(',');
  if (firstComma == std::string_view::npos) return {};
  // A line of one field, as most comma-separated lines are, is passed over without a walk.
  if (line.find(' ') == std::string_view::npos && line.find('\t') == std::string_view::npos) return {};
  DecimalCommaField found;
  int field = 0;
  std::size_t at = 0;
  for (;;) {
    while (at < line.size() && separatesFields(line[at])) ++at;
    if (at == line.size()) return {};  // one field only, or no number with a decimal comma
    ++field;
    if (found.found()) return found;  // a second field: the first was cut
    if (field > lastField) return {};
    const std::size_t start = at;
    if (line[at] == '"') {
      const std::size_t close = closingQuote(line, at);
      if (close != std::string_view::npos) at = close;
    }
    while (at < line.size() && !separatesFields(line[at])) ++at;
    if (at <= firstComma) continue;  // the field ends before the first comma
    const std::string_view text = line.substr(start, at - start);
    if (!isDecimalCommaNumber(text)) continue;
    found = {field, std::string(text)};
    if (field > 1) return found;
  }
}

std::string decimalCommaText(const DecimalCommaField& found) {
  return "field " + std::to_string(found.field) + " is " + found.text +
         ", a number written with a decimal comma, in a line whose fields are separated by tabs or blanks";
}

}  // namespace orva
