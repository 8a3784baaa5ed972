/*
 * Takes the values out of USF keyword lines and tells the user of words that cannot be read. The
 * number and corner parsers share one path: UsfValueWords finds the colon, blanks the separators
 * in the caller's line and hands out words, which readUsfReal or readInteger converts. UsfReadText
 * goes its own way, because quotes and commas matter in a text. The line is changed in place, so a
 * caller that needs the original must copy it before the call. Status is set to true first and
 * cleared last, so every early return reports failure.
 */
#include "formats/usf/usf_values.h"

#include "base/fixed_format.h"
#include "base/no_value.h"
#include "data/names_in_files.h"
#include "toolkit/core/message_box.h"
#include "util/text_edit.h"
#include "util/text_search.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace orva {
namespace {

constexpr int kUsfLineNumberWidth = 6;    // "Error at line " + I6

// What a parser blanks in the line before it takes its words.
enum class UsfValueBlanking { kCommas, kCommasAndControls, kCommasControlsAndQuotes };

// The words of a keyword's value, one after the other, from just after the line's first colon.
class UsfValueWords {
 public:
  // False (and nothing changed) when the line has no colon.
  bool start(UsfLine& line, UsfValueBlanking blanking) {
    // The colon is looked up before any blanking. The replacements go character for character, so
    // its position still holds afterwards.
    const std::size_t colon = line.view().find(':');
    if (colon == std::string_view::npos) return false;
    const int length = textLength(line.view());  // the record is blank beyond it
    if (blanking != UsfValueBlanking::kCommas) BlankControlChars(line, length);
    if (blanking == UsfValueBlanking::kCommasControlsAndQuotes) ReplaceChar(line, length, '"', kBlank);
    ReplaceChar(line, length, ',', kBlank);
    // Backspaces are replaced in every mode, since kCommas leaves the other control characters
    // alone.
    ReplaceChar(line, length, '\b', kBlank);
    line_ = &line;
    // The colon index is 0-based and the cursor 1-based: in /POINTS: 12 the colon has index 7,
    // column 8, and the words start from column 9.
    cursor_ = static_cast<int>(colon) + 2;  // the 1-based column after the colon
    return true;
  }

  // Call only after start has returned true; until then line_ is null. The cursor moves on with
  // each word, so the order of the calls is the order of the values on the line.
  std::string_view next() { return nextWholeWord(line_->view(), kUsfLineWidth, cursor_); }

 private:
  UsfLine* line_ = nullptr;
  int cursor_ = 1;
};

void reportUsfWord(int lineCounter, std::string_view message, std::string_view word) {
  UsfLineError(lineCounter, std::string(message) + std::string(word));
}

constexpr std::string_view kUsfIntegerError = "Error reading integer value: ";
constexpr std::string_view kUsfRealError = "Error reading floating point value: ";

// The next words as reals into the targets, each stored as soon as it is read; false after the
// first that is no number (its message shown).
bool readUsfRealWords(UsfValueWords& words, std::span<float* const> targets, int lineCounter) {
  for (float* target : targets) {
    const std::string_view word = words.next();
    if (!readUsfReal(word, *target)) {
      reportUsfWord(lineCounter, kUsfRealError, word);
      return false;
    }
  }
  return true;
}

// The reals of a multi-value parser.
void readUsfReals(UsfLine& line, std::span<float* const> targets, bool& status, int lineCounter) {
  status = true;
  UsfValueWords words;
  // A line without a colon leaves here with status still true and no message.
  if (!words.start(line, UsfValueBlanking::kCommas)) return;
  status = !readUsfRealWords(words, targets, lineCounter);
}

}  // namespace

namespace {

void showUsfLineBox(std::string_view lead, int lineCounter, std::string_view message, std::string_view title) {
  const std::string text =
      std::string(lead) + formatInteger(lineCounter, kUsfLineNumberWidth) + "\r\n" + std::string(message);
  WMessageBox(kButtonsOk, kIconInformation, 1, text, title);
}

}  // namespace

bool readUsfReal(std::string_view word, float& value) {
  // Room after the word for the points EnsureDecimalPoint may put in: one per "E", or one after it.
  std::string text(word);
  // With this room 45 becomes three characters, enough for 45. with its point, and 1E5 becomes
  // five, enough for 1.E5.
  text.append(static_cast<std::size_t>(std::count_if(text.begin(), text.end(),
                                                     [](char c) { return c == 'E' || c == 'e'; })) + 1,
              kBlank);
  EnsureDecimalPoint(text);
  return readReal(text, value);
}

void UsfLineError(int lineCounter, std::string_view message) {
  showUsfLineBox("Error at line ", lineCounter, message, kUsfErrorTitle);
}

void UsfLineNotice(int lineCounter, std::string_view message) {
  showUsfLineBox("Note at line ", lineCounter, message, kUsfNoticeTitle);
}

void UsfReadInt(UsfLine& line, int& value, bool& status, int lineCounter) {
  status = true;
  UsfValueWords words;
  // Quotes are blanked too, so an integer written as "12" reads as 12.
  if (!words.start(line, UsfValueBlanking::kCommasControlsAndQuotes)) return;
  const std::string_view word = words.next();
  if (!readInteger(word, value)) {
    reportUsfWord(lineCounter, kUsfIntegerError, word);
    return;
  }
  status = false;
}

