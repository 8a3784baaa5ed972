// Quote doubling and undoubling (see grid_csv_text.h).

#include "toolkit/grid/grid_csv_text.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

constexpr char kQuote = '"';

std::size_t nonBlankLength(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

void YYCsvDoubleQuotes(std::string& text) {
  const std::size_t length = nonBlankLength(text);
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
  for (std::size_t k = 0; k < length; ++out) {
    const bool pair = text[k] == kQuote && k + 1 < length && text[k + 1] == kQuote;
    text[out] = text[k];
    k += pair ? 2 : 1;
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(out), text.begin() + static_cast<std::ptrdiff_t>(length), ' ');
}

}  // namespace orva
