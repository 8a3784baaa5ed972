/*
 * Handles fixed-width character fields in place, in buffers the caller owns: finding text,
 * shifting it, changing case, copying it and splitting paths. Positions are ints that start at 1,
 * so each use as an offset subtracts 1, and 0 is free to mean that nothing was found. The longer
 * routines are built on the short ones: path splitting justifies first, and the search without
 * regard to case runs the upper-case routine on copies.
 */
#include "toolkit/core/text_fields.h"

#include "base/ascii_chars.h"
#include "base/fixed_text.h"

#include <algorithm>
#include <string>

namespace orva {

namespace {

constexpr char kNul = '\0';

bool isFolderSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

std::string_view textBeforeNul(std::string_view text) {
  const std::size_t nul = text.find(kNul);
  return nul == std::string_view::npos ? text : text.substr(0, nul);
}

// The text occupies positions first to last, and only its start moves. With n = 10 and "abc" at 1
// to 3, count is 3: right gives target 8, and centre gives (10 - 3) / 2 + 1 = 4, leaving three
// blanks before and four after.
void YYJustify(std::span<char> text, std::string_view options) {
  const int n = static_cast<int>(text.size());
  const int first = YYFirstNonBlank(std::string_view(text.data(), text.size()));
  const int last = textLength(std::string_view(text.data(), text.size()));
  if (first == 0 || first > last) return;
  if (first == 1 && last == n) return;
  const int count = last - first + 1;

  int target = first;
  if (isTrue(YYHasOption(options, "L"))) {
    target = 1;
  } else if (isTrue(YYHasOption(options, "R"))) {
    target = n - count + 1;
  } else {
    target = (n - count) / 2 + 1;
  }
  if (target == first) return;

  // The old and new positions may overlap and the fill below wipes the old ones, so the text must
  // be copied out first.
  const std::string moved(text.data() + first - 1, static_cast<std::size_t>(count));
  std::fill(text.begin() + first - 1, text.begin() + last, kBlank);
  std::copy(moved.begin(), moved.end(), text.begin() + target - 1);
}

void YYWordBounds(std::string_view text, int& first, int& last) {
  first = 0;
  last = 0;
  const std::size_t start = text.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return;
  const std::size_t end = text.find(kBlank, start);
  first = static_cast<int>(start) + 1;
  // The 0-based offset of the blank equals the 1-based position of the character before it: "  ab
  // cd" has its blank at offset 4, so last is 4, the "b".
  last = end == std::string_view::npos ? static_cast<int>(text.size()) : static_cast<int>(end);
}

int YYFirstNonBlank(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != kBlank && text[i] != kNul) return static_cast<int>(i) + 1;
  }
  return 0;
}

Logical YYHasOption(std::string_view options, std::string_view letter) {
  if (letter.empty()) return kFalse;
  if (options.find(letter.front()) != std::string_view::npos) return kTrue;
  return toLogical(options.find(toAsciiLower(letter.front())) != std::string_view::npos);
}

void YYLowerCase(std::span<char> text) {
  for (char& c : text) c = toAsciiLower(c);
}

void YYUpperCase(std::span<char> text) {
  for (char& c : text) c = toAsciiUpper(c);
}

int YYTrimLength(std::string_view text) { return textLength(textBeforeNul(text)); }

int YYWordLength(std::string_view text) {
  // The explicit length 2 keeps the NUL in the search set; without it the set would end at the NUL
  // and hold only the blank.
  const std::size_t end = text.find_first_of(std::string_view(" \0", 2));
  return static_cast<int>(end == std::string_view::npos ? text.size() : end);
}

void YYCopyPadded(std::string_view source, std::span<char> target, int n) {
  // A zero or negative n writes nothing, and an n beyond the target is cut to its size.
  const int width = std::clamp(n, 0, static_cast<int>(target.size()));
  assignText(target.first(static_cast<std::size_t>(width)), textBeforeNul(source));
}

void YYVersionText(std::span<char> text) { assignText(text, kToolkitVersion); }

void YYSplitPath(std::span<char> path, std::span<char> name) {
  YYJustify(path, "L");
  const std::string_view whole(path.data(), path.size());
  const int n = textLength(whole);
  // This comes before the search for a separator, so "a/.." is not split into "a" and "..". The
  // test n > 1 keeps n - 2 from going negative.
  if (n > 1 && whole.substr(static_cast<std::size_t>(n - 2), 2) == "..") {
    assignText(name, "");
    return;
  }
  int k = 0;
  for (int i = n; i >= 1; --i) {
    if (isFolderSeparator(whole[static_cast<std::size_t>(i - 1)])) {
      k = i;
      break;
    }
  }
  if (k == 0) {
    const std::string bare(whole.substr(0, static_cast<std::size_t>(n)));
    assignText(name, bare);
    assignText(path, "");
    return;
  }
  if (k < n) {
    assignText(name, whole.substr(static_cast<std::size_t>(k), static_cast<std::size_t>(n - k)));
    // The fill starts at the separator itself: for "a/b.txt", k is 2, name has received "b.txt"
    // and path is left as "a".
    std::fill(path.begin() + k - 1, path.end(), kBlank);
    return;
  }
  assignText(name, "");
  // The path ends in a separator, which goes only if another stands before it: "C:\dir\" becomes
  // "C:\dir", while "C:\" stays.
  const bool earlierSeparator =
      std::any_of(path.begin(), path.begin() + k - 1, [](char c) { return isFolderSeparator(c); });
  if (earlierSeparator) path[static_cast<std::size_t>(k - 1)] = kBlank;
}

int YYIndexNoCase(std::string_view text, std::string_view pattern, bool backward) {
  if (pattern.empty()) return backward ? static_cast<int>(text.size()) + 1 : 1;
  if (pattern.size() > text.size()) return 0;
  // Copies leave the caller's text as it is, and the conversion keeps the length, so an offset
  // found in the copy holds for text.
  std::string upperText(text);
  std::string upperPattern(pattern);
  YYUpperCase(upperText);
  YYUpperCase(upperPattern);
  const std::size_t at = backward ? upperText.rfind(upperPattern) : upperText.find(upperPattern);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

}  // namespace orva
