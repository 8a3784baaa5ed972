#include "formats/flat/flat_rows.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/names_in_files.h"
#include "util/text_line_reader.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

using FlatSeparators = std::array<bool, 256>;

// The character rule of the rows: control characters, 127, 169..223 and 253..255 and commas are
// separators; 128..168 and 224..252 stay text. A row in UTF-8 ("Łódź_2 1002 2002") keeps its
// letters, whose bytes lie in 169..223: only its control characters, 127 and commas separate.
// Looked up in a table by the character's code, as every character of a row is.
constexpr FlatSeparators flatSeparatorTable(bool utf8) {
  FlatSeparators table{};
  for (int code = 0; code < 256; ++code) {
    const bool unprintable = !utf8 && ((code >= 169 && code <= 223) || code >= 253);
    table[static_cast<std::size_t>(code)] = code <= 32 || code == 127 || unprintable || code == ',';
  }
  return table;
}
constexpr FlatSeparators kFlatSeparators = flatSeparatorTable(false);
constexpr FlatSeparators kFlatUtf8Separators = flatSeparatorTable(true);

// The word without the double quotes around it, as spreadsheets write every field ("1.5"); a word
// without them as it is.
std::string_view unquoted(std::string_view word) {
  if (word.size() >= 2 && word.front() == '"' && word.back() == '"') return word.substr(1, word.size() - 2);
  return word;
}

enum class RowOutcome { Blank, Skipped, Row, Dropped, PastLastRow };

// One line of the file cut into words and matched against the layout.
class FlatLine {
 public:
  explicit FlatLine(const FlatLayout& layout) : layout_(layout), values_(layout.columns.size(), kMissingValue) {
    for (const int column : layout.columns) needed_ = std::max(needed_, column);
    needed_ = std::max(needed_, layout.textColumn);
  }

  // The next line, whole; false at the end of the file, a read error or a line too long to hold
  // (readError(), overLong() tell).
  bool read(TextLineReader& reader) {
    const TextLineResult result = reader.readWhole(record_);
    if (result == TextLineResult::kEnd) return false;
    if (result == TextLineResult::kReadError) {
      readError_ = true;
      return false;
    }
    ++line_;
    if (result == TextLineResult::kLongLine) {
      overLong_ = true;
      return false;
    }
    if (line_ == 1 && record_.starts_with(kByteOrderMark)) {
      record_.replace(0, kByteOrderMark.size(), kByteOrderMark.size(), kBlank);
    }
    separators_ = isUtf8Name(record_) ? &kFlatUtf8Separators : &kFlatSeparators;
    return true;
  }

  RowOutcome match() {
    if (record_.find_first_not_of(kBlank) == std::string::npos) return RowOutcome::Blank;
    if (layout_.firstRow > 0 && line_ < layout_.firstRow) return RowOutcome::Skipped;
    if (layout_.lastRow > 0 && line_ > layout_.lastRow) return RowOutcome::PastLastRow;
    std::fill(values_.begin(), values_.end(), kMissingValue);
    text_ = {};
    short_ = false;
    int word = 0;
    std::size_t at = 0;
    const std::size_t length = record_.size();
    while (word < needed_) {
      while (at < length && separates(record_[at])) ++at;
      if (at >= length) {
        if (!layout_.shortRows) return drop(word + 1, FlatDropReason::TooFewWords);
        short_ = true;
        return RowOutcome::Row;
      }
      const std::size_t start = at;
      while (at < length && !separates(record_[at])) ++at;
      ++word;
      if (!takeWord(word, std::string_view(record_).substr(start, at - start))) {
        return drop(word, FlatDropReason::NotANumber);
      }
    }
    return RowOutcome::Row;
  }

  int line() const { return line_; }
  bool readError() const { return readError_; }
  bool overLong() const { return overLong_; }
  std::span<const float> values() const { return values_; }
  std::string_view text() const { return text_; }
  bool shortRow() const { return short_; }
  std::string_view record() const { return record_; }
  const FlatDroppedLine& dropped() const { return dropped_; }

 private:
  // The first quantity of this column takes the word.
  bool takeWord(int word, std::string_view text) {
    if (word == layout_.textColumn) {
      text_ = text;
      return true;
    }
    const auto found = std::find(layout_.columns.begin(), layout_.columns.end(), word);
    if (found == layout_.columns.end()) return true;
    float& value = values_[static_cast<std::size_t>(found - layout_.columns.begin())];
    if (layout_.starIsNoValue && text.find('*') != std::string_view::npos) {
      value = kMissingValue;
      return true;
    }
    return readFlatNumber(unquoted(text), value);
  }

