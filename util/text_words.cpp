#include "util/text_words.h"

#include <algorithm>
#include <cstdio>

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "util/byte_scan.h"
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

namespace {

constexpr ByteRoles kTextRoles = wordByteRoles(false);
constexpr ByteRoles kLetterRoles = wordByteRoles(true);

constexpr ByteSet strayBytesOf(const ByteRoles& roles, std::string_view alsoBlanked) {
  return byteSetOf([&](unsigned char code) {
    return roles[code] == ByteRole::kStray || alsoBlanked.find(static_cast<char>(code)) != std::string_view::npos;
  });
}

constexpr ByteSet kStrayInText = strayBytesOf(kTextRoles, "");
constexpr ByteSet kStrayInLetters = strayBytesOf(kLetterRoles, "");
constexpr ByteSet kBlankedBytes = strayBytesOf(kTextRoles, "\t\r\n");  // what blankStrayBytes blanks

// Finds the first run of stray bytes between two characters of a word, fed one byte at a time.
class StrayWordBreakFinder {
 public:
  // afterWordCharacter: the bytes before the first one fed end in a character of a word.
  explicit StrayWordBreakFinder(bool afterWordCharacter = false) : inWord_(afterWordCharacter) {}
  // The byte at (from 0) of its role; true once the break is found.
  bool take(ByteRole role, std::size_t at, char c) {
    switch (role) {
      case ByteRole::kText:
        if (inRun_) {
          found_.column = static_cast<int>(run_) + 1;
          return true;
        }
        inWord_ = true;
        break;
      case ByteRole::kSeparator:
        inWord_ = false;
        inRun_ = false;
        break;
      case ByteRole::kStray:
        if (inWord_ && !inRun_) {
          run_ = at;
          found_.byte = c;
          inRun_ = true;
        }
        break;
    }
    return false;
  }
  StrayByte found() const { return found_.column > 0 ? found_ : StrayByte{}; }
  // A finder to be fed text from its byte first on, by the roles given.
  static StrayWordBreakFinder from(std::string_view text, std::size_t first, const ByteRoles& roles) {
    return StrayWordBreakFinder(first > 0 && roles[static_cast<unsigned char>(text[first - 1])] == ByteRole::kText);
  }

 private:
  StrayByte found_;
  std::size_t run_ = 0;  // where the run of stray bytes after a word's character began
  bool inWord_ = false;  // the byte before the run belongs to a word
  bool inRun_ = false;
};

}  // namespace

StrayByte strayWordBreak(std::string_view text, bool highBytesAreLetters) {
  const ByteRoles& roles = highBytesAreLetters ? kLetterRoles : kTextRoles;
  // The finder starts at the first stray byte, knowing whether a word's character stood before it.
  const std::size_t first = firstOfSet(text, highBytesAreLetters ? kStrayInLetters : kStrayInText);
  if (first == text.size()) return {};
  StrayWordBreakFinder finder = StrayWordBreakFinder::from(text, first, roles);
  for (std::size_t at = first; at < text.size(); ++at) {
    if (finder.take(roles[static_cast<unsigned char>(text[at])], at, text[at])) break;
  }
  return finder.found();
}

StrayByte blankStrayBytes(std::span<char> text) {
  const std::string_view view(text.data(), text.size());
  const std::size_t first = firstOfSet(view, kBlankedBytes);
  if (first == text.size()) return {};
  StrayWordBreakFinder finder = StrayWordBreakFinder::from(view, first, kTextRoles);
  bool found = false;
  for (std::size_t at = first; at < text.size(); ++at) {
    char& c = text[at];
    const ByteRole role = kTextRoles[static_cast<unsigned char>(c)];
    if (!found) found = finder.take(role, at, c);
    if (role == ByteRole::kStray || c == '\t' || c == '\r' || c == '\n') c = kBlank;
  }
  return finder.found();
}

std::string strayByteName(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code == 0) return "NUL byte";
  char hex[8];
  std::snprintf(hex, sizeof hex, "0x%02X", static_cast<unsigned>(code));
  return (code < 32 || code == 127 ? "control character " : "character ") + std::string(hex);
}

std::string strayWordBreakText(const StrayByte& stray) {
  std::string name = strayByteName(stray.byte);
  name.front() = toAsciiUpper(name.front());
  return name + " in column " + std::to_string(stray.column) + " splits a word of the line";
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
