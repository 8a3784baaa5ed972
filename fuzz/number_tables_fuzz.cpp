// Fuzz target of the column engine (formats/flat/flat_rows) and the XYZ reader frame: tables of
// numbers written from the input's bytes the way spreadsheets, scripts and people write them, with
// fields separated by tabs, blanks or commas (with or without a blank after each); numbers plain,
// in quotes, with commas between their thousands (2,345,678.5), with a decimal comma (1234,5; a
// German sheet's 1.234,5); titles with commas and numbers above them, a heading of names,
// comma-separated rows among the others, commas at the ends of lines. The column tables also hold
// numbers grouped with a blank (1 108.4), grouped numbers with a word after them in their field
// (1,042.5 ohm-m), numbers with a byte inside that is no text (0x01, 0x7F, a Latin-1 or UTF-8
// no-break space), empty comma fields, in the first rows as in the later ones, and tab files a
// remark column past the columns read that holds commas and grouped numbers.
//
// Each column table is read by the column engine (column 1 and a choice of others): every line the
// table writes as a row is read with exactly its numbers, or named among the lines dropped, or the
// file is refused (a line refused for its separation; no row, the first line not read a line of
// data). A table of plain numbers (quoted or not, its remarks aside) is read whole without a word.
// Each XYZ table is read as a survey line by the XYZ DC reader: an import that adds stations adds
// them all, each with its numbers (a station whose easting is written as NaN, 5m, ... refuses it).
// Never a crash, an overrun or a hang.
//
// With ORVA_FUZZ_SEEDS set to a folder, the start-up writes the seeds there (a few tables of
// bytes) and ends; tools/fuzz uses them as the corpus.

#include "base/fixed_format.h"
#include "data/data_type.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "formats/flat/flat_rows.h"
#include "formats/xyz/xyz_dc_import.h"
#include "formats/xyz/xyz_import_buffer.h"
#include "formats/xyz/xyz_records.h"
#include "fuzz/fuzz_input.h"
#include "util/text_fields.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace orva;

