#pragma once
// The row engine of the flat column-file imports: a text file of one reading per line, words split
// by blanks, tabs or commas, read in two passes (count, then store) so that every array is sized
// once. It knows nothing of soundings: each member names its quantities' columns in matching order
// and stores the values of each row itself.
//
// Row rules, for both passes:
// - Every line counts in the line number n from 1, blank lines included; a blank line is skipped,
//   so is a line before the first row in force; the first non-blank line past the last row in
//   force ends the pass.
// - A leading UTF-8 byte-order mark is removed. Blanks, tabs, line ends and commas separate words.
//   The other characters below 32, 127, 169..223 and 253..255 (only those below 32 and 127 in a
//   line of UTF-8) are stray bytes (util/text_words.h): blanks beside a separator, but part of the
//   word between two of its characters, so that they never move a column; a value word holding one
//   is no number, and its line is dropped naming the byte's column.
// - A field in double quotes is one word whatever it holds, blanks and commas included ("Line 4,
//   S01"; "" is a quote within it), so the columns are those the spreadsheet or script that wrote
//   the file counts. A word is read without the quotes around it ("1.5" is 1.5), a text word with
//   each doubled quote inside as one ("Stn ""A""" is Stn "A").
// - No number is read as pieces of a word the file writes whole (util/field_separation.h). The
//   data rows separate their fields one way, decided by the first row that shows it (a tab between
//   two words or blanks between two numbers: blanks or tabs; a word holding a comma that no number
//   has beside a number: commas; a line of both is held to its blanks) or whose fields between
//   blanks and tabs end before the columns in use (Layer 4,200 read with four columns: commas).
//   Titles and headings, which give no row, decide nothing; commas at a line's end separate
//   nothing. A line ends the pass (FlatPassEnd::SeparationRefused), its number in the count's lines
//   and the field and what it is in its refusal, when
//   - it is read by blanks or tabs and a field of it, read or not, not in quotes, is a number with
//     a comma inside it (1,5 or 143,876: a German or French spreadsheet's text; 1,042.394,
//     2,345,678.5 or 10,000: an English one's "#,##0.000"), where the line is a row or would be one
//     with that field taken whole: the comma would cut the number in two and move every column
//     after it;
//   - it is a row that separates its fields otherwise than the rows before it;
//   - it is a comma-separated row with more fields than the heading of comma-separated names
//     before the first row (ab2,mn,rho,err) names, where numbers with commas inside them would
//     make its fields as many (10.0,2.5,1,043.87,41.755);
//   - it is read by commas and holds a number with commas between its thousands and a word after
//     it in its field (3,0.5,1,042.5 ohm-m; 20,735.935 -5.443.200).
// - Word k is read as a number (the number rule below) only when k is the column of a quantity;
//   a column given to two quantities feeds only the first. A row is complete as soon as k reaches
//   every column in use; the rest of the line is passed over.
// - A line whose used word is no number, or whose words end before the row is complete, is
//   dropped. Every line of data dropped is listed (line, word, reason) for the caller to put to the
//   user, before the first row read as after it: a line is one where it starts as a number does,
//   or the word that dropped it does, or it holds a number and was dropped for its form (a comma or
//   a stray byte inside a number, an empty field, a number grouped by a blank). Titles and headings
//   (AB/2 RHO, ab2,mn,rho,err, Survey 2023, line 5) are passed over silently. A file that gives
//   no row names the first line that could not be read and why (FlatCount::firstUnread): fields
//   separated by semicolons (a part of the line between semicolons is a number, whatever the words
//   before the first one hold), a decimal comma, a stray byte, a word that is no number or too few.
// - Two commas with nothing but blanks between them, or one before the first word, in or before
//   the columns in use drop their line (an empty field): its words are not read into the columns
//   after it.
// - No number is read as two words because a blank groups its thousands. In a line whose fields
//   tabs separate, two numbers with only blanks between them in or before the columns in use drop
//   the line (1 108.4: a number whose thousands a blank separates; else two numbers in one field).
//   In a file of blank-separated rows, a row with more words than the first row that holds such a
//   number is dropped; a first row that holds one, where a later row has fewer words, ends the
//   pass (FlatPassEnd::SeparationRefused).
// - In a line whose fields tabs separate, the fields past the columns in use decide nothing: only
//   the fields up to the last one read are looked at for the separation and for numbers with commas.
// - Lines are read whole, however long (numpy's %.18e puts a twelfth column past character 300),
//   up to kLongestWholeLine (util/text_line_reader.h): a longer line ends the pass
//   (FlatPassEnd::LineTooLong), its number in the count's lines, without the memory of its length.
// - A quantity whose column is 0 or less is absent: every row gives it kMissingValue.
// - Where the layout allows it (the MT files), a word holding "*" anywhere is the no-value
//   kMissingValue instead of a number.
//
// Number rule: the whole word, whatever its length, read as a real in Fortran form ([sign] digits
// with an optional point, an optional exponent E, e, D or d with an optional sign, or a bare sign
// and digits): 12, 12., 1.2e1, 1.2D+01, +120E-1 and 1.2+1 all read 12, and numpy's
// 1.257694000000000045e+02 reads 125.7694. Anything else (a second point, a letter, a slash, NaN,
// Inf, a value beyond single precision) is no number.

