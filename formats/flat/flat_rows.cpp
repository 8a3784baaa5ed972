#include "formats/flat/flat_rows.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/names_in_files.h"
#include "util/byte_scan.h"
#include "util/field_separation.h"
#include "util/text_fields.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace orva {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The character rule of the rows (util/text_words.h): blanks, tabs, line ends and commas separate
// words; control characters, 127, 169..223 and 253..255 are stray bytes, blanks beside a separator
// and part of the word between two of its characters; 128..168 and 224..252 are text. A row in
// UTF-8 ("Łódź_2 1002 2002") keeps its letters, whose bytes lie in 169..223: only its control
// characters and 127 are stray. Looked up in a table by the character's code, as every character
// of a row is.
enum class RowByte : std::uint8_t { kText, kSeparator, kStray };
using RowBytes = std::array<RowByte, 256>;

constexpr RowBytes rowBytes(bool highBytesAreLetters) {
  const ByteRoles roles = wordByteRoles(highBytesAreLetters);
  RowBytes bytes{};
  for (std::size_t code = 0; code < bytes.size(); ++code) {
    if (roles[code] == ByteRole::kStray) {
      bytes[code] = RowByte::kStray;
    } else {
      bytes[code] = roles[code] == ByteRole::kText ? RowByte::kText : RowByte::kSeparator;
    }
  }
  return bytes;
}

constexpr RowBytes kFlatRoles = rowBytes(false);
constexpr RowBytes kFlatUtf8Roles = rowBytes(true);
static_assert(kFlatRoles['\0'] == RowByte::kStray && kFlatUtf8Roles['\0'] == RowByte::kStray,
              "a word's run stops at the NUL that ends the line");

// Whether a part of a line between semicolons (blanks and quotes around it aside) is a number.
bool isSemicolonPartANumber(std::string_view part) {
  const std::size_t first = part.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  part = unquoted(part.substr(first, part.find_last_not_of(" \t") + 1 - first));
  float value = 0.0f;
  return readFlatNumber(part, value) || commaNumberKind(part) != CommaNumber::kNone;
}