// The input's bytes taken one at a time; 0 past its end.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int next() { return at_ < size_ ? data_[at_++] : 0; }
  int below(int n) { return next() % n; }
  bool left() const { return at_ < size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

enum class Form {
  kPlain,
  kQuoted,
  kThousands,
  kDecimalComma,
  kPointsAndComma,
  // Column tables only:
  kBlankGrouped,  // 1 108.4
  kWordAfter,     // 1,042.5 ohm-m
  kNoTextByte,    // 14<A0>3: a byte that is no text inside the number
  kEmpty,         // nothing between two commas (a comma-separated row; plain elsewhere)
};
constexpr int kXyzForms = 5;  // the forms of an XYZ table, the first five
constexpr int kColumnForms = 9;
enum class Separator { kTab, kBlanks, kComma, kCommaBlank };

// A number as written: its digits before and after the point, and its text in a form.
struct Number {
  std::string whole;     // 1 to 7 digits
  std::string fraction;  // 0 to 3 digits
  std::string plain() const { return fraction.empty() ? whole : whole + "." + fraction; }
};

Number numberFrom(Bytes& bytes) {
  Number n;
  const int digits = 1 + bytes.below(7);
  n.whole = std::to_string(1 + bytes.below(9));
  for (int k = 1; k < digits; ++k) n.whole += static_cast<char>('0' + bytes.below(10));
  const int fraction = bytes.below(4);
  for (int k = 0; k < fraction; ++k) n.fraction += static_cast<char>('0' + bytes.below(10));
  return n;
}

// The whole digits with a mark between each three from the right.
std::string grouped(const std::string& whole, char mark) {
  std::string text;
  for (std::size_t k = 0; k < whole.size(); ++k) {
    if (k > 0 && (whole.size() - k) % 3 == 0) text += mark;
    text += whole[k];
  }
  return text;
}

// Words a field book or a sheet puts after a number, and bytes that are no text.
constexpr const char* kWordsAfter[] = {"ohm-m", "*", "m", "mV", "(est.)"};
constexpr const char* kNoTextBytes[] = {"\x01", "\x7F", "\xA0", "\xC2\xA0"};

std::string written(const Number& n, Form form, Bytes& bytes) {
  switch (form) {
    case Form::kPlain:
      return n.plain();
    case Form::kQuoted:
      return "\"" + n.plain() + "\"";
    case Form::kThousands:
      return grouped(n.whole, ',') + (n.fraction.empty() ? "" : "." + n.fraction);
    case Form::kDecimalComma:
      return n.whole + (n.fraction.empty() ? "" : "," + n.fraction);
    case Form::kPointsAndComma:  // a German sheet's #.##0,0: always a decimal comma
      return grouped(n.whole, '.') + "," + (n.fraction.empty() ? "0" : n.fraction);
    case Form::kBlankGrouped:
      return grouped(n.whole, ' ') + (n.fraction.empty() ? "" : "." + n.fraction);
    case Form::kWordAfter:  // a grouped number (one without thousands plain)
      if (n.whole.size() <= 3) return n.plain();
      return written(n, Form::kThousands, bytes) + " " + kWordsAfter[bytes.below(std::size(kWordsAfter))];
    case Form::kNoTextByte: {
      std::string text = n.plain();
      if (text.size() < 2) return text;
      const std::size_t at = 1 + static_cast<std::size_t>(bytes.below(static_cast<int>(text.size()) - 1));
      return text.insert(at, kNoTextBytes[bytes.below(std::size(kNoTextBytes))]);
    }
    case Form::kEmpty:
      return "";
  }
  return n.plain();
}

std::string separatorText(Separator s, Bytes& bytes) {
  switch (s) {
    case Separator::kTab:
      return "\t";
    case Separator::kBlanks:
      return std::string(1 + bytes.below(3), ' ');
    case Separator::kComma:
      return ",";
    case Separator::kCommaBlank:
      return ", ";
  }
  return "\t";
}

// First words of an XYZ station row written for a number that is none: the row is refused, never
// taken for a remark that ends the survey line and drops the stations after it.
constexpr const char* kNoNumbers[] = {"nan", "5m", "-", "1e400", "1.2.3", "n/a",
                                      "\xEF\xBC\x91\xEF\xBC\x92" /* fullwidth 12 */, "12\x81"};

// Titles as people write them above a table: each begins with a word, so column 1 never reads it.
constexpr const char* kTitles[] = {"Survey 2023,line 5", "Lake Tahoe, Nevada", "Messung 2023,Profil 5",
                                   "Survey of 1,234 stations", "Profile 7 at 250 m", "rho,thick",
                                   "Survey 2023, line 5"};

// Remarks in a last column that no import reads.
constexpr const char* kRemarks[] = {"Regen, 2,5 mm", "stake 1,000 m N of road", "dry", "1,042.5 ohm-m",
                                    "N of 2,345,678.5", "wet,clay"};

// A field of a line of data: the number and whether the table wrote it (an empty field holds none).
struct Field {
  Number number;
  bool written = true;
};

// What a line of data shows a reader of how it was written, where no reader can tell a number
// from two: a number grouped with a blank in a row of blank-separated words no more than those of
// every other row of plain numbers; a comma-separated row holding unquoted numbers with commas whose
// fields (commas at the line's end aside) are no more than the numbers written, which its heading
// cannot tell.
struct RowShape {
  bool blanks = false;        // its fields are separated by blanks or tabs
  bool plain = true;          // every number written plain, quoted or not
  int words = 0;              // its words between blanks and tabs, a remark aside
  bool blankGrouped = false;  // it holds a number grouped with a blank
  bool unquotedCommas = false;  // comma-separated, with a number holding a comma not in quotes
  int commaFields = 0;        // comma-separated: its fields between commas, those at its end aside
};

// A table: its text and, for each line of data (from 1), its fields.
struct Table {
  std::string text;
  std::map<int, std::vector<Field>> rows;
  std::map<int, RowShape> shapes;
  int columns = 0;
  bool plain = true;  // every number written plain (quoted or not) in the file's separation, remarks aside
};

// The words of a text between blanks and tabs.
int wordsOf(std::string_view text) {
  int words = 0;
  for (std::size_t at = 0; at < text.size();) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (at == text.size()) break;
    ++words;
    while (at < text.size() && text[at] != ' ' && text[at] != '\t') ++at;
  }
  return words;
}

// The fields of a comma-separated text between commas outside quotes, commas and blanks at its end
// aside.
int commaFieldsOf(std::string_view text) {
  while (!text.empty() && (text.back() == ',' || text.back() == ' ')) text.remove_suffix(1);
  int fields = 1;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) ++fields;
  }
  return fields;
}

