#include "formats/xyz/xyz_records.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "util/text_edit.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <span>

namespace orva {
namespace {

constexpr int kXyzWordWidth = 20;

}  // namespace

std::string xyzWithoutTrailingBlanks(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

bool cleanXyzRecord(std::string& record) {
  const bool tooLong = record.size() > kXyzRecordLength;
  if (tooLong) record.resize(kXyzRecordLength);
  const int n = static_cast<int>(record.size());
  BlankControlChars(std::span<char>(record.data(), record.size()), n);
  std::replace(record.begin(), record.end(), ',', ' ');
  std::replace(record.begin(), record.end(), '\t', ' ');
  UpperCase(std::span<char>(record.data(), record.size()), n);
  return tooLong;
}

bool isXyzLineRecord(std::string_view record) {
  const std::size_t at = record.substr(0, 5).find("LINE");
  return at != std::string_view::npos && at <= 1;
}

bool isXyzHeaderRecord(std::string_view record) {
  return (!record.empty() && record[0] == '/') || (record.size() > 1 && record[1] == '/');
}

std::string nextXyzWord(std::string_view record, int& cursor) {
  std::array<char, kXyzWordWidth> word{};
  GetWord(record, static_cast<int>(record.size()), cursor, word, kXyzWordWidth);
  const std::string_view text(word.data(), word.size());
  return std::string(text.substr(0, text.find_last_not_of(' ') + 1));  // a short word needs no heap
}

bool ParseXYZReal(std::string_view record, int& cursor, float& value) {
  const std::string word = nextXyzWord(record, cursor);
  if (word.find('*') != std::string::npos) {
    value = kXyzMissingValue;
    return false;
  }
  if (word.empty()) {
    value = 0.0f;
    return false;
  }
  return !readReal(word, value);
}

int xyzValueCursor(std::string_view record) {
  std::size_t at = record.find(':');
  if (at == std::string_view::npos) at = record.find('=');
  return at == std::string_view::npos ? 1 : static_cast<int>(at) + 2;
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

void separateXyzMinusSigns(std::string& row) {
  std::string out;
  out.reserve(row.size() + row.size() / 4);
  for (std::size_t i = 0; i < row.size(); ++i) {
    const char c = row[i];
    // A minus after an exponent letter that follows a digit or point (1.2E-03) stays in its word.
    const bool exponent = i >= 2 && (row[i - 1] == 'E' || row[i - 1] == 'D') &&
                          (isAsciiDigit(row[i - 2]) || row[i - 2] == '.');
    if (c == '-' && !exponent) {
      while (!out.empty() && out.back() == ' ') out.pop_back();
      if (!out.empty()) out += ' ';
    }
    out += c;
  }
  row.swap(out);
}

bool xyzLineNumber(std::string_view name, float& number) {
  std::string copy(name);
  const bool negative = copy.find_first_of("SW") != std::string::npos;
  std::replace_if(copy.begin(), copy.end(), [](char c) { return c == 'S' || c == 'W' || c == 'N' || c == 'E'; }, ' ');
  float value = 0.0f;
  if (!readReal(std::string_view(copy).substr(0, std::min<std::size_t>(copy.size(), 10)), value)) return false;
  number = negative ? -value : value;
  return true;
}

}  // namespace orva