// Refused: the line would have a number read as pieces of a word the file writes whole (a number
// with a comma inside it between blanks or tabs, a comma-separated row with more fields than its
// heading names), or it separates its fields otherwise than the data rows before it.
enum class RowOutcome { Blank, Skipped, Row, Dropped, PastLastRow, Refused };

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
    // A file of blank- or tab-separated rows needs the marks of a line only where it holds a comma
    // or a byte from 128 up.
    const bool plain = separation_.separation() == Separation::kBlanks && !holdsHighByteOrComma(record_);
    marks_ = plain ? LineMarks{} : lineMarks(record_);
    roles_ = marks_.beyondAscii && isUtf8Name(record_) ? &kFlatUtf8Roles : &kFlatRoles;
    return true;
  }

  RowOutcome match() {
    if (record_.find_first_not_of(kBlank) == std::string::npos) return RowOutcome::Blank;
    if (layout_.firstRow > 0 && line_ < layout_.firstRow) return RowOutcome::Skipped;
    if (layout_.lastRow > 0 && line_ > layout_.lastRow) return RowOutcome::PastLastRow;
    const RowOutcome outcome = readWords();
    // Most lines are told at a compare or two: a line without a comma shows nothing of commas, and
    // nothing of blanks without a blank or a tab or in a file of blank- or tab-separated rows; a
    // line without a blank or a tab, or without one that no comma stands beside, in a file of
    // comma-separated rows is one of them.
    if (marks_.commas == 0) {
      if (separation_.separation() == Separation::kBlanks || outcome != RowOutcome::Row || !marks_.blankOrTab) {
        return outcome;
      }
    } else if (separation_.separation() == Separation::kCommas && (!marks_.blankOrTab || !hasGapWithoutComma(record_))) {
      return outcome == RowOutcome::Row ? heldToTheHeading(outcome) : outcome;
    }
    return heldToTheSeparation(outcome);
  }

  // Whether the line holds a number anywhere: in a word, in a part of one between semicolons, or
  // written with a decimal comma. A line dropped that holds none is a heading, not data.
  bool holdsANumber() const {
    std::size_t at = 0;
    for (std::size_t start = nextWord(at); start != std::string::npos; start = nextWord(at)) {
      std::string_view word = unquoted(std::string_view(record_).substr(start, at - start));
      for (;;) {
        const std::size_t cut = word.find(';');
        const std::string_view part = word.substr(0, cut);
        float value = 0.0f;
        if (readFlatNumber(part, value) || commaNumberKind(part) != CommaNumber::kNone) return true;
        if (cut == std::string_view::npos) break;
        word.remove_prefix(cut + 1);
      }
    }
    return false;
  }

  // The line, not a row and holding no number, stands before the first row: a heading of
  // comma-separated names names the fields of the rows after it (commaHeadingFields), any other
  // line names none.
  void takeAsHeading() {
    headingFields_ = commaHeadingFields(record_);
    headingLine_ = line_;
  }

  int line() const { return line_; }
  bool readError() const { return readError_; }
  bool overLong() const { return overLong_; }
  std::span<const float> values() const { return values_; }
  std::string_view text() const { return text_; }
  bool shortRow() const { return short_; }
  std::string_view record() const { return record_; }
  const FlatDroppedLine& dropped() const { return dropped_; }
  const std::string& refusal() const { return refusal_; }

 private:
  RowByte role(char c) const { return (*roles_)[static_cast<unsigned char>(c)]; }

  // The words of the line up to the last column in use, each quantity's taken: Row, or Dropped
  // (dropped() tells why).
  RowOutcome readWords() {
    std::fill(values_.begin(), values_.end(), kMissingValue);
    text_ = {};
    short_ = false;
    int word = 0;
    std::size_t at = 0;
    while (word < needed_) {
      const std::size_t start = nextWord(at);
      if (start == std::string::npos) {
        if (!layout_.shortRows) return drop(wordsEnded(word + 1));
        short_ = true;
        return RowOutcome::Row;
      }
      ++word;
      if (!takeWordAt(word, start, at)) return RowOutcome::Dropped;
    }
    return RowOutcome::Row;
  }

  // The line held to the separation of the file's data rows (util/field_separation.h): read by
  // blanks or tabs, a field that is a number with a comma inside it refuses the line wherever it
  // stands, read or not, where the line is a row (or would be one with that field taken whole); a
  // row that separates its fields otherwise than the rows before it is refused; a comma-separated
  // one is held to its heading.
  [[gnu::cold]] RowOutcome heldToTheSeparation(RowOutcome outcome) {
    const LineSeparation shown = lineSeparation(record_);
    const Separation by = separation_.readBy(shown, needed_);
    if (by == Separation::kBlanks && shown.commaNumber.found() &&
        (outcome == RowOutcome::Row || isRowWithFieldsWhole())) {
      return refuse(commaNumberRefusal(shown));
    }
    if (outcome != RowOutcome::Row) return outcome;
    std::string why;
    if (!separation_.fits(by, shown, why)) return refuse(std::move(why));
    separation_.take(line_, by, shown);
    return by == Separation::kCommas ? heldToTheHeading(outcome) : outcome;
  }

  // A comma-separated row with more fields than the heading before the first row names, where a
  // number with a comma inside it would explain them, is refused (fieldPastTheHeading).
  RowOutcome heldToTheHeading(RowOutcome outcome) {
    if (headingFields_ == 0 || marks_.commas < headingFields_) return outcome;
    const LineField past = fieldPastTheHeading(record_, headingFields_);
    if (!past.found()) return outcome;
    return refuse(fieldPastTheHeadingRefusal(past, headingFields_, headingLine_));
  }

  // Whether the line, its fields cut at blanks and tabs only, gives a row when a number with a
  // comma inside it counts as a number.
  bool isRowWithFieldsWhole() const {
    int field = 0;
    for (std::size_t at = 0; field < needed_;) {
      while (at < record_.size() && separatesFields(record_[at])) ++at;
      if (at == record_.size()) return false;
      std::size_t end = at;
      for (; end < record_.size() && !separatesFields(record_[end]); ++end) {
        if (record_[end] != '"') continue;
        const std::size_t close = closingQuote(record_, end);
        if (close != std::string::npos) end = close;
      }
      ++field;
      const std::string_view text = unquoted(std::string_view(record_).substr(at, end - at));
      at = end;
      if (field == layout_.textColumn) continue;
      if (std::find(layout_.columns.begin(), layout_.columns.end(), field) == layout_.columns.end()) continue;
      if (layout_.starIsNoValue && text.find('*') != std::string_view::npos) continue;
      float value = 0.0f;
      if (!readFlatNumber(text, value) && commaNumberKind(text) == CommaNumber::kNone) return false;
    }
    return true;
  }

  RowOutcome refuse(std::string why) {
    refusal_ = std::move(why);
    return RowOutcome::Refused;
  }

  // The next word at or after the cursor: its start, with the cursor moved to its end; npos when
  // the line has no word left. A word in double quotes runs to the closing quote whatever it holds
  // (blanks, commas; "" is a quote inside it) and on to the next separator; stray bytes between two
  // characters of a word are part of it (no number reads with them, and they move no column).
  // Always inlined into the row loop: a call costs as much as the scan of a short word.
  [[gnu::always_inline]] std::size_t nextWord(std::size_t& cursor) const {
    const char* const text = record_.data();
    const std::size_t length = record_.size();
    std::size_t at = cursor;  // a local: the cursor could alias the line's characters
    while (at < length && role(text[at]) != RowByte::kText) ++at;
    if (at >= length) {
      cursor = at;
      return std::string::npos;
    }
    const std::size_t start = at;
    if (text[at] == '"') at = pastClosingQuote(at);
    // (The line's characters end in a NUL, a stray byte: the word's run needs no test of its end.)
    while (role(text[at]) == RowByte::kText) ++at;
    if (at < length && role(text[at]) == RowByte::kStray) [[unlikely]] at = wordEndPastStrayBytes(at);
    cursor = at;
    return start;
  }

  // The end of a word whose characters run to the stray byte at: past each run of stray bytes that
  // the word's characters go on after.
  std::size_t wordEndPastStrayBytes(std::size_t at) const {
    const std::size_t length = record_.size();
    for (;;) {
      std::size_t after = at + 1;
      while (after < length && role(record_[after]) == RowByte::kStray) ++after;
      if (after == length || role(record_[after]) != RowByte::kText) return at;
      at = after;
      while (at < length && role(record_[at]) == RowByte::kText) ++at;
      if (at == length || role(record_[at]) != RowByte::kStray) return at;
    }
  }

  // Past the quote that closes the one at open; open itself when the line has none.
  std::size_t pastClosingQuote(std::size_t open) const {
    const std::size_t close = closingQuote(record_, open);
    return close == std::string::npos ? open : close + 1;
  }

  // takeWord of the word from start to end; false, the line dropped, when the word is no number.
  [[gnu::always_inline]] bool takeWordAt(int word, std::size_t start, std::size_t end) {
    const std::string_view text(record_.data() + start, end - start);
    if (takeWord(word, text)) return true;
    dropped_ = notANumber(word, start, text);
    return false;
  }

  // The first quantity of this column takes the word. Always inlined into the row loop.
  [[gnu::always_inline]] bool takeWord(int word, std::string_view text) {
    if (word == layout_.textColumn) {
      text_ = quotedFieldText(text, textBuffer_);
      return true;
    }
    const auto found = std::find(layout_.columns.begin(), layout_.columns.end(), word);
    if (found == layout_.columns.end()) return true;
    float& value = values_[static_cast<std::size_t>(found - layout_.columns.begin())];
    if (layout_.starIsNoValue && text.find('*') != std::string_view::npos) {
      value = kMissingValue;
      return true;
    }
    // (A word starts with a quote only when in quotes: the others are read as they are, without a call.)
    return readFlatNumber(text.front() == '"' ? unquoted(text) : text, value);
  }

  // Why word (from start in the line) is no number.
  [[gnu::cold]] FlatDroppedLine notANumber(int word, std::size_t start, std::string_view text) const {
    const auto stray = std::find_if(text.begin(), text.end(), [this](char c) { return role(c) == RowByte::kStray; });
    if (stray != text.end()) {
      const auto column = static_cast<int>(start + static_cast<std::size_t>(stray - text.begin())) + 1;
      return {line_, word, FlatDropReason::StrayByte, column, *stray};
    }
    if (text.find(';') != std::string_view::npos || separatedBySemicolons()) {
      return {line_, word, FlatDropReason::Semicolons};
    }
    const CommaNumber kind = commaNumberKind(unquoted(text));
    if (kind != CommaNumber::kNone) return {line_, word, FlatDropReason::DecimalComma, 0, 0, kind};
    return {line_, word, FlatDropReason::NotANumber};
  }

  // Whether semicolons separate the fields of the line: a part of it between two of them, or
  // before or after one, is a number. So a first field that holds blanks or commas of its own
  // ("Ridge, Line 7 S01;1.5;1.0") is not taken for the reason.
  bool separatedBySemicolons() const {
    std::string_view rest(record_);
    if (rest.find(';') == std::string_view::npos) return false;
    for (;;) {
      const std::size_t cut = rest.find(';');
      if (isSemicolonPartANumber(rest.substr(0, cut))) return true;
      if (cut == std::string_view::npos) return false;
      rest.remove_prefix(cut + 1);
    }
  }

  // The words ended before word: fields separated by semicolons read as one word.
  FlatDroppedLine wordsEnded(int word) const {
    if (record_.find(';') != std::string::npos) return {line_, word, FlatDropReason::Semicolons};
    return {line_, word, FlatDropReason::TooFewWords};
  }

  RowOutcome drop(const FlatDroppedLine& why) {
    dropped_ = why;
    return RowOutcome::Dropped;
  }

  const FlatLayout& layout_;
  const RowBytes* roles_ = &kFlatRoles;  // the rule of the line read
  std::string record_;  // the line as read, whole
  std::vector<float> values_;
  std::string_view text_;  // into record_ or textBuffer_
  std::string textBuffer_;  // the text word with its doubled quotes read as one
  FlatDroppedLine dropped_;
  LineMarks marks_;  // of the line read
  FileSeparation separation_;  // of the data rows read so far
  int headingFields_ = 0;  // the fields that the comma-separated heading before the first row names
  int headingLine_ = 0;
  std::string refusal_;  // RowOutcome::Refused: why
  int needed_ = 0;
  int line_ = 0;
  bool short_ = false;
  bool readError_ = false;
  bool overLong_ = false;
};

