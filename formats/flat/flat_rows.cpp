#include "formats/flat/flat_rows.h"

#include "base/ascii_chars.h"
#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/names_in_files.h"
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
// of a row is. The comma, a separator like the blank, has a role of its own, after the stray
// byte's: one compare of the byte after a word tells a word ended by a blank, a tab or the line's
// end, as most words are, from one that a comma or a stray byte ends.
enum class RowByte : std::uint8_t { kText, kSeparator, kStray, kComma };
using RowBytes = std::array<RowByte, 256>;

constexpr RowBytes rowBytes(bool highBytesAreLetters) {
  const ByteRoles roles = wordByteRoles(highBytesAreLetters);
  RowBytes bytes{};
  for (std::size_t code = 0; code < bytes.size(); ++code) {
    if (code == ',') {
      bytes[code] = RowByte::kComma;
    } else if (roles[code] == ByteRole::kStray) {
      bytes[code] = RowByte::kStray;
    } else {
      bytes[code] = roles[code] == ByteRole::kText ? RowByte::kText : RowByte::kSeparator;
    }
  }
  return bytes;
}

constexpr RowBytes kFlatRoles = rowBytes(false);
constexpr RowBytes kFlatUtf8Roles = rowBytes(true);

// Whether a part of a line between semicolons (blanks and quotes around it aside) is a number.
bool isSemicolonPartANumber(std::string_view part) {
  const std::size_t first = part.find_first_not_of(" \t");
  if (first == std::string_view::npos) return false;
  part = unquoted(part.substr(first, part.find_last_not_of(" \t") + 1 - first));
  float value = 0.0f;
  return readFlatNumber(part, value) || commaNumberKind(part) != CommaNumber::kNone;
}