void UsfReadReal(UsfLine& line, float& value, bool& status, int lineCounter, char dummy) {
  status = true;
  UsfValueWords words;
  if (!words.start(line, UsfValueBlanking::kCommas)) return;
  const std::string_view word = words.next();
  if (!readUsfReal(word, value)) {
    // Reached only when the word is no number, so a readable number is kept even if it contains
    // the dummy character. With * as the dummy, the word * gives kMissingValue and the word abc an
    // error.
    if (dummy == kBlank || word.find(dummy) == std::string_view::npos) {
      reportUsfWord(lineCounter, kUsfRealError, word);
      return;
    }
    value = kMissingValue;
  }
  status = false;
}

void UsfRead2Reals(UsfLine& line, float& first, float& second, bool& status, int lineCounter) {
  const std::array<float*, 2> targets{&first, &second};
  readUsfReals(line, targets, status, lineCounter);
}

void UsfRead3Reals(UsfLine& line, float& first, float& second, float& third, bool& status, int lineCounter) {
  const std::array<float*, 3> targets{&first, &second, &third};
  readUsfReals(line, targets, status, lineCounter);
}

void UsfRead6Reals(UsfLine& line, std::span<float, 6> values, bool& status, int lineCounter) {
  std::array<float*, 6> targets{};
  // Pointers to the elements let six values take the same path as two or three separate variables.
  for (std::size_t k = 0; k < targets.size(); ++k) targets[k] = &values[k];
  readUsfReals(line, targets, status, lineCounter);
}

void UsfReadLocation(UsfLine& line, std::span<float> eastings, std::span<float> northings, int count, bool& status,
                     int lineCounter) {
  status = true;
  UsfValueWords words;
  if (!words.start(line, UsfValueBlanking::kCommasAndControls)) return;
  const std::string_view indexWord = words.next();
  int index = 0;
  if (!readInteger(indexWord, index)) {
    reportUsfWord(lineCounter, kUsfIntegerError, indexWord);
    return;
  }
  // A negative count is raised to 0 before the cast, which would otherwise make it a huge unsigned
  // number. With count 4, ten eastings and three northings the usable range is 1 to 3.
  const auto usable = static_cast<int>(std::min({static_cast<std::size_t>(std::max(count, 0)), eastings.size(),
                                                 northings.size()}));
  // A missing index word reads as 0 and so ends here, before either array is touched.
  if (index < 1 || index > usable) {
    reportUsfWord(lineCounter, "Integer value out of range: ", indexWord);
    return;
  }
  const auto at = static_cast<std::size_t>(index - 1);
  // The easting is stored before the northing is read, so after a bad northing the corner holds
  // the new easting and the old northing, with status true.
  for (const auto& [array, message] : {std::pair{eastings, "Error reading easting value: "},
                                       std::pair{northings, "Error reading northing value: "}}) {
    const std::string_view word = words.next();
    if (!readUsfReal(word, array[at])) {
      reportUsfWord(lineCounter, message, word);
      return;
    }
  }
  status = false;
}

void UsfReadText(UsfLine& line, std::span<char> text, bool& status) {
  status = true;
  const std::string_view view = line.view();
  const std::size_t colon = view.find(':');
  if (colon == std::string_view::npos || colon + 2 >= view.size()) return;
  // The view taken above looks into the line itself, so the searches below see the replaced
  // quotes. Commas are left alone because they may belong to the text.
  ReplaceChar(line, kUsfLineWidth, '\'', '"');
  // Cut to the field; a UTF-8 name keeps whole characters.
  const auto keep = [&](std::string_view value) { assignText(text, nameCutToWidth(value, text.size())); };
  const auto firstWordFrom = [&](std::size_t at) {  // 0-based position to start from
    int cursor = static_cast<int>(at) + 1;
    keep(nextWholeWord(view, kUsfLineWidth, cursor));
  };
  const std::size_t open = view.find('"', colon + 1);
  if (open == std::string_view::npos || open == colon + 1) {
    firstWordFrom(colon + 1);
  } else {
    const std::size_t close = view.find('"', open + 1);
    if (close != std::string_view::npos && close > open + 1) {
      // In /NAME: "A 1" the quotes have indexes 7 and 11, so three characters from index 8 are
      // kept, the inner blank among them.
      keep(view.substr(open + 1, close - open - 1));
    } else {
      // Without a closing quote the word is taken from just after the opening one, so that quote
      // does not become part of the text.
      firstWordFrom(open + 1);
    }
  }
  status = false;
}

void UsfNextWord(std::string_view line, int& position, std::span<char> word) {
  GetWord(line, static_cast<int>(line.size()), position, word, static_cast<int>(word.size()));
}

void UsfReplaceChar(UsfLine& line, char find, char put) {
  // Past the text length the line holds only blanks, so for other characters the search can stop
  // there. Replacing blanks must cover all 256 columns, and the padding after the text is replaced
  // as well.
  ReplaceChar(line, find == kBlank ? kUsfLineWidth : textLength(line.view()), find, put);  // blanks end the text
}

int UsfFirstNonBlankItem(FunctionRef<std::string(int)> item, int count) {
  for (int i = 1; i <= count; ++i) {
    // Items are fetched one at a time and none after the first hit, so item may be costly but must
    // accept every number from 1 to count.
    const std::string text = item(i);
    if (FirstNonBlank(text, static_cast<int>(text.size())) > 0) return i;
  }
  return 0;
}

}  // namespace orva