// Whether no reader can tell how the row at line was meant to be read (RowShape).
bool untellable(const Table& t, int line) {
  const auto found = t.shapes.find(line);
  if (found == t.shapes.end()) return false;
  const RowShape& shape = found->second;
  if (shape.unquotedCommas && shape.commaFields <= t.columns) return true;
  if (!shape.blanks || !shape.blankGrouped) return false;
  for (const auto& other : t.shapes) {
    if (other.second.blanks && other.second.plain && other.second.words < shape.words) return false;
  }
  return true;
}

Table tableFrom(Bytes& bytes, bool xyz) {
  Table t;
  const auto separator = static_cast<Separator>(bytes.below(4));
  const auto byCommas = [](Separator s) { return s == Separator::kComma || s == Separator::kCommaBlank; };
  const bool commas = byCommas(separator);
  // A tab file may hold a remark past its numbers.
  const bool remarks = !xyz && separator == Separator::kTab && bytes.below(3) == 0;
  t.columns = 2 + bytes.below(5);
  int line = 0;
  const auto add = [&](const std::string& text) {
    t.text += text + (bytes.below(4) == 0 ? "\r\n" : "\n");
    ++line;
  };
  if (xyz) {
    std::string ab = "/AB:", mn = "/MN:";
    for (int c = 3; c <= t.columns; ++c) {
      ab += " " + std::to_string(2 * c);
      mn += " 0.5";
    }
    add(ab);
    add(mn);
  }
  const int titles = bytes.below(3);
  for (int k = 0; k < titles; ++k) add(kTitles[bytes.below(std::size(kTitles))]);
  // A heading of names: in a comma-separated table it tells how many fields a row has.
  bool commaHeading = false;
  if (!xyz && bytes.below(2) == 1) {
    std::string names = "a";
    for (int c = 2; c <= t.columns; ++c) names += separatorText(separator, bytes) + static_cast<char>('a' + c - 1);
    if (remarks) names += "\tremark";
    add(names);
    commaHeading = commas;
  }
  if (xyz) add("LINE L1");
  const int rows = 1 + bytes.below(8);
  for (int r = 0; r < rows && bytes.left(); ++r) {
    // Now and then a row separated by commas among rows separated otherwise, or the other way.
    const Separator rowSeparator = bytes.below(8) == 0 ? static_cast<Separator>(bytes.below(4)) : separator;
    const bool rowCommas = byCommas(rowSeparator);
    t.plain = t.plain && rowCommas == commas;
    std::vector<Field> fields;
    RowShape shape;
    shape.blanks = !rowCommas;
    std::string text;
    for (int c = 1; c <= t.columns; ++c) {
      Field& field = fields.emplace_back();
      field.number = numberFrom(bytes);
      auto form = static_cast<Form>(bytes.below(8) < 5 ? 0 : bytes.below(xyz ? kXyzForms : kColumnForms));
      if (xyz && form == Form::kQuoted) form = Form::kPlain;  // XYZ files hold no quotes
      if (form == Form::kEmpty && !rowCommas) form = Form::kPlain;
      // Numbers grouped by a blank in tables of tabs or blanks, rows as the table separates them,
      // without remarks.
      if (form == Form::kBlankGrouped && (rowCommas || rowSeparator != separator || remarks)) form = Form::kPlain;
      field.written = form != Form::kEmpty;
      std::string word = written(field.number, form, bytes);
      // A comma-separated writer quotes a number with a comma, but for one under a heading, which
      // tells how many fields a row has.
      const bool hasComma = word.find(',') != std::string::npos;
      if (rowCommas && hasComma && (!commaHeading || bytes.below(2) == 0)) word = "\"" + word + "\"";
      shape.blankGrouped = shape.blankGrouped || (form == Form::kBlankGrouped && word.find(' ') != std::string::npos);
      shape.unquotedCommas = shape.unquotedCommas || (rowCommas && hasComma && word.front() != '"');
      if (xyz && word.front() == '"') word = field.number.plain();
      if (xyz && c == 1 && bytes.below(16) == 0) word = kNoNumbers[bytes.below(std::size(kNoNumbers))];
      shape.plain = shape.plain && (word == field.number.plain() || word == "\"" + field.number.plain() + "\"");
      text += (c > 1 ? separatorText(rowSeparator, bytes) : "") + word;
    }
    t.plain = t.plain && shape.plain;
    shape.words = wordsOf(text);
    shape.commaFields = rowCommas ? commaFieldsOf(text) : 0;
    // A row of two comma-separated numbers is one number with a decimal comma (4422,32) to a reader
    // of one column.
    t.plain = t.plain && !(rowCommas && commaNumberKind(text) != CommaNumber::kNone);
    if (remarks && bytes.below(2) == 0) {
      // (After blanks between the numbers, the tab makes them one field: not a plain row.)
      t.plain = t.plain && rowSeparator == Separator::kTab;
      text += std::string("\t") + kRemarks[bytes.below(std::size(kRemarks))];
    } else if (bytes.below(6) == 0) {
      text += std::string(1 + bytes.below(2), ',');
    }
    add(text);
    t.rows[line] = fields;
    t.shapes[line] = shape;
  }
  return t;
}