// Refused: a field of the line is a number with a comma inside it (a decimal comma or commas
// between its thousands) while blanks or tabs separate the fields, and the file is not yet known
// to be comma-separated.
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
    roles_ = isUtf8Name(record_) ? &kFlatUtf8Roles : &kFlatRoles;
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
    // Commas separate words: a number with a comma inside it (1,5; 1,042.394) among the words read
    // would be cut in two, and the words after it moved. It is looked for only where a word that
    // starts a field ends at a comma and the words after it make that field a number: one word
    // after the comma ended by a blank, a tab or the line's end (1,5), or three digits after it
    // that group thousands (5,734,100.25). A word ended by a blank, a tab or the line's end, as most are, costs nothing more
    // than the test for a stray byte after it. The words after one ended by a comma that each
    // follow a comma alone (2.0 and 3 after 1.5 in 1.5,2.0,3) start no field: takeCommaJoinedWords
    // takes them, and the second of them ending at a comma too rules out the field of the first
    // unless it is three digits after a word of one to three. In a file found to be comma-separated
    // (takeCommasAsSeparators) nothing is looked for.
    while (word < needed_) {
      bool strayOrCommaAtEnd = false;
      const std::size_t start = wordRun(at, strayOrCommaAtEnd);
      if (start == std::string::npos) {
        if (!layout_.shortRows) return drop(wordsEnded(word + 1));
        short_ = true;
        return RowOutcome::Row;
      }
      ++word;
      if (strayOrCommaAtEnd) [[unlikely]] {
        if (role(record_[at]) == RowByte::kStray) at = wordEndPastStrayBytes(at);
        // (The line's characters end in a NUL: the character at its end is no comma.)
        if (record_[at] == ',') {
          const std::size_t fieldStart = startsAField(start) ? start : std::string::npos;
          // (Its field refuses the line even where the word, no number, would drop it.)
          if (!takeWordAt(word, start, at)) {
            const bool refused = fieldStart != std::string::npos && cutsACommaNumber(at, false);
            return refused ? RowOutcome::Refused : RowOutcome::Dropped;
          }
          const RowOutcome joined = takeCommaJoinedWords(word, at, fieldStart);
          if (joined != RowOutcome::Row) return joined;
          continue;
        }
      }
      if (!takeWordAt(word, start, at)) return RowOutcome::Dropped;
    }
    return RowOutcome::Row;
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

  int line() const { return line_; }
  bool readError() const { return readError_; }
  bool overLong() const { return overLong_; }
  std::span<const float> values() const { return values_; }
  std::string_view text() const { return text_; }
  bool shortRow() const { return short_; }
  std::string_view record() const { return record_; }
  const FlatDroppedLine& dropped() const { return dropped_; }
  const CommaNumberField& commaNumber() const { return commaNumber_; }
  // The file's commas separate its fields: no line is refused for a number with a comma inside it.
  void takeCommasAsSeparators() { commasSeparate_ = true; }

 private:
  RowByte role(char c) const { return (*roles_)[static_cast<unsigned char>(c)]; }

  // The next word at or after the cursor: its start, with the cursor moved to its end; npos when
  // the line has no word left. A word in double quotes runs to the closing quote whatever it holds (blanks, commas;
  // "" is a quote inside it) and on to the next separator; stray bytes between two characters of a
  // word are part of it (no number reads with them, and they move no column).
  std::size_t nextWord(std::size_t& cursor) const {
    bool strayOrCommaAtEnd = false;
    const std::size_t start = wordRun(cursor, strayOrCommaAtEnd);
    if (strayOrCommaAtEnd && role(record_[cursor]) == RowByte::kStray) cursor = wordEndPastStrayBytes(cursor);
    return start;
  }

  // nextWord up to the first byte after the word's characters, a stray byte there left to the
  // caller, told as that byte is (strayOrCommaAtEnd: a stray byte or a comma). Always inlined into
  // the row loop: a call costs as much as the scan of a short word.
  [[gnu::always_inline]] std::size_t wordRun(std::size_t& cursor, bool& strayOrCommaAtEnd) const {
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
    while (at < length && role(text[at]) == RowByte::kText) ++at;
    strayOrCommaAtEnd = at < length && role(text[at]) >= RowByte::kStray;
    cursor = at;
    return start;
  }

  // Takes the words after the comma at the cursor that each follow a comma alone (2.0 and 3 after
  // 1.5 in 1.5,2.0,3) as the row loop would, up to the words needed, with the cursor moved to the
  // end of the last one; a word that a quote starts or a stray byte ends is left to the row loop.
  // None of them starts a field: a comma stands before it. fieldStart: where the word before the
  // comma starts when it starts a field (npos when not); that field is looked at
  // (cutsADecimalComma) unless the word after the comma ends at a comma too, before any word past
  // that one is taken, or it groups thousands with it (mayGroupThousands). Row; Dropped when a word
  // is no number (dropped() tells why); Refused.
  RowOutcome takeCommaJoinedWords(int& word, std::size_t& cursor, std::size_t fieldStart) {
    const std::size_t length = record_.size();
    const std::size_t comma = cursor;
    const int wordBefore = word;
    std::size_t at = cursor;
    // (The line's characters end in a NUL, a stray byte, which follows a comma at its end.)
    while (word < needed_ && record_[at] == ',' && role(record_[at + 1]) == RowByte::kText && record_[at + 1] != '"') {
      const std::size_t start = at + 1;
      std::size_t end = start + 1;
      while (end < length && role(record_[end]) == RowByte::kText) ++end;
      if (end < length && role(record_[end]) == RowByte::kStray) break;
      at = end;
      if (!takeWordAt(++word, start, end)) {
        const bool secondOfField = fieldStart != std::string::npos && word == wordBefore + 1;
        return secondOfField && cutsACommaNumber(comma, false) ? RowOutcome::Refused : RowOutcome::Dropped;
      }
    }
    cursor = at;
    const bool joinedOn = word > wordBefore + 1 || (word == wordBefore + 1 && record_[at] == ',');
    if (fieldStart != std::string::npos && (!joinedOn || mayGroupThousands(fieldStart, comma)) &&
        cutsACommaNumber(comma, joinedOn)) {
      return RowOutcome::Refused;
    }
    return RowOutcome::Row;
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

  // Whether the word from start begins a field: the line or a blank or a tab before it.
  bool startsAField(std::size_t start) const { return start == 0 || separatesFields(record_[start - 1]); }

  // Whether the word that ends at the comma, which starts a field, and the words after the comma
  // (the one after it alone, ended by a blank, a tab or the line's end, unless fieldOnward) make
  // that field while blanks or tabs separate it from another, which a number with a comma inside
  // it among the words read is, as commaNumber() then tells; never in a comma-separated file.
  bool cutsACommaNumber(std::size_t comma, bool fieldOnward) {
    if (commasSeparate_) return false;
    std::size_t end = comma + 1;
    while (end < record_.size() && role(record_[end]) == RowByte::kText) ++end;
    if (end == comma + 1 || (!fieldOnward && end < record_.size() && !separatesFields(record_[end]))) return false;
    commaNumber_ = commaNumberField(record_, needed_);
    return commaNumber_.found();
  }

  // Whether the word from fieldStart to the comma (one to three digits after a sign) and the three
  // digits after the comma may group the thousands of a number (5,734,100.25), as a
  // comma-separated line of small whole numbers may too (3,100,99).
  bool mayGroupThousands(std::size_t fieldStart, std::size_t comma) const {
    const std::size_t lead = fieldStart + (record_[fieldStart] == '-' || record_[fieldStart] == '+' ? 1 : 0);
    if (comma <= lead || comma - lead > 3 || comma + 4 > record_.size()) return false;
    for (std::size_t k = lead; k < comma; ++k) {
      if (!isAsciiDigit(record_[k])) return false;
    }
    // (The line's characters end in a NUL, no digit.)
    return isAsciiDigit(record_[comma + 1]) && isAsciiDigit(record_[comma + 2]) && isAsciiDigit(record_[comma + 3]) &&
           !isAsciiDigit(record_[comma + 4]);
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
  CommaNumberField commaNumber_;  // RowOutcome::Refused: the field
  bool commasSeparate_ = false;   // the file is comma-separated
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
  const std::streampos start = stream.tellg();
  TextLineReader reader(stream);
  FlatLine line(layout);
  bool anyRow = false;
  // Whether the file's commas separate its fields is decided at its first line that would be
  // refused otherwise, from every row of the file: lines without such a number cost nothing more.
  const auto inForce = [&layout](int n, std::string_view) {
    return (layout.firstRow <= 0 || n >= layout.firstRow) && (layout.lastRow <= 0 || n <= layout.lastRow);
  };
  while (line.read(reader)) {
    RowOutcome outcome = line.match();
    if (outcome != RowOutcome::Row) {  // a row, the line most often, is told at one compare
      if (outcome == RowOutcome::PastLastRow) break;
      if (outcome == RowOutcome::Refused) {
        if (!commasSeparateFieldsOfText(stream, start, inForce)) {
          tally.lines = line.line();
          tally.refusal = commaNumberText(line.commaNumber());
          return FlatPassEnd::DecimalComma;
        }
        line.takeCommasAsSeparators();
        outcome = line.match();
      }
      if (outcome != RowOutcome::Row) {
        if (outcome == RowOutcome::Dropped && line.dropped().reason == FlatDropReason::TooFewWords) {
          tally.shortLineWords = std::max(tally.shortLineWords, line.dropped().word - 1);
        }
        if (outcome == RowOutcome::Dropped && anyRow) dropped(line.dropped());
        if (outcome == RowOutcome::Dropped && !anyRow) tally.unread.take(line);
        continue;
      }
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
