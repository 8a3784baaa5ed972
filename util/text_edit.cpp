/*
 * Edits fixed-width, blank-padded character fields in place, keeping no state between calls. A
 * caller's count is first cut to the buffer's size with usableCount, and positions count from 1.
 * Nothing grows: places vacated by a shift or removal become blanks, and text pushed past the
 * right end is lost. The edits build on each other: EnsureDecimalPoint inserts through
 * ReplaceSubstring, which makes room with ShiftString and fills it with CopyChars.
 */
#include "util/text_edit.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "base/ascii_chars.h"
#include "base/counted_span.h"
#include "base/fixed_text.h"
#include "util/byte_scan.h"
#include "util/text_search.h"

namespace orva {
namespace {

// The width of a whole field as a count.
int wholeCount(std::span<const char> text) { return usableCount(INT_MAX, text.size()); }

// The control and unprintable codes of a Windows single-byte code page.
constexpr bool isControl(char c) {
  // Where char is signed, codes above 127 are negative and would pass the test for 31 or less
  // without this cast.
  const auto code = static_cast<unsigned char>(c);
  return code <= 31 || code == 127;
}

constexpr bool isControlOrUnprintable(char c) {
  const auto code = static_cast<unsigned char>(c);
  return isControl(c) || (code >= 169 && code <= 223) || code >= 253;
}

constexpr ByteSet kControl = byteSetOf([](unsigned char code) { return isControl(static_cast<char>(code)); });
constexpr ByteSet kControlOrUnprintable =
    byteSetOf([](unsigned char code) { return isControlOrUnprintable(static_cast<char>(code)); });

// Every character of 1..n that is in the set becomes a blank; how many did.
int blankEvery(std::span<char> text, int n, const ByteSet& set) {
  const std::string_view range = viewOf(text.first(static_cast<std::size_t>(usableCount(n, text.size()))));
  int count = 0;
  // The second search runs on the rest after the hit, so its result is an offset from at + 1.
  for (std::size_t at = firstOfSet(range, set); at < range.size(); at += 1 + firstOfSet(range.substr(at + 1), set)) {
    text[at] = kBlank;
    ++count;
  }
  return count;
}

}  // namespace

void FillChars(std::span<char> text, int n, char c) {
  std::fill_n(text.begin(), usableCount(n, text.size()), c);
}

void CopyChars(std::span<char> dst, std::string_view src, int n) {
  n = usableCount(n, std::min(dst.size(), src.size()));
  // The ascending order matters: ShiftString passes a source that overlaps dst further to the
  // right.
  for (int i = 0; i < n; ++i) dst[static_cast<std::size_t>(i)] = src[static_cast<std::size_t>(i)];
}

// Positive k moves the text right, negative k left: "ABCDE" gives "  ABC" for 2 and "CDE  " for
// -2. A shift of n places or more leaves the text as it is rather than blanking it.
void ShiftString(std::span<char> text, int n, int k) {
  n = usableCount(n, text.size());
  const long long places = std::llabs(static_cast<long long>(k));
  if (k == 0 || places >= n) return;
  const int a = static_cast<int>(places);
  if (k < 0) {
    CopyChars(text, viewOf(text).substr(static_cast<std::size_t>(a)), n - a);
    FillChars(text.subspan(static_cast<std::size_t>(n - a)), a, kBlank);
  } else {
    // Runs from the end so that each character is read before it is overwritten.
    for (int i = n; i > a; --i) text[static_cast<std::size_t>(i - 1)] = text[static_cast<std::size_t>(i - a - 1)];
    FillChars(text, a, kBlank);
  }
}

void ReplaceChar(std::span<char> text, int n, char oldChar, char newChar) {
  std::replace(text.begin(), text.begin() + usableCount(n, text.size()), oldChar, newChar);
}

int ReplaceSubstring(std::span<char> text, int n, std::string_view oldText, int m, std::string_view newText,
                     int r) {
  n = usableCount(n, text.size());
  m = usableCount(m, oldText.size());
  r = usableCount(r, newText.size());
  if (n == 0 || m == 0) return 0;

  int count = 0;
  int p = 1;
  while (p <= n) {
    const int q = FindSubstring(viewOf(text.subspan(static_cast<std::size_t>(p - 1))), n - p + 1, oldText, m);
    if (q == 0) break;
    p += q - 1;
    // Deleting blanks would otherwise match the trailing padding forever, since each left shift
    // refills it and p stays put.
    if (r == 0 && p > LastNonBlank(viewOf(text), n)) break;
    ++count;

    const int room = n - p + 1;  // positions p..n
    const std::span<char> rest = text.subspan(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(room));
    // ShiftString ignores a shift of the whole width, so a match that fills the rest is blanked
    // here.
    if (r == 0 && m == room) {
      FillChars(rest, m, kBlank);
    } else if (r != m) {
      ShiftString(rest, room, r - m);
    }
    const int inserted = std::min(r, room);
    CopyChars(rest, newText, inserted);
    // The search resumes after the inserted text, so a replacement containing oldText, such as
    // ".E" for "E", is not matched again.
    p += inserted;
  }
  return count;
}

void TrimTrailingChar(std::span<char> text, int& n, char c) {
  if (n <= 0) return;
  n = usableCount(n, text.size());
  // With '0', "12.00" becomes "12.  " and n drops from 5 to 3.
  while (n >= 1 && text[static_cast<std::size_t>(n - 1)] == c) {
    text[static_cast<std::size_t>(n - 1)] = kBlank;
    --n;
  }
}

void UpperCase(std::span<char> text, int n) {
  for (char& c : text.first(static_cast<std::size_t>(usableCount(n, text.size())))) c = toAsciiUpper(c);
}

void LowerCase(std::span<char> text, int from, int to) {
  from = std::max(from, 1);
  to = usableCount(to, text.size());
  for (int i = from; i <= to; ++i) text[static_cast<std::size_t>(i - 1)] = toAsciiLower(text[static_cast<std::size_t>(i - 1)]);
}

int BlankControlChars(std::span<char> text, int n) { return blankEvery(text, n, kControlOrUnprintable); }

int BlankControlCharsGuarded(std::span<char> text, int n) { return BlankControlChars(text, n); }

// Codes 169 to 223 and from 253 up stay in a file name.
int BlankControlCharsOfFileName(std::span<char> text, int n) { return blankEvery(text, n, kControl); }

void KeepDigits(std::span<char> text, int n) {
  const std::span<char> range = text.first(static_cast<std::size_t>(usableCount(n, text.size())));
  // Blanks survive along with the digits: "A12-3 4" becomes "123 4  ".
  const auto kept = std::remove_if(range.begin(), range.end(), [](char c) { return c != kBlank && !isAsciiDigit(c); });
  std::fill(kept, range.end(), kBlank);
}

void CollapseBlanks(std::span<char> text) {
  const std::size_t length = static_cast<std::size_t>(textLength(viewOf(text)));
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    // Compares with the last character kept, so a run of leading blanks shrinks to one blank, not
    // to none.
    const bool repeatsBlank = text[i] == kBlank && out > 0 && text[out - 1] == kBlank;
    if (!repeatsBlank) text[out++] = text[i];
  }
  std::fill(text.begin() + static_cast<std::ptrdiff_t>(out), text.end(), kBlank);
}

void EnsureDecimalPoint(std::span<char> text) {
  const int n = wholeCount(text);
  UpperCase(text, n);
  const std::string_view view = viewOf(text);
  if (CountChar(view, n, '.') > 0) return;
  const int length = LastNonBlank(view, n);
  const int room = n - length;
  const int exponents = CountChar(view, n, 'E');
  if (exponents > 0) {
    // Each insertion lengthens the text by one, so without a trailing blank for every E the field
    // stays unchanged. "1e5  " becomes "1.E5 ".
    if (exponents <= room) ReplaceSubstring(text, n, "E", 1, ".E", 2);
  } else if (length > 0 && room > 0) {
    text[static_cast<std::size_t>(length)] = '.';
  }
}

}  // namespace orva
