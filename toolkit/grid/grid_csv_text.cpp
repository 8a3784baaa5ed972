// The text of the grid's comma-separated files (see grid_csv_text.h).

#include "toolkit/grid/grid_csv_text.h"

#include "base/fixed_text.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

// Cuts a file's characters into fields and converts between a field and its value. A reader calls
// nextCsvField while its position is inside the contents and passes each field to csvFieldValue;
// csvTextField goes the other way.
constexpr char kQuote = '"';

std::size_t nonBlankLength(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

void YYCsvDoubleQuotes(std::string& text) {
  const std::size_t length = nonBlankLength(text);
  // A search without result gives npos, which also passes this test.
  if (text.find(kQuote) >= length) return;
  std::string doubled;
  doubled.reserve(text.size() + length);
  for (std::size_t k = 0; k < length; ++k) {
    doubled += text[k];
    if (text[k] == kQuote) doubled += kQuote;
  }
  doubled.append(text, length, std::string::npos);
  text = std::move(doubled);
}

void YYCsvUndoubleQuotes(std::string& text) {
  const std::size_t length = nonBlankLength(text);
  std::size_t out = 0;
  // Works in place, as out never overtakes k: a""b becomes a"b and one blank.
  for (std::size_t k = 0; k < length; ++out) {
    const bool pair = text[k] == kQuote && k + 1 < length && text[k + 1] == kQuote;
    text[out] = text[k];
    k += pair ? 2 : 1;
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(out), text.begin() + static_cast<std::ptrdiff_t>(length), ' ');
}

CsvField nextCsvField(std::string_view contents, std::size_t& at) {
  int quotes = 0;
  std::size_t k = at;
  for (; k < contents.size(); ++k) {
    const char c = contents[k];
    if (c == kQuote) ++quotes;
    // In "a,b",c the first comma follows one quote and stays inside; the second follows two and
    // ends the field.
    if (c == '\n' || (c == ',' && quotes % 2 == 0)) break;
  }
  CsvField field{contents.substr(at, k - at), k >= contents.size() || contents[k] == '\n'};
  at = k + 1;
  return field;
}

std::string_view csvFieldValue(const CsvField& field, std::string& scratch) {
  std::string_view text = field.text;
  // Must come before the quotes are removed, or the carriage return would be dropped in place of
  // the closing quote.
  if (field.endsLine && text.ends_with('\r')) text.remove_suffix(1);
  if (text.find(kQuote) == std::string_view::npos) return trimmedText(text);
  text.remove_prefix(std::min<std::size_t>(1, text.size()));
  // A field of a single quote is already empty here, hence the minimum.
  text.remove_suffix(std::min<std::size_t>(1, text.size()));
  scratch.assign(text);
  YYCsvUndoubleQuotes(scratch);
  return trimmedText(scratch);
}

std::string csvFieldValue(const CsvField& field) {
  std::string scratch;
  return std::string(csvFieldValue(field, scratch));
}

std::string csvTextField(std::string text, bool unquoted) {
  YYCsvDoubleQuotes(text);
  return unquoted ? text : kQuote + text + kQuote;
}

}  // namespace orva
