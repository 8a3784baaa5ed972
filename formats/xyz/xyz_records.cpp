#include "formats/xyz/xyz_records.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "base/non_finite_word.h"
#include "data/names_in_files.h"
#include "util/text_edit.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>

namespace orva {

std::string xyzWithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

namespace {

using XyzCleanedChars = std::array<char, 256>;

// What cleaning makes of each character, found once by the cleaning steps themselves, so that a
// record is cleaned in one pass: its unprintable characters blanked by the rule given.
XyzCleanedChars xyzCleanedChars(int (*blankUnprintable)(std::span<char>, int)) {
  XyzCleanedChars cleaned{};
  for (std::size_t code = 0; code < cleaned.size(); ++code) {
    char c = static_cast<char>(code);
    const std::span<char> one(&c, 1);
    blankUnprintable(one, 1);
    if (c == ',' || c == '\t') c = ' ';
    UpperCase(one, 1);
    cleaned[code] = c;
  }
  return cleaned;
}

// Sixteen characters of a record as signed numbers: a byte from 128 up is negative.
using SixteenChars = signed char __attribute__((vector_size(16)));

bool anyNegative(SixteenChars lanes) {
  std::uint64_t halves[2];
  std::memcpy(halves, &lanes, sizeof halves);
  return ((halves[0] | halves[1]) & 0x8080808080808080u) != 0;
}

// Cleans the record through the table of its rule, sixteen characters at a time where all are
// ASCII (what the table makes of those: control characters, DEL and commas blanks, small letters
// capitals), most records being ASCII throughout. True when the record held a comma.
bool cleanThrough(std::string& record, const XyzCleanedChars& cleaned) {
  constexpr std::size_t kStep = sizeof(SixteenChars);
  SixteenChars commas{};  // every lane that held a comma: all its bits set
  std::size_t at = 0;
  for (; at + kStep <= record.size(); at += kStep) {
    SixteenChars lanes;
    std::memcpy(&lanes, record.data() + at, kStep);
    const SixteenChars comma = lanes == ',';
    commas |= comma;
    if (anyNegative(lanes)) {
      for (std::size_t k = at; k < at + kStep; ++k) record[k] = cleaned[static_cast<unsigned char>(record[k])];
      continue;
    }
    const SixteenChars blank = (lanes < 0x20) | (lanes == 0x7F) | comma;
    const SixteenChars small = (lanes >= 'a') & (lanes <= 'z');
    lanes -= small & ('a' - 'A');
    lanes = (blank & ' ') | (~blank & lanes);
    std::memcpy(record.data() + at, &lanes, kStep);
  }
  // The characters left, fewer than sixteen: a comma among them is looked for in the record's last
  // sixteen where it has them (those before the ones left are cleaned, so hold none).
  bool shortWithComma = false;
  if (record.size() >= kStep) {
    SixteenChars lanes;
    std::memcpy(&lanes, record.data() + record.size() - kStep, kStep);
    commas |= lanes == ',';
  } else {
    shortWithComma = record.find(',') != std::string::npos;
  }
  for (; at < record.size(); ++at) record[at] = cleaned[static_cast<unsigned char>(record[at])];
  return shortWithComma || anyNegative(commas);
}

}  // namespace

bool cleanXyzRecord(std::string& record) {
  XyzRecordFinds found;
  return cleanXyzRecord(record, found);
}

bool cleanXyzRecord(std::string& record, XyzRecordFinds& found) {
  static const XyzCleanedChars texts = xyzCleanedChars(BlankControlChars);
  // A record in UTF-8 (a line named "ŁÓDŹ") keeps its letters: only its control characters go.
  static const XyzCleanedChars utf8 = xyzCleanedChars(BlankControlCharsOfFileName);
  const bool tooLong = record.size() > kXyzRecordLength;
  if (tooLong) record.resize(kXyzRecordLength);
  const bool letters = isUtf8Name(record);
  found.stray = strayWordBreak(record, letters);
  found.comma = cleanThrough(record, letters ? utf8 : texts);
  return tooLong;
}

bool isXyzLineRecord(std::string_view record) {
  const std::size_t at = record.substr(0, 5).find("LINE");
  return at != std::string_view::npos && at <= 1;
}

namespace {

// The next word from the cursor where it lies in the record, whole; the cursor moves past it as
// GetWord moves it (not at all when only blanks are left).
std::string_view nextXyzWordIn(std::string_view record, int& cursor) {
  const std::size_t n = record.size();
  if (cursor < 1 || static_cast<std::size_t>(cursor) > n) return {};
  // Words are a few characters apart: a plain scan, no library search.
  std::size_t start = static_cast<std::size_t>(cursor - 1);
  while (start < n && record[start] == ' ') ++start;
  if (start == n) return {};
  std::size_t end = start + 1;
  while (end < n && record[end] != ' ') ++end;
  cursor = static_cast<int>(end == n ? n + 1 : end + 2);  // past the blank that ends the word
  return record.substr(start, end - start);
}

}  // namespace

std::string nextXyzWord(std::string_view record, int& cursor) { return std::string(nextXyzWordIn(record, cursor)); }

bool ParseXYZReal(std::string_view record, int& cursor, float& value) {
  const std::string_view word = nextXyzWordIn(record, cursor);
  if (readReal(word, value)) return false;  // a blank word reads as 0; no word holding "*" reads
  if (word.find('*') == std::string_view::npos) return true;
  value = kXyzMissingValue;
  return false;
}

namespace {

// A fullwidth digit (U+FF10 to U+FF19, as East Asian input methods type digits) in UTF-8.
bool startsWithFullwidthDigit(std::string_view text) {
  return text.size() >= 3 && text[0] == '\xEF' && text[1] == '\xBC' && static_cast<unsigned char>(text[2]) >= 0x90 &&
         static_cast<unsigned char>(text[2]) <= 0x99;
}

// A digit after nothing but signs, points, double quotes and characters beyond ASCII.
bool beginsAsNumber(std::string_view word) {
  for (std::size_t at = 0; at < word.size(); ++at) {
    const char c = word[at];
    if (isAsciiDigit(c) || startsWithFullwidthDigit(word.substr(at))) return true;
    if (c != '+' && c != '-' && c != '.' && c != '"' && static_cast<unsigned char>(c) < 0x80) return false;
  }
  return false;
}

bool isValueLeftOutMark(std::string_view word) {
  static constexpr std::string_view kMarks[] = {"-", "N/A", "NA", "#N/A", "NULL", "NONE"};
  return std::ranges::find(kMarks, word) != std::end(kMarks);
}

// Whether the record holds a number from the cursor on, past any marks of a value left out.
bool numberFollowsMarks(std::string_view record, int cursor) {
  for (;;) {
    const std::string_view next = nextXyzWordIn(record, cursor);
    if (next.empty()) return false;
    if (isValueLeftOutMark(next)) continue;
    float value = 0.0f;
    int at = 1;
    return !ParseXYZReal(next, at, value);
  }
}

}  // namespace

bool isXyzWordWrittenAsNumber(std::string_view record, int cursor, std::string_view word) {
  return beginsAsNumber(word) || isNonFiniteWord(word) ||
         (isValueLeftOutMark(word) && numberFollowsMarks(record, cursor));
}

bool isXyzHeaderRecord(std::string_view record) {
  if (!record.empty() && record[0] == '/') return true;
  if (record.size() < 2 || record[1] != '/') return false;
  int cursor = 1;
  const std::string_view word = nextXyzWordIn(record, cursor);
  return !(isValueLeftOutMark(word) && numberFollowsMarks(record, cursor));
}

int xyzValueCursor(std::string_view record) {
  std::size_t at = record.find(':');
  if (at == std::string_view::npos) at = record.find('=');
  return at == std::string_view::npos ? 1 : static_cast<int>(at) + 2;
}

bool ParseKeyValue(std::string_view record, std::string_view key, std::string_view keyword, int& position,
                   std::span<char> value) {
  if (!xyzHeaderWordIs(key, keyword, keyword.size() + 1)) return false;
  std::size_t at = static_cast<std::size_t>(xyzValueCursor(record) - 1);
  while (at < record.size() && record[at] == ' ') ++at;
  position = static_cast<int>(at) + 1;
  const std::string_view text = record.substr(std::min(at, record.size()), value.size());
  std::fill(std::copy(text.begin(), text.end(), value.begin()), value.end(), ' ');
  return true;
}

bool xyzValuesFrom(std::string_view record, int cursor, std::vector<float>& values) {
  values.clear();
  for (;;) {
    const std::string word = nextXyzWord(record, cursor);
    if (word.empty()) return false;
    float value = kXyzMissingValue;
    if (word.find('*') == std::string::npos && !readReal(word, value)) return values.empty();
    values.push_back(value);
  }
}

void ParseHeaderList(std::string_view record, std::vector<float>& values, bool& error) {
  error = xyzValuesFrom(record, xyzValueCursor(record), values);
}

std::vector<float> xyzFrequencyList(std::string_view record, int cursor) {
  std::vector<float> list;
  for (;;) {
    std::string word = nextXyzWord(record, cursor);
    if (word.ends_with("HZ")) word.resize(word.size() - 2);
    float value = 0.0f;
    if (word.empty() || !readReal(word, value)) return list;
    list.push_back(value);
  }
}

bool xyzHeaderWordIs(std::string_view firstWord, std::string_view key, std::size_t span) {
  const std::size_t at = firstWord.find(key);
  return at != std::string_view::npos && at + key.size() <= span;
}

namespace {

// A minus after an exponent letter that follows a digit or point (1.2E-03) stays in its word.
bool isExponentMinus(const std::string& row, std::size_t minus) {
  return minus >= 2 && (row[minus - 1] == 'E' || row[minus - 1] == 'D') &&
         (isAsciiDigit(row[minus - 2]) || row[minus - 2] == '.');
}

// A minus the separation leaves where it is: first in the row, or after exactly one blank.
bool isSeparatedMinus(const std::string& row, std::size_t minus) {
  return minus == 0 || (minus >= 2 && row[minus - 1] == ' ' && row[minus - 2] != ' ');
}

}  // namespace

void separateXyzMinusSigns(std::string& row) {
  // Most rows stay as they are (their negative values already stand apart): nothing is copied
  // before the first minus that must move.
  std::size_t minus = row.find('-');
  while (minus != std::string::npos && (isExponentMinus(row, minus) || isSeparatedMinus(row, minus)))
    minus = row.find('-', minus + 1);
  if (minus == std::string::npos) return;
  std::string out;
  out.reserve(row.size() + row.size() / 4);
  std::size_t from = 0;  // the row is copied in pieces, each starting at a minus that starts a word
  for (; minus != std::string::npos; minus = row.find('-', minus + 1)) {
    if (isExponentMinus(row, minus)) continue;
    out.append(row, from, minus - from);
    while (!out.empty() && out.back() == ' ') out.pop_back();
    if (!out.empty()) out += ' ';
    from = minus;
  }
  out.append(row, from);
  row.swap(out);
}

bool xyzLineNumber(std::string_view name, float& number) {
  std::string copy(name);
  const bool negative = copy.find_first_of("SW") != std::string::npos;
  std::replace_if(copy.begin(), copy.end(), [](char c) { return c == 'S' || c == 'W' || c == 'N' || c == 'E'; }, ' ');
  float value = 0.0f;
  if (!readReal(copy, value)) return false;
  number = negative ? -value : value;
  return true;
}

}  // namespace orva