// Whether a refusal names as the heading of a comma-separated table a title with commas right above
// its first row (Lake Tahoe, Nevada; rho,thick), where the row's fields could be fewer numbers with
// commas inside them: no reader can tell such a title from a heading of names.
bool isTitleTakenForAHeading(const Table& t, const std::string& refusal) {
  const std::string marker = "that the heading in line ";
  const std::size_t at = refusal.find(marker);
  if (at == std::string::npos) return false;
  const int line = std::atoi(refusal.c_str() + at + marker.size());
  std::size_t start = 0;
  for (int k = 1; k < line && start != std::string::npos; ++k) {
    start = t.text.find('\n', start);
    if (start != std::string::npos) ++start;
  }
  if (start == std::string::npos) return false;
  std::string text = t.text.substr(start, t.text.find('\n', start) - start);
  if (!text.empty() && text.back() == '\r') text.pop_back();
  return std::find(std::begin(kTitles), std::end(kTitles), text) != std::end(kTitles);
}

// A number read other than as written: the table and what went wrong, then the finding.
[[noreturn]] void numberMisread(const Table& t, const std::string& what) {
  std::fprintf(stderr, "%s in the table:\n%s\n", what.c_str(), t.text.c_str());
  std::abort();
}

void writeSeeds(const std::string& folder) {
  const std::string seeds[] = {std::string(64, '\x01'), std::string(64, '\x37'), std::string(96, '\xA5'),
                               std::string(128, '\x5C')};
  int k = 0;
  for (const std::string& seed : seeds) std::ofstream(folder + "/table" + std::to_string(++k), std::ios::binary) << seed;
}

// Whether a line of data holds a number: a line of empty comma fields holds none, and is no line of
// data to a reader.
bool holdsANumber(const std::vector<Field>& fields) {
  return std::any_of(fields.begin(), fields.end(), [](const Field& f) { return f.written; });
}

// The layout's columns as text, for a finding.
std::string columnsText(const FlatLayout& layout) {
  std::string text = "columns read:";
  for (const int column : layout.columns) text += " " + std::to_string(column);
  return text;
}

