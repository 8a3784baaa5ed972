#include "util/text_words.h"

#include <algorithm>
#include <cstdio>

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "util/text_edit.h"
#include "util/text_search.h"

namespace orva {
namespace {

// The character at 1-based position i of a blank-padded field, a blank beyond its end.
char charAt(std::string_view text, int i) {
  return static_cast<std::size_t>(i) <= text.size() ? text[static_cast<std::size_t>(i - 1)] : kBlank;
}

// Width of the scratch word CountWords reads into; any word's first characters hold a non-blank.
constexpr int kCountWordsScratchWidth = 10;

}  // namespace

int CommonPrefixLength(std::string_view a, std::string_view b, int n) {
  n = usableCount(n, std::min(a.size(), b.size()));
  int k = 0;
  while (k < n && a[static_cast<std::size_t>(k)] == toAsciiUpper(b[static_cast<std::size_t>(k)])) ++k;
  return k;
}

bool EqualNoCase(std::string_view text, std::string_view key, int n) {
  n = usableCount(n, std::max(text.size(), key.size()));
  for (int i = 1; i <= n; ++i) {
    const char k = charAt(key, i);
    const char t = charAt(text, i);
    if (isAsciiLower(k)) {
      if (t == kBlank) return true;
      if (toAsciiLower(t) != k) return false;
    } else if (t != k) {
      return false;
    }
  }
  return true;
}

std::string_view nextWholeWord(std::string_view text, int n, int& pos) {
  n = usableCount(n, text.size());
  if (n == 0 || pos < 1 || pos > n) return {};
  int start = pos;
  while (start <= n && charAt(text, start) == kBlank) ++start;
  if (start > n) return {};
  int end = start;
  while (end < n && charAt(text, end + 1) != kBlank) ++end;
  pos = end == n ? n + 1 : end + 2;
  return text.substr(static_cast<std::size_t>(start - 1), static_cast<std::size_t>(end - start + 1));
}

void GetWord(std::string_view text, int n, int& pos, std::span<char> word, int w) {
  w = usableCount(w, word.size());
  if (w == 0) return;
  const std::span<char> field = word.first(static_cast<std::size_t>(w));
  std::fill(field.begin(), field.end(), kBlank);
  const std::string_view whole = nextWholeWord(text, n, pos);
  std::copy_n(whole.begin(), std::min(whole.size(), field.size()), field.begin());
}

int CountWords(std::string_view text, int n) {
  FixedText<kCountWordsScratchWidth> word;
  int pos = 1;
  int count = 0;
  for (;;) {
    GetWord(text, n, pos, word, kCountWordsScratchWidth);
    if (word.isBlank()) return count;
    ++count;
  }
}

void AppendWord(std::span<char> line, int max, int& pos, std::string_view src, int srcn) {
  if (pos < 1) return;
  // The last position that may receive text: max-1, within the line.
  const int lastAllowed = max <= 0 ? 0 : std::min(max - 1, usableCount(max, line.size()));
  const int copied = std::min(LastNonBlank(src, srcn), lastAllowed - pos + 1);
  if (copied <= 0) return;
  std::copy_n(src.begin(), copied, line.begin() + (pos - 1));
  pos += copied + 1;
}

int strayWordBreakColumn(std::string_view text, bool highBytesAreLetters) {
  static constexpr ByteRoles kTexts = wordByteRoles(false);
  static constexpr ByteRoles kLetters = wordByteRoles(true);
  const ByteRoles& roles = highBytesAreLetters ? kLetters : kTexts;
  const auto role = [&roles](char c) { return roles[static_cast<unsigned char>(c)]; };
  bool inWord = false;   // the byte before the run was part of a word
  std::size_t run = 0;   // where the run of stray bytes after a word's character began
  bool inRun = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    switch (role(text[at])) {
      case ByteRole::kText:
        if (inRun) return static_cast<int>(run) + 1;
        inWord = true;
        break;
      case ByteRole::kSeparator:
        inWord = false;
        inRun = false;
        break;
      case ByteRole::kStray:
        if (inWord && !inRun) {
          run = at;
          inRun = true;
        }
        break;
    }
  }
  return 0;
}

std::string strayByteName(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code == 0) return "NUL byte";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
  return (code < 32 || code == 127 ? "control character " : "character ") + std::string(hex);
}

std::string strayWordBreakText(std::string_view text, int column) {
  std::string name = strayByteName(text[static_cast<std::size_t>(column - 1)]);
  name.front() = toAsciiUpper(name.front());
  return name + " in column " + std::to_string(column) + " splits a word of the line";
}

void MarkAbbreviations(std::span<Text10> names, int n) {
  n = usableCount(n, names.size());
  constexpr int width = static_cast<int>(Text10::width);
  for (int i = 0; i < n; ++i) {
    Text10& name = names[static_cast<std::size_t>(i)];
    int distinguishing = 0;
    for (int j = 0; j < n; ++j) {
      if (j == i) continue;
      distinguishing = std::max(distinguishing,
                                CommonPrefixLength(name, names[static_cast<std::size_t>(j)], width) + 1);
    }
    if (distinguishing < width) LowerCase(name, distinguishing + 1, width);
  }
}

}  // namespace orva