// The line that a file giving no row is refused for (FlatCount::firstUnread).
class FirstUnreadLine {
 public:
  void take(const FlatLine& line) {
    if (holdsData_) return;
    holdsData_ = line.holdsANumber();
    if (holdsData_ || first_.line == 0) first_ = line.dropped();
  }
  const FlatDroppedLine& line() const { return first_; }

 private:
  FlatDroppedLine first_;
  bool holdsData_ = false;  // first_ holds a number
};

// What one pass tells besides its rows: the lines read, the most words of a line dropped for too
// few (FlatCount::shortLineWords), the line named when no row is read, and why a line was refused.
struct FlatPassTally {
  int lines = 0;
  int shortLineWords = 0;
  FirstUnreadLine unread;
  std::string refusal;
};

// Runs one pass: row gets each row, dropped each line dropped after the first row, the tally the
// rest.
template <class RowSink, class DropSink>
FlatPassEnd runFlatPass(std::istream& stream, const FlatLayout& layout, RowSink row, DropSink dropped,
                        FlatPassTally& tally) {
  TextLineReader reader(stream);
  FlatLine line(layout);
  bool anyRow = false;
  while (line.read(reader)) {
    const RowOutcome outcome = line.match();
    if (outcome != RowOutcome::Row) [[unlikely]] {  // a row, the line most often, is told at one compare
      if (outcome == RowOutcome::PastLastRow) break;
      if (outcome == RowOutcome::Refused) {
        tally.lines = line.line();
        tally.refusal = line.refusal();
        return FlatPassEnd::SeparationRefused;
      }
      if (outcome == RowOutcome::Blank) continue;
      // (A line holding a number, a title or a line of data not read, leaves the heading as it was.)
      if (!anyRow && !line.holdsANumber()) line.takeAsHeading();
      if (outcome != RowOutcome::Dropped) continue;
      const FlatDroppedLine& why = line.dropped();
      if (why.reason == FlatDropReason::TooFewWords) tally.shortLineWords = std::max(tally.shortLineWords, why.word - 1);
      // A line of data whose word a stray byte splits is told wherever it stands, never passed over
      // as a heading.
      if (anyRow || (why.reason == FlatDropReason::StrayByte && line.holdsANumber())) dropped(why);
      if (!anyRow) tally.unread.take(line);
      continue;
    }
    anyRow = anyRow || !line.shortRow();
    if (!row(line)) {
      tally.lines = line.line();
      return FlatPassEnd::Stopped;
    }
  }
  tally.lines = line.line();
  if (line.overLong()) return FlatPassEnd::LineTooLong;
  return line.readError() ? FlatPassEnd::ReadError : FlatPassEnd::Complete;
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
  FlatPassTally tally;
  return runFlatPass(
      stream, layout,
      [&](const FlatLine& line) {
        if (k >= maxRows) return true;
        ++k;
        return row(k, line.line(), line.values());
      },
      [](const FlatDroppedLine&) {}, tally);
}