// The flat engine reads column 1 and a choice of the others. Each line of data is read with exactly
// its numbers or named among the lines dropped, unless the file is refused: a line refused for its
// separation, or no row, the first line not read a line of data. A plain table is read whole.
void checkColumnEngine(const Table& t, Bytes& bytes) {
  FlatLayout layout;
  layout.columns.push_back(1);
  for (int c = 2; c <= t.columns; ++c) {
    if (bytes.below(2) == 1) layout.columns.push_back(c);
  }
  std::istringstream in(t.text);
  std::string misread;  // the first row read other than written, at misreadLine, where a reader can tell
  int misreadLine = 0;
  std::map<int, bool> read;  // the lines of data given as rows
  const FlatCount count = scanFlatRows(in, layout, [&](const FlatScanRow& row) {
    const auto found = t.rows.find(row.line);
    if (found == t.rows.end()) {
      if (misread.empty()) {
        misread = "Line " + std::to_string(row.line) + ", no line of data, read as a row";
        misreadLine = 0;
      }
      return true;
    }
    read[row.line] = true;
    for (std::size_t q = 0; q < layout.columns.size(); ++q) {
      const Field& field = found->second[static_cast<std::size_t>(layout.columns[q] - 1)];
      float meant = 0.0f;
      readFlatNumber(field.number.plain(), meant);
      if (field.written && row.values[q] == meant) continue;
      if (misread.empty() || (untellable(t, misreadLine) && !untellable(t, row.line))) {
        misreadLine = row.line;
        misread = "Line " + std::to_string(row.line) + " read with " + std::to_string(row.values[q]) + " in column " +
                  std::to_string(layout.columns[q]) + ", written " +
                  (field.written ? field.number.plain() : std::string("as an empty field"));
      }
    }
    return true;
  });
  const std::string layoutText = " (" + columnsText(layout) + ")";
  if (t.plain && !t.rows.empty() && !isTitleTakenForAHeading(t, count.refusal)) {
    if (count.end != FlatPassEnd::Complete) {
      numberMisread(t, "A table of plain numbers refused at line " + std::to_string(count.lines) + ": " +
                           count.refusal + layoutText);
    }
    if (count.rows != static_cast<int>(t.rows.size()) || count.droppedCount > 0) {
      numberMisread(t, "A table of plain numbers read " + std::to_string(count.rows) + " of its " +
                           std::to_string(t.rows.size()) + " rows" + layoutText);
    }
  }
  if (count.end == FlatPassEnd::SeparationRefused) return;  // nothing is imported
  if (!misread.empty() && !untellable(t, misreadLine)) numberMisread(t, misread + layoutText);
  if (count.rows == 0) {
    const auto named = t.rows.find(count.firstUnread.line);
    const bool anyNumber =
        std::any_of(t.rows.begin(), t.rows.end(), [](const auto& r) { return holdsANumber(r.second); });
    if (anyNumber && (named == t.rows.end() || !holdsANumber(named->second))) {
      numberMisread(t, "No row read, and the first line not read named is line " +
                           std::to_string(count.firstUnread.line) + ", no line of data" + layoutText);
    }
    return;
  }
  if (count.droppedCount > static_cast<int>(count.dropped.size())) return;  // not every line named is kept
  for (const auto& row : t.rows) {
    const int line = row.first;
    if (read.contains(line) || !holdsANumber(row.second)) continue;
    const bool named = std::any_of(count.dropped.begin(), count.dropped.end(),
                                   [line](const FlatDroppedLine& d) { return d.line == line; });
    if (!named) numberMisread(t, "Line " + std::to_string(line) + " of data neither read nor named" + layoutText);
  }
}

// The XYZ DC reader, easting in column 1, northing in 2, a resistivity per spacing from 3: an
// import that adds stations adds every row, each with its numbers.
void checkXyzFrame(const Table& t) {
  SettingsCommon& s = settingsCommon();
  s.EastingColumn = 1;
  s.NorthingColumn = 2;
  s.ElevationColumn = 0;
  s.PDistColumn = 0;
  s.DataColumn = 3;
  s.WellResistColumn = 0;
  s.WellDepthColumn = 0;
  s.LSplit = false;
  stateCommon().ColumnIncrement = 0;
  XyzImportTemplate().DataType.assign(kSchlumbergerArray);
  std::istringstream text(t.text);
  SoundingDatabase database;
  if (allocateProfileStorage(database) != 0) return;
  bool cancel = false;
  readXyzDcText(database, text, "TABLE.XYZ", 0, cancel);
  if (cancel || database.NumSoundings == 0) return;
  if (database.NumSoundings != static_cast<int>(t.rows.size())) numberMisread(t, "Stations not as the rows");
  const auto value = [](const Field& f) {
    float v = 0.0f;
    int cursor = 1;
    ParseXYZReal(f.number.plain(), cursor, v);
    return v;
  };
  int k = 0;
  for (const auto& [line, numbers] : t.rows) {
    const SoundingRecord& sounding = database.Soundings(++k);
    const std::string station = "Station " + std::to_string(k) + " (line " + std::to_string(line) + ")";
    if (sounding.Easting != value(numbers[0]) || sounding.Northing != value(numbers[1])) {
      numberMisread(t, station + " at " + std::to_string(sounding.Easting) + " " + std::to_string(sounding.Northing));
    }
    if (sounding.NumPoints != t.columns - 2) numberMisread(t, station + " with " + std::to_string(sounding.NumPoints) + " points");
    for (int j = 1; j <= sounding.NumPoints; ++j) {
      if (sounding.VOLTS(j, 1) != value(numbers[static_cast<std::size_t>(j + 1)])) {
        numberMisread(t, station + ", value " + std::to_string(j) + ": " + std::to_string(sounding.VOLTS(j, 1)));
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzing::startFuzzTarget({}, writeSeeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bytes(data, size);
  const bool xyz = bytes.below(2) == 1;
  const Table table = tableFrom(bytes, xyz);
  if (xyz) {
    checkXyzFrame(table);
  } else {
    checkColumnEngine(table, bytes);
  }
  return 0;
}
