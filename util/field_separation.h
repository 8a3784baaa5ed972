#pragma once
// How the data rows of a text file separate their fields, so that no number is read as pieces of a
// word the file writes whole. A spreadsheet's tab- or blank-separated text may hold numbers with a
// comma inside them (1,5 in a German locale, 1,042.394 or 2,345,678.5 in an English one), which a
// reader that also takes commas for separators would cut in two; a comma-separated file holds no
// such number unquoted, but one written so spreads over two of its fields.
//
// Each line shows its own separation by its characters (lineSeparation): blanks or tabs where a tab
// stands between two words, or blanks between two numbers (but one whose thousands they group),
// with no comma beside them (1.5<TAB>2,
// 1,5 2); commas where a word between blanks and tabs holds a comma that no number has beside a
// number of its own (1.5,2.0; Layer 1,60.5,1.5; 117 ,0.5). Commas at a line's end separate nothing.
// A line may show neither: its commas stand only inside numbers (3,100; Layer 4,200) or words (a,b).
// A file's separation is that of its first data row that shows one or is read by one
// (FileSeparation): titles and headings, which give no row, decide nothing.

#include <cstdint>
#include <string>
#include <string_view>

#include "util/text_fields.h"

namespace orva {

// One field of a line, counted from 1 at blanks and tabs (a field in quotes is one), as the line
// holds it; field 0: none.
struct LineField {
  int field = 0;
  std::string_view text;
  constexpr bool found() const { return field > 0; }
};

// What a line shows of its separation.
struct LineSeparation {
  bool anyComma = false;  // a comma outside quotes, before the commas at the line's end
  int fields = 0;         // its fields between blanks and tabs
  LineField blanks;       // the field after the first blank or tab that separates two fields
  bool afterTab = false;  // that separation holds a tab
  LineField commas;       // the first field whose commas separate fields
  LineField commaNumber;  // the first field (not in quotes) that is a number with a comma inside it
  CommaNumber kind = CommaNumber::kNone;  // its form
};

// The line's separation shown. A line without a comma outside quotes costs a walk over its fields.
LineSeparation lineSeparation(std::string_view line);

// Whether blanks or tabs outside quotes stand between two words of the line with no comma beside
// them, as they must where it shows blanks (1.5, 2.0 and "Line 4, S01",1.5 have none): a scan of
// the line, for the lines of a comma-separated file.
bool hasGapWithoutComma(std::string_view line);

enum class Separation : std::uint8_t { kUndecided, kBlanks, kCommas };

// The separation a line shows: blanks or tabs before commas (a line of both is held to its blanks,
// so that none of its numbers is cut), kUndecided where it shows neither.
constexpr Separation shownSeparation(const LineSeparation& shown) {
  if (shown.blanks.found()) return Separation::kBlanks;
  return shown.commas.found() ? Separation::kCommas : Separation::kUndecided;
}

// The separation of a file's data rows: the first row that shows one or is read by one decides it,
// and every later one is held to it.
class FileSeparation {
 public:
  Separation separation() const { return separation_; }
  int decidedAt() const { return decidedAt_; }  // the line that decided it; 0 while undecided

  // What a line with commas is read by: the separation it shows; else the file's; else commas where
  // its fields between blanks and tabs end before the fields needed (Layer 4,200 with four fields
  // needed), blanks where they do not (3,100 with one field needed).
  Separation readBy(const LineSeparation& shown, int fieldsNeeded) const;

  // Whether data row read by `by` and showing `shown` separates its fields as the rows before it;
  // false with why when not (a sentence without its end, naming the field: "field 1 is
  // 8,0.5,950.2,2, fields separated by commas, in a file whose data rows from line 2 on separate
  // their fields by tabs or blanks").
  bool fits(Separation by, const LineSeparation& shown, std::string& why) const;

  // Takes data row `line` that fits: the first that shows a separation, or is read by commas its
  // fields need, decides the file's.
  void take(int line, Separation by, const LineSeparation& shown);

 private:
  Separation separation_ = Separation::kUndecided;
  int decidedAt_ = 0;
};

// The refusal of a line read by blanks or tabs whose field holds a number with a comma inside it:
// "field 3 is 1,042.394, a number written with a thousands separator, in a line whose fields are
// separated by tabs or blanks".
std::string commaNumberRefusal(const LineSeparation& shown);

// A heading of a comma-separated file: its fields between commas (outside quotes), two or more,
// none holding a word that is a number (ab2,mn,rho,err; ,a,b as pandas writes an index; not the
// title Survey 2023,line 5); 0 when the line is none.
int commaHeadingFields(std::string_view line);

// A data row of a comma-separated file with more fields than its heading names: the first field
// past them when the row's fields could be as many with numbers that hold a comma (fields side by
// side that make one number with a comma inside it, as 1 and 043.87 make 1,043.87), else none. Fields are counted from 1 between commas, commas at the
// line's end aside; its text is the field as the line holds it.
LineField fieldPastTheHeading(std::string_view line, int headingFields);

// The fields of a line between commas outside quotes, commas at its end aside.
int commaFieldCount(std::string_view line);

// Its refusal: "field 5 is 41.755, past the 4 fields that the heading in line 1 names: a number in
// the line may hold a comma (a thousands separator or a decimal comma)".
std::string fieldPastTheHeadingRefusal(const LineField& past, int headingFields, int headingLine);

// A number whose thousands a blank separates, read as two words: first is [sign] one to three
// digits, second three digits and what a number may hold after them (1 108.4, -2 345 as -2 and 345).
bool isBlankGroupedNumber(std::string_view first, std::string_view second);

// In a line read by commas, a number with commas between its thousands with a word after it in its
// last field (3,0.5,1,042.5 ohm-m; 20,735.935 -5.443.200): the field where the number starts, its
// text the number and the word after it; none when the line holds no such number. A comma-separated
// heading cannot name the fields of such a line: the word joins the number's last group.
LineField groupedNumberBeforeAWord(std::string_view line);

// Its refusal: "field 3 is 1,042.5 ohm-m, a number written with a thousands separator and a word
// after it, in a line whose fields are separated by commas".
std::string groupedNumberBeforeAWordRefusal(const LineField& number);

// The line up to the end of its field number `fields` between tabs (a quoted part whole): the
// fields past the ones a reader uses, in a line whose fields tabs separate, decide nothing.
std::string_view tabFieldsUpTo(std::string_view line, int fields);

}  // namespace orva