FlatCount scanFlatRows(std::istream& stream, const FlatLayout& layout, FlatScanRoutine row) {
  FlatCount count;
  FlatPassTally tally;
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
      tally);
  count.lines = tally.lines;
  count.shortLineWords = tally.shortLineWords;
  count.refusal = std::move(tally.refusal);
  if (count.rows == 0) count.firstUnread = tally.unread.line();
  return count;
}

std::string describeDroppedLine(const FlatDroppedLine& d) {
  const std::string line = "line " + std::to_string(d.line);
  const std::string word = ", word " + std::to_string(d.word);
  switch (d.reason) {
    case FlatDropReason::NotANumber:
      return line + word + ": not a number";
    case FlatDropReason::TooFewWords:
      return line + ": too few words (word " + std::to_string(d.word) + " missing)";
    case FlatDropReason::Semicolons:
      return line + ": the fields are separated by semicolons, not by blanks, tabs or commas";
    case FlatDropReason::DecimalComma:
      if (d.commaNumber != CommaNumber::kDecimalComma) {
        return line + word + ": a number written with " + std::string(commaNumberWords(d.commaNumber));
      }
      return line + word + ": a number written with a decimal comma, not a point";
    case FlatDropReason::StrayByte:
      return line + ", column " + std::to_string(d.column) + ": " + strayByteName(d.byte) + " inside word " +
             std::to_string(d.word);
  }
  return line;
}

std::string describeDroppedLines(const FlatCount& count) {
  std::string text;
  for (const FlatDroppedLine& d : count.dropped) text += describeDroppedLine(d) + "\r\n";
  const int others = count.droppedCount - static_cast<int>(count.dropped.size());
  if (others > 0) text += "and " + std::to_string(others) + " more lines\r\n";
  return text;
}

}  // namespace orva
