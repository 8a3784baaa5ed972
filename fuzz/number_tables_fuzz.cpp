// Fuzz target of the column engine (formats/flat/flat_rows) and the XYZ reader frame: tables of
// numbers written from the input's bytes the way spreadsheets, scripts and people write them, with
// fields separated by tabs, blanks or commas (with or without a blank after each); numbers plain,
// in quotes, with commas between their thousands (2,345,678.5), with a decimal comma (1234,5; a
// German sheet's 1.234,5); titles with commas and numbers above them, a heading of names,
// comma-separated rows among the others, commas at the ends of lines. Each table is read by the
// column engine (column 1 and a choice of others) and, as an XYZ survey line, by the XYZ DC
// reader. Every number either reads as written or the file is refused: a row given for a line
// must be that line's numbers exactly, and an XYZ import that adds stations adds them all, each
// with its numbers (a station whose easting is written as NaN, 5m, ... refuses it); never a crash,
// an overrun or a hang.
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

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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

enum class Form { kPlain, kQuoted, kThousands, kDecimalComma, kPointsAndComma };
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

std::string written(const Number& n, Form form) {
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
                                   "Survey of 1,234 stations", "Profile 7 at 250 m", "rho,thick"};

// A table: its text and, for each line of data (from 1), its numbers as written.
struct Table {
  std::string text;
  std::map<int, std::vector<Number>> rows;
  int columns = 0;
};

Table tableFrom(Bytes& bytes, bool xyz) {
  Table t;
  const auto separator = static_cast<Separator>(bytes.below(4));
  const bool commas = separator == Separator::kComma || separator == Separator::kCommaBlank;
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
    add(names);
    commaHeading = commas;
  }
  if (xyz) add("LINE L1");
  const int rows = 1 + bytes.below(8);
  for (int r = 0; r < rows && bytes.left(); ++r) {
    // Now and then a row separated by commas among rows separated otherwise, or the other way.
    const Separator rowSeparator = bytes.below(8) == 0 ? static_cast<Separator>(bytes.below(4)) : separator;
    const bool rowCommas = rowSeparator == Separator::kComma || rowSeparator == Separator::kCommaBlank;
    std::vector<Number> numbers;
    std::string text;
    for (int c = 1; c <= t.columns; ++c) {
      numbers.push_back(numberFrom(bytes));
      auto form = static_cast<Form>(bytes.below(8) < 5 ? 0 : bytes.below(5));
      if (xyz && form == Form::kQuoted) form = Form::kPlain;  // XYZ files hold no quotes
      std::string word = written(numbers.back(), form);
      // A comma-separated writer quotes a number with a comma, but for one under a heading, which
      // tells how many fields a row has.
      const bool hasComma = word.find(',') != std::string::npos;
      if (rowCommas && hasComma && (!commaHeading || bytes.below(2) == 0)) word = "\"" + word + "\"";
      if (xyz && word.front() == '"') word = numbers.back().plain();
      if (xyz && c == 1 && bytes.below(16) == 0) word = kNoNumbers[bytes.below(std::size(kNoNumbers))];
      text += (c > 1 ? separatorText(rowSeparator, bytes) : "") + word;
    }
    if (bytes.below(6) == 0) text += std::string(1 + bytes.below(2), ',');
    add(text);
    t.rows[line] = numbers;
  }
  return t;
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

// The flat engine reads column 1 and a choice of the others; each row it gives is its line's
// numbers, unless the pass is refused.
void checkColumnEngine(const Table& t, Bytes& bytes) {
  FlatLayout layout;
  layout.columns.push_back(1);
  for (int c = 2; c <= t.columns; ++c) {
    if (bytes.below(2) == 1) layout.columns.push_back(c);
  }
  std::istringstream in(t.text);
  bool wrong = false;
  const FlatCount count = scanFlatRows(in, layout, [&](const FlatScanRow& row) {
    const auto found = t.rows.find(row.line);
    if (found == t.rows.end()) {
      wrong = true;
      return true;
    }
    for (std::size_t q = 0; q < layout.columns.size(); ++q) {
      float meant = 0.0f;
      readFlatNumber(found->second[static_cast<std::size_t>(layout.columns[q] - 1)].plain(), meant);
      if (row.values[q] != meant) wrong = true;
    }
    return true;
  });
  if (wrong && count.end != FlatPassEnd::SeparationRefused) numberMisread(t, "A row read other than written");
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
  const auto value = [](const Number& n) {
    float v = 0.0f;
    int cursor = 1;
    ParseXYZReal(n.plain(), cursor, v);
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