#include "base/function_ref.h"
#include "util/text_fields.h"

#include <cstddef>
#include <istream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

inline constexpr std::size_t kFlatDroppedLinesKept = 10;  // dropped lines named to the user

// The columns of a member's quantities in matching order (0 or less: absent) and the row range
// (a value above 0 is in force, as the settings keep it).
struct FlatLayout {
  std::vector<int> columns;
  int firstRow = 0;
  int lastRow = 0;
  bool starIsNoValue = false;          // a word holding "*" is kMissingValue
  int textColumn = 0;      // 0: none
  bool shortRows = false;  // a line cut short is a row (scanFlatRows only)
};

enum class FlatDropReason {
  NotANumber,    // the word of a used column is no number
  TooFewWords,   // the words end before the row is complete
  Semicolons,    // either, in a line whose fields are separated by semicolons (a spreadsheet's CSV)
  DecimalComma,  // the word is a number with a comma inside it ("1,5" or "1,042.5" in quotes)
  StrayByte,     // the word holds a stray byte between its characters
  EmptyField,    // two commas with nothing between them, or one before the first word, before the word
  BlankGrouped,  // the word and the one after it are a number whose thousands a blank separates (1 108.4)
  NumbersInOneField,  // the word and the one after it are two numbers in one field between tabs
  PointGrouped,  // the word is a number with points between its thousands (1.234.567)
  ByteInNumber,  // the word holds digits and a byte from 128 up that is text (a no-break space 0xA0)
};

// A line dropped.
struct FlatDroppedLine {
  int line = 0;
  int word = 0;  // the word that was no number, or the first missing one
  FlatDropReason reason = FlatDropReason::NotANumber;
  int column = 0;  // StrayByte, ByteInNumber: the byte's column (from 1) and the byte
  char byte = 0;
  CommaNumber commaNumber = CommaNumber::kDecimalComma;  // DecimalComma: the number's form
};

enum class FlatPassEnd {
  Complete,   // the end of the file, or the first line past the last row
  ReadError,  // a line could not be read: the lines before it were taken
  LineTooLong,  // a line longer than kLongestWholeLine: the lines before it were taken
  Stopped,    // the row routine refused a row
  SeparationRefused,  // a line would have a number read in pieces, or separates its fields otherwise
};

struct FlatCount {
  int rows = 0;
  int droppedCount = 0;                  // lines of data dropped (isLineOfData), before the first row or after it
  std::vector<FlatDroppedLine> dropped;  // the first kFlatDroppedLinesKept of them
  FlatPassEnd end = FlatPassEnd::Complete;
  int lines = 0;  // lines read
  // FlatPassEnd::SeparationRefused: why the last line read was refused (util/field_separation.h:
  // "field 3 is 1,042.394, a number written with a thousands separator, in a line whose fields are
  // separated by tabs or blanks").
  std::string refusal;
  // The most words of a line dropped because its words ended before a column in use (0: none was):
  // with no row read, the columns above it lie past the end of the file's lines.
  int shortLineWords = 0;
  // With no row read: the first line dropped that holds a number (a line of data that could not be
  // read, not a heading), else the first line dropped; line 0 when none was.
  FlatDroppedLine firstUnread;
};

// Pass 1: the rows the file gives, and the lines dropped after the first of them. The stream is
// read from its present position.
FlatCount countFlatRows(std::istream& stream, const FlatLayout& layout);

// Pass 2: each row in file order, k from 1, with the values of the layout's quantities (absent
// ones kMissingValue) and its line number. The routine returns false to stop the pass
// (FlatPassEnd::Stopped); rows beyond maxRows are not given.
using FlatRowRoutine = FunctionRef<bool(int k, int line, std::span<const float> values)>;
FlatPassEnd storeFlatRows(std::istream& stream, const FlatLayout& layout, int maxRows, FlatRowRoutine row);

// One pass for the readers that keep every row themselves: each row in file order; the routine
// returns false to end the pass there (FlatPassEnd::Stopped, as the end of the file for what it
// read). The count holds the rows given and the lines dropped before the pass ended.
struct FlatScanRow {
  int line = 0;
  std::span<const float> values;
  std::string_view text;  // the word of the text column; empty without one
  bool shortRow = false;  // the words ended before the row was complete
  std::string_view record;  // the line as read, for messages
};
using FlatScanRoutine = FunctionRef<bool(const FlatScanRow& row)>;
FlatCount scanFlatRows(std::istream& stream, const FlatLayout& layout, FlatScanRoutine row);

// One dropped line as the user is told of it: "line 12, word 3: not a number", "line 30: too few
// words (word 4 missing)", "line 2: the fields are separated by semicolons, not by blanks, tabs or
// commas", "line 5, word 2: a number written with a decimal comma, not a point", "line 7, column
// 18: control character 0x01 inside word 3".
std::string describeDroppedLine(const FlatDroppedLine& d);

// The listing of dropped lines for the question put to the user: one line each, then the count of
// the others.
std::string describeDroppedLines(const FlatCount& count);

// The number rule on one word; false when it is no number.
bool readFlatNumber(std::string_view word, float& value);

}  // namespace orva