  RowOutcome drop(int word, FlatDropReason reason) {
    dropped_ = {line_, word, reason};
    return RowOutcome::Dropped;
  }

  bool separates(char c) const { return (*separators_)[static_cast<unsigned char>(c)]; }

  const FlatLayout& layout_;
  const FlatSeparators* separators_ = &kFlatSeparators;  // the rule of the line read
  std::string record_;  // the line as read, whole
  std::vector<float> values_;
  std::string_view text_;  // into record_
  FlatDroppedLine dropped_;
  int needed_ = 0;
  int line_ = 0;
  bool short_ = false;
  bool readError_ = false;
  bool overLong_ = false;
};

// Runs one pass: row gets each row, dropped each line dropped after the first row; shortLineWords
// the most words of a line dropped for too few (FlatCount::shortLineWords).
template <class RowSink, class DropSink>
FlatPassEnd runFlatPass(std::istream& stream, const FlatLayout& layout, RowSink row, DropSink dropped, int& lines,
                        int& shortLineWords) {
  TextLineReader reader(stream);
  FlatLine line(layout);
  bool anyRow = false;
  while (line.read(reader)) {
    const RowOutcome outcome = line.match();
    if (outcome == RowOutcome::PastLastRow) break;
    if (outcome == RowOutcome::Dropped && line.dropped().reason == FlatDropReason::TooFewWords) {
      shortLineWords = std::max(shortLineWords, line.dropped().word - 1);
    }
    if (outcome == RowOutcome::Dropped && anyRow) dropped(line.dropped());
    if (outcome != RowOutcome::Row) continue;
    anyRow = anyRow || !line.shortRow();
    if (!row(line)) {
      lines = line.line();
      return FlatPassEnd::Stopped;
    }
  }
  lines = line.line();
  if (line.overLong()) return FlatPassEnd::LineTooLong;
  return line.readError() ? FlatPassEnd::ReadError : FlatPassEnd::Complete;
}

std::string droppedLineText(const FlatDroppedLine& d) {
  std::string text = "line " + std::to_string(d.line);
  if (d.reason == FlatDropReason::NotANumber) {
    text += ", word " + std::to_string(d.word) + ": not a number";
  } else {
    text += ": too few words (word " + std::to_string(d.word) + " missing)";
  }
  return text;
}

}  // namespace

bool readFlatNumber(std::string_view word, float& value) {
  float read = 0.0f;
  if (word.find_first_not_of(kBlank) == std::string_view::npos) return false;
  if (!readReal(word, read) || !std::isfinite(read)) return false;
  value = read;
  return true;
}

FlatCount countFlatRows(std::istream& stream, const FlatLayout& layout) {
  return scanFlatRows(stream, layout, [](const FlatScanRow&) { return true; });
}

FlatPassEnd storeFlatRows(std::istream& stream, const FlatLayout& layout, int maxRows, FlatRowRoutine row) {
  int k = 0;
  int lines = 0;
  int shortLineWords = 0;
  return runFlatPass(
      stream, layout,
      [&](const FlatLine& line) {
        if (k >= maxRows) return true;
        ++k;
        return row(k, line.line(), line.values());
      },
      [](const FlatDroppedLine&) {}, lines, shortLineWords);
}

FlatCount scanFlatRows(std::istream& stream, const FlatLayout& layout, FlatScanRoutine row) {
  FlatCount count;
  count.end = runFlatPass(
      stream, layout,
      [&](const FlatLine& line) {
        ++count.rows;
        return row(FlatScanRow{line.line(), line.values(), line.text(), line.shortRow(), line.record()});
      },
      [&](const FlatDroppedLine& d) {
        ++count.droppedCount;
        if (count.dropped.size() < kFlatDroppedLinesKept) count.dropped.push_back(d);
      },
      count.lines, count.shortLineWords);
  return count;
}

std::string describeDroppedLines(const FlatCount& count) {
  std::string text;
  for (const FlatDroppedLine& d : count.dropped) text += droppedLineText(d) + "\r\n";
  const int others = count.droppedCount - static_cast<int>(count.dropped.size());
  if (others > 0) text += "and " + std::to_string(others) + " more lines\r\n";
  return text;
}

}  // namespace orva
