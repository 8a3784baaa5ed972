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
    if (separation_.separation() == Separation::kBlanks && !holdsHighByteOrComma(record_)) [[likely]] {
      marks_ = LineMarks{};
      watchRuns_ = false;
      roles_ = &kFlatRoles;
      return true;
    }
    marks_ = lineMarks(record_);
    // The separators before each word of a line of commas with blanks or tabs are looked at (empty
    // fields, gaps, numbers grouped by a blank); the others' are when a run among them asks for it.
    watchRuns_ = marks_.commas > 0 && marks_.blankOrTab;
    roles_ = marks_.beyondAscii && isUtf8Name(record_) ? &kFlatUtf8Roles : &kFlatRoles;
    return true;
  }

  // The line matched against the layout; where the first row of blank-separated words held a
  // number grouped by a blank, every later row is held to its words, however it separates them.
  RowOutcome match() {
    const RowOutcome outcome = matchLine();
    if (outcome != RowOutcome::Row || firstRowGrouped_ == 0 || line_ == firstRowLine_) [[likely]] return outcome;
    return short_ ? outcome : comparedWithTheFirstRow();
  }

  RowOutcome matchLine() {
    if (record_.find_first_not_of(kBlank) == std::string::npos) return RowOutcome::Blank;
    if (layout_.firstRow > 0 && line_ < layout_.firstRow) return RowOutcome::Skipped;
    if (layout_.lastRow > 0 && line_ > layout_.lastRow) return RowOutcome::PastLastRow;
    RowOutcome outcome = RowOutcome::Row;
    if (watchRuns_) {
      outcome = readWordsWatched();
    } else if (marks_.commas > 0) {
      outcome = readWords<Runs::kCommas>();
      if (lookAgain_) [[unlikely]] outcome = readWordsWatched();
    } else {
      outcome = readWords<Runs::kBlanks>();
    }
    // Most lines are told at a compare or two: a line without a comma shows nothing of commas, and
    // nothing of blanks without a blank or a tab or in a file of blank- or tab-separated rows; a
    // line without a blank or a tab, or without one that no comma stands beside, in a file of
    // comma-separated rows is one of them.
    if (marks_.commas == 0) {
      // Blanks after a word: a line of tabs is read again watched, a row of blank-separated words
      // held to the first such row.
      if (lookAgain_) [[unlikely]] {
        if (record_.find('\t') != std::string::npos) {
          outcome = readWordsWatched();
        } else if (outcome == RowOutcome::Row && !short_ && separation_.separation() != Separation::kCommas) {
          const RowOutcome held = heldToTheFirstRowsWords();
          if (held != RowOutcome::Row) return held;
        }
      }
      if (separation_.separation() == Separation::kBlanks || outcome != RowOutcome::Row || !marks_.blankOrTab) {
        return outcome;
      }
    } else if (separation_.separation() == Separation::kCommas && (!marks_.blankOrTab || !hasGapPastTheWordsRead())) {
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

  // Whether the line dropped is a line of data, to be told wherever it stands, not a title or a
  // heading: it starts as a number does, or the word that dropped it does, or it holds a number and
  // was dropped for the form of one (a comma, points or a stray byte inside it, an empty field, a
  // blank between its thousands, fields separated by semicolons).
  bool isLineOfData() const {
    std::size_t end = 0;
    const std::size_t first = nextWord(end);
    if (first != std::string::npos && startsAsANumber(std::string_view(record_).substr(first, end - first))) return true;
    if (startsAsANumber(droppedWord_)) return true;
    switch (dropped_.reason) {
      case FlatDropReason::DecimalComma:
      case FlatDropReason::PointGrouped:
      case FlatDropReason::StrayByte:
      case FlatDropReason::ByteInNumber:
      case FlatDropReason::EmptyField:
      case FlatDropReason::BlankGrouped:
      case FlatDropReason::NumbersInOneField:
      case FlatDropReason::Semicolons:
        return holdsANumber();
      case FlatDropReason::NotANumber:
      case FlatDropReason::TooFewWords:
        break;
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
  const std::string& refusal() const { return refusal_; }

 private:
  RowByte role(char c) const { return (*roles_)[static_cast<unsigned char>(c)]; }

  // Whether a word starts as a number does (a quote aside): [sign] a digit, or a point and a digit.
  static bool startsAsANumber(std::string_view word) {
    if (word.starts_with('"')) word.remove_prefix(1);
    if (word.starts_with('+') || word.starts_with('-')) word.remove_prefix(1);
    if (word.starts_with('.')) word.remove_prefix(1);
    return !word.empty() && isAsciiDigit(word.front());
  }

  // How readWords looks at the separators before each word: kBlanks notes a run after the first
  // word that starts with a blank (lookAgain_: a line of tabs is read again watched, a row of
  // blank-separated words held to the first); kCommas, in a line of commas without blanks or tabs,
  // notes a run other than one comma (lookAgain_: read again watched); kWatched looks at every run
  // that is not plain (isPlainRun): two commas with nothing between them drop the line, and so do
  // blanks alone between two numbers of a line whose fields tabs separate.
  enum class Runs { kBlanks, kCommas, kWatched };

  // The words of the line up to the last column in use, each quantity's taken: Row, or Dropped
  // (dropped() tells why).
  template <Runs kRuns>
  RowOutcome readWords() {
    std::fill(values_.begin(), values_.end(), kMissingValue);
    text_ = {};
    short_ = false;
    int word = 0;
    std::size_t at = 0;
    bool blankRun = false;            // kBlanks: a run after the first word starts with a blank
    std::size_t separatorBytes = 0;   // kCommas: the bytes of the runs before the words read
    const auto noteRuns = [&] {
      if constexpr (kRuns == Runs::kBlanks) lookAgain_ = blankRun;
      if constexpr (kRuns == Runs::kCommas) lookAgain_ = separatorBytes != static_cast<std::size_t>(std::max(word - 1, 0));
    };
    if constexpr (kRuns == Runs::kWatched) {
      gapWithoutComma_ = false;
      lastWordStart_ = 0;
    }
    while (word < needed_) {
      const std::size_t runStart = at;
      const std::size_t start = nextWord(at);
      if (start == std::string::npos) {
        if constexpr (kRuns == Runs::kCommas) separatorBytes += at - runStart;
        noteRuns();
        if (!layout_.shortRows) return drop(wordsEnded(word + 1));
        short_ = true;
        return RowOutcome::Row;
      }
      ++word;
      if constexpr (kRuns == Runs::kWatched) {
        if (start != runStart && !isPlainRun(word, runStart, start)) [[unlikely]] {
          if (!takeRun(word, runStart, start, at)) return RowOutcome::Dropped;
        }
        lastWordStart_ = start;
      } else if constexpr (kRuns == Runs::kBlanks) {
        blankRun = blankRun || (word > 1 && record_[runStart] == ' ');
      } else {
        separatorBytes += start - runStart;
      }
      if (!takeWordAt(word, start, at)) {
        noteRuns();
        return RowOutcome::Dropped;
      }
    }
    readEnd_ = at;
    if constexpr (kRuns == Runs::kWatched) {
      if (at < record_.size() && record_[at] == ' ') [[unlikely]] {
        // (Blanks before a comma or a tab separate fields: no number is grouped across them.)
        std::size_t next = at + 1;
        while (next < record_.size() && record_[next] == ' ') ++next;
        if (next < record_.size() && record_[next] != ',' && record_[next] != '\t' &&
            !takeRunAfterTheLastWord(word, at)) {
          return RowOutcome::Dropped;
        }
      }
    } else {
      blankRun = blankRun || (at < record_.size() && record_[at] == ' ');
      noteRuns();
    }
    return RowOutcome::Row;
  }

  // The words read with every separator looked at (Runs::kWatched).
  [[gnu::noinline]] RowOutcome readWordsWatched() {
    lineHasTab_ = record_.find('\t') != std::string::npos;
    return readWords<Runs::kWatched>();
  }

  // Whether the separators from `from` to `to` before word `word` need no further look: one comma,
  // or a comma and a blank or tab, between two words of a line holding commas; in a line of tabs
  // without a comma, those before the first word, or a run that starts with a tab.
  [[gnu::always_inline]] bool isPlainRun(int word, std::size_t from, std::size_t to) const {
    const char* const text = record_.data();
    if (marks_.commas > 0) {
      if (word == 1) return false;
      if (to - from == 1) return text[from] == ',';
      return to - from == 2 && (text[from] == ',') != (text[from + 1] == ',');
    }
    return word == 1 || text[from] == '\t';
  }

  // The separators from `from` to `to` before word `word`, which ends at `end`: false, the line
  // dropped, where they hold two commas (or one before the first word), or where only blanks stand
  // between two numbers of a line whose fields tabs separate. A run of blanks or tabs without a
  // comma between two words is a gap (hasGapPastTheWordsRead).
  [[gnu::noinline]] bool takeRun(int word, std::size_t from, std::size_t to, std::size_t end) {
    int commas = 0;
    bool tab = false;
    bool blank = false;
    for (std::size_t at = from; at < to; ++at) {
      commas += record_[at] == ',' ? 1 : 0;
      tab = tab || record_[at] == '\t';
      blank = blank || record_[at] == ' ';
    }
    if (commas >= 2 || (commas == 1 && word == 1)) {
      drop({line_, word, FlatDropReason::EmptyField});
      return false;
    }
    if (word == 1 || commas > 0 || (!blank && !tab)) return true;
    gapWithoutComma_ = true;
    if (tab) return true;
    if (lineHasTab_ && droppedForNumbersInOneField(word - 1, lastWordStart_, from, to, end)) return false;
    return !droppedForBlankGroupedBetweenCommas(word - 1, from, to, end);
  }

  // Words `word` (from lastWordStart_ to `firstEnd`) and the next (from `secondStart` to
  // `secondEnd`), blanks alone between them, in a line whose fields commas separate (3,0.5,1 108.4;
  // 6 612.9, 18 755.6, 3.19): where the two are a number whose thousands a blank separates, the line
  // is dropped and true returned. (Commas only at the end of a line separate none of its fields:
  // 10 1 120.5 40.1, is a row of blank-separated words.)
  bool droppedForBlankGroupedBetweenCommas(int word, std::size_t firstEnd, std::size_t secondStart,
                                           std::size_t secondEnd) {
    const std::size_t lastCharacter = record_.find_last_not_of(" \t\r\n,");
    if (lastCharacter == std::string::npos || record_.find(',') > lastCharacter) return false;
    const std::string_view first(record_.data() + lastWordStart_, firstEnd - lastWordStart_);
    const std::string_view second(record_.data() + secondStart, secondEnd - secondStart);
    if (!isBlankGroupedNumber(first, second)) return false;
    drop({line_, word, FlatDropReason::BlankGrouped});
    return true;
  }

  // After the last word read, at `at` a blank: the word after it, where only blanks come between,
  // must not be a number with the last one read (in a line of tabs, or of commas).
  [[gnu::noinline]] bool takeRunAfterTheLastWord(int word, std::size_t at) {
    std::size_t end = at;
    const std::size_t next = nextWord(end);
    if (next == std::string::npos) return true;
    const std::string_view run(record_.data() + at, next - at);
    if (run.find_first_of(",\t") != std::string_view::npos) return true;
    if (lineHasTab_ && droppedForNumbersInOneField(word, lastWordStart_, at, next, end)) return false;
    return !droppedForBlankGroupedBetweenCommas(word, at, next, end);
  }

  // Words `word` (from `firstStart` to `firstEnd`) and the next (from `secondStart` to
  // `secondEnd`), with only blanks between them in a line whose fields tabs separate: where the
  // field between tabs that holds them is one number whose thousands blanks separate (1 108.4), or
  // is these two numbers alone, the line is dropped and true returned. A field of more words (a
  // line that separates some of its fields by blanks) is read by its blanks.
  bool droppedForNumbersInOneField(int word, std::size_t firstStart, std::size_t firstEnd, std::size_t secondStart,
                                   std::size_t secondEnd) {
    if (!tabSeparatesWords()) return false;
    const std::string_view line(record_);
    const std::size_t tabBefore = line.rfind('\t', firstStart);
    const std::size_t fieldStart = tabBefore == std::string_view::npos ? 0 : tabBefore + 1;
    const std::size_t fieldEnd = std::min(line.find('\t', secondEnd), line.size());
    std::vector<std::string_view> words;
    for (std::size_t at = fieldStart; at < fieldEnd;) {
      while (at < fieldEnd && separatesFields(line[at])) ++at;
      std::size_t end = at;
      while (end < fieldEnd && !separatesFields(line[end])) ++end;
      if (end > at) words.push_back(line.substr(at, end - at));
      at = end;
    }
    const std::string_view first = line.substr(firstStart, firstEnd - firstStart);
    const std::string_view second = line.substr(secondStart, secondEnd - secondStart);
    FlatDropReason reason = FlatDropReason::BlankGrouped;
    if (!isBlankGroupedField(words)) {
      float value = 0.0f;
      if (words.size() != 2 || !readFlatNumber(first, value) || !readFlatNumber(second, value)) return false;
      reason = FlatDropReason::NumbersInOneField;
    }
    drop({line_, word, reason});
    return true;
  }

  // Whether the words of a field are one number whose thousands blanks separate.
  static bool isBlankGroupedField(const std::vector<std::string_view>& words) {
    if (words.size() < 2 || !isBlankGroupedNumber(words[0], words[1])) return false;
    std::string joined(words[0]);
    for (std::size_t k = 1; k < words.size(); ++k) joined.append(",").append(words[k]);
    const CommaNumber kind = commaNumberKind(joined);
    return kind == CommaNumber::kThousandsSeparator || kind == CommaNumber::kEither;
  }

  // Whether a tab stands between two words of the line (not only at its ends).
  bool tabSeparatesWords() const {
    const std::size_t first = record_.find_first_not_of(" \t\r\n");
    const std::size_t last = record_.find_last_not_of(" \t\r\n");
    if (first == std::string::npos) return false;
    const std::size_t tab = record_.find('\t', first);
    return tab != std::string::npos && tab < last;
  }

  // In a line holding commas and blanks or tabs: whether blanks or tabs with no comma beside them
  // stand between two of its words: seen between the words read, else looked for past them.
  bool hasGapPastTheWordsRead() const {
    return gapWithoutComma_ || hasGapWithoutComma(std::string_view(record_).substr(lastWordStart_));
  }

  // A row of a line of blank-separated words against the first such row of the file: a row with
  // more words than the first that holds a number whose thousands a blank separates is dropped (it
  // would be read with its columns moved); where the first held one, a row with fewer words than
  // it refuses the file. A row whose words end at the last column in use, as the first row's did,
  // is passed at a compare.
  RowOutcome heldToTheFirstRowsWords() {
    if (firstRowWords_ == needed_) {
      std::size_t end = readEnd_;
      if (nextWord(end) == std::string::npos) return RowOutcome::Row;
    }
    return comparedWithTheFirstRow();
  }

  [[gnu::noinline]] RowOutcome comparedWithTheFirstRow() {
    int words = 0;
    int grouped = 0;  // the first word of the first number grouped by a blank
    std::string_view groupedText;
    std::string_view previous;
    std::size_t at = 0;
    for (std::size_t start = nextWord(at); start != std::string::npos; start = nextWord(at)) {
      const std::string_view word(record_.data() + start, at - start);
      ++words;
      // (Only blanks between the two: a tab or a comma separates two fields.)
      const std::size_t previousEnd = previous.empty() ? 0 : static_cast<std::size_t>(previous.end() - record_.data());
      const bool blanksBetween = words > 1 && std::string_view(record_).substr(previousEnd, start - previousEnd)
                                                      .find_first_not_of(' ') == std::string_view::npos;
      if (grouped == 0 && blanksBetween && isBlankGroupedNumber(previous, word)) {
        grouped = words - 1;
        groupedText = std::string_view(previous.data(), static_cast<std::size_t>(word.data() + word.size() - previous.data()));
      }
      previous = word;
    }
    if (firstRowWords_ == 0) {
      firstRowWords_ = words;
      firstRowGrouped_ = grouped;
      firstRowGroupedText_ = groupedText;
      firstRowLine_ = line_;
      return RowOutcome::Row;
    }
    if (words > firstRowWords_ && grouped > 0) return drop({line_, grouped, FlatDropReason::BlankGrouped});
    if (words < firstRowWords_ && firstRowGrouped_ > 0) {
      return refuse("field " + std::to_string(firstRowGrouped_) + " of line " + std::to_string(firstRowLine_) +
                    " is " + firstRowGroupedText_ + ", a number written with a blank between its thousands, in a row "
                    "with more words than the rows after it");
    }
    return RowOutcome::Row;
  }

  // The line held to the separation of the file's data rows (util/field_separation.h): read by
  // blanks or tabs, a field that is a number with a comma inside it refuses the line wherever it
  // stands, read or not, where the line is a row (or would be one with that field taken whole); a
  // row that separates its fields otherwise than the rows before it is refused; a comma-separated
  // one is held to its heading.
  //
  // Of a line whose fields tabs separate, only the fields up to the last column in use are looked
  // at; a line read by commas that holds a number with commas between its thousands and a word
  // after it in its field is refused.
  [[gnu::cold]] RowOutcome heldToTheSeparation(RowOutcome outcome) {
    // (The line's separation is that of all its fields: a tab past the columns in use still shows
    // it; its numbers with commas are looked for in the fields up to the last column in use.)
    LineSeparation shown = lineSeparation(record_);
    std::string_view seen = record_;
    if (shown.commaNumber.found() && tabSeparatesWords()) {
      seen = tabFieldsUpTo(record_, needed_);
      const LineSeparation inUse = lineSeparation(seen);
      shown.commaNumber = inUse.commaNumber;
      shown.kind = inUse.kind;
    }
    const Separation by = separation_.readBy(shown, needed_);
    if (by == Separation::kBlanks && shown.commaNumber.found() &&
        (outcome == RowOutcome::Row || isRowWithFieldsWhole(seen))) {
      return refuse(commaNumberRefusal(shown));
    }
    if (by == Separation::kCommas) {
      const LineField grouped = groupedNumberBeforeAWord(seen);
      if (grouped.found()) return refuse(groupedNumberBeforeAWordRefusal(grouped));
    }
    if (outcome != RowOutcome::Row) return outcome;
    std::string why;
    if (!separation_.fits(by, shown, why)) return refuse(std::move(why));
    separation_.take(line_, by, shown);
    if (by == Separation::kCommas) return heldToTheHeading(outcome);
    // A row of blank-separated words with commas at its end only is held to the first such row.
    if (shownSeparation(shown) == Separation::kBlanks && !short_) return heldToTheFirstRowsWords();
    return outcome;
  }

  // A comma-separated row with more fields than the heading before the first row names, where a
  // number with a comma inside it would explain them, is refused (fieldPastTheHeading).
  RowOutcome heldToTheHeading(RowOutcome outcome) {
    if (headingFields_ == 0 || marks_.commas < headingFields_) return outcome;
    const LineField past = fieldPastTheHeading(record_, headingFields_);
    if (past.found()) return refuse(fieldPastTheHeadingRefusal(past, headingFields_, headingLine_));
    // A row with more fields than the line before the first row names, none of them a number with
    // a comma inside it: that line (a title, Lake Tahoe, Nevada) names no fields of the rows.
    if (commaFieldCount(record_) > headingFields_) headingFields_ = 0;
    return outcome;
  }

  // Whether the line, its fields cut at blanks and tabs only, gives a row when a number with a
  // comma inside it counts as a number.
  bool isRowWithFieldsWhole(std::string_view line) const {
    int field = 0;
    for (std::size_t at = 0; field < needed_;) {
      while (at < line.size() && separatesFields(line[at])) ++at;
      if (at == line.size()) return false;
      std::size_t end = at;
      for (; end < line.size() && !separatesFields(line[end]); ++end) {
        if (line[end] != '"') continue;
        const std::size_t close = closingQuote(line, end);
        if (close != std::string::npos) end = close;
      }
      ++field;
      const std::string_view text = unquoted(line.substr(at, end - at));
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
    droppedWord_ = text;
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
    if (isPointGroupedNumber(unquoted(text))) return {line_, word, FlatDropReason::PointGrouped};
    // A byte from 128 up beside a digit: a Latin-1 or UTF-8 no-break space between thousands, named
    // by its column.
    const auto high = std::find_if(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    if (high != text.end() && std::any_of(text.begin(), text.end(), isAsciiDigit)) {
      const auto column = static_cast<int>(start + static_cast<std::size_t>(high - text.begin())) + 1;
      return {line_, word, FlatDropReason::ByteInNumber, column, *high};
    }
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
    droppedWord_ = {};
    return RowOutcome::Dropped;
  }

  const FlatLayout& layout_;
  const RowBytes* roles_ = &kFlatRoles;  // the rule of the line read
  std::string record_;  // the line as read, whole
  std::vector<float> values_;
  std::string_view text_;  // into record_ or textBuffer_
  std::string textBuffer_;  // the text word with its doubled quotes read as one
  FlatDroppedLine dropped_;
  std::string_view droppedWord_;  // the word that dropped the line, where one did
  LineMarks marks_;  // of the line read
  bool watchRuns_ = false;  // its separators are looked at (readWordsWatched)
  bool lookAgain_ = false;  // readWords (Runs::kBlanks or kCommas): its separators need a look
  bool lineHasTab_ = false;  // readWordsWatched: the line holds a tab
  std::size_t readEnd_ = 0;        // past the last word read
  std::size_t lastWordStart_ = 0;  // of a line with a comma or a tab: where the last word read starts
  bool gapWithoutComma_ = false;   // such a line: blanks or tabs alone between two of the words read
  int firstRowWords_ = 0;          // the first row of blank-separated words: its words, 0 before it
  int firstRowGrouped_ = 0;        // its word that starts a number grouped by a blank; 0: none
  std::string firstRowGroupedText_;
  int firstRowLine_ = 0;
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
    holdsData_ = line.isLineOfData();
    if (holdsData_ || first_.line == 0) first_ = line.dropped();
  }
  const FlatDroppedLine& line() const { return first_; }

 private:
  FlatDroppedLine first_;
  bool holdsData_ = false;  // first_ is a line of data
};

// What one pass tells besides its rows: the lines read, the most words of a line dropped for too
// few (FlatCount::shortLineWords), the line named when no row is read, and why a line was refused.
struct FlatPassTally {
  int lines = 0;
  int shortLineWords = 0;
  FirstUnreadLine unread;
  std::string refusal;
};

// Runs one pass: row gets each row, dropped each line of data dropped, the tally the rest.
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
      // A line of data is told wherever it stands; titles and headings before the first row are
      // passed over.
      if (anyRow || line.isLineOfData()) dropped(why);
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
    case FlatDropReason::ByteInNumber:
      return line + ", column " + std::to_string(d.column) + ": " + strayByteName(d.byte) + " inside word " +
             std::to_string(d.word);
    case FlatDropReason::EmptyField:
      return line + word + ": an empty field before it (commas with nothing between them)";
    case FlatDropReason::BlankGrouped:
      return line + word + ": a number written with a blank between its thousands";
    case FlatDropReason::NumbersInOneField:
      return line + word + ": two numbers with a blank between them in one field between tabs";
    case FlatDropReason::PointGrouped:
      return line + word + ": a number written with points between its thousands";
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
