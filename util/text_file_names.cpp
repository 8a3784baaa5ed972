/*
 * Edits file names in place within fixed-width fields. The directory goes first and the cut at a
 * point second, so points in directory names do not matter.
 */
#include "util/text_file_names.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "base/fixed_text.h"
#include "util/text_edit.h"
#include "util/text_search.h"

namespace orva {
namespace {

// Characters no file name may hold besides the control codes 0..31.
constexpr std::string_view kForbiddenInFileNames = "<>\\/|:\"?*";
constexpr unsigned char kLastControlCode = 31;

constexpr bool isForbiddenInFileName(char c) {
  // Without the unsigned cast, bytes 128..255 would be negative where char is signed and count as
  // control codes.
  return static_cast<unsigned char>(c) <= kLastControlCode || kForbiddenInFileNames.find(c) != std::string_view::npos;
}

}  // namespace

void CleanFileName(std::span<char> text, int n, char c) {
  for (char& x : text.first(static_cast<std::size_t>(usableCount(n, text.size())))) {
    if (isForbiddenInFileName(x)) x = c;
  }
}

void StripDirectory(std::span<char> text) {
  const int n = usableCount(INT_MAX, text.size());
  const std::string_view view = viewOf(text);
  const int separator = std::max(FindLastChar(view, n, '/'), FindLastChar(view, n, '\\'));
  if (separator == 0) return;
  // ShiftString ignores a shift by n or more, so a path ending in a separator must be blanked
  // here.
  if (separator == n) {
    FillChars(text, n, kBlank);
  } else {
    ShiftString(text, n, -separator);
  }
}

void BaseFileName(std::span<char> text) {
  StripDirectory(text);
  // The first point counts, so a.tar.gz leaves a.
  const std::size_t dot = viewOf(text).find('.');
  if (dot != std::string_view::npos) std::fill(text.begin() + static_cast<std::ptrdiff_t>(dot), text.end(), kBlank);
}

}  // namespace orva
