#include "formats/mt/tbl_import.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "formats/mt/mt_invariant.h"
#include "util/text_edit.h"
#include "util/text_line_reader.h"
#include "util/text_words.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <string_view>

namespace orva {
namespace {

constexpr std::string_view kTblFileFilter = "Geotools TBL format MT data file|*.TBL|";
constexpr std::string_view kTblFileTitle = "Geotools TBL format MT data file";
constexpr std::size_t kTblMessageWordWidth = 20;  // a word in a message is blank-padded to this width
constexpr int kTblRowWords = 5;

enum TblTable { kNoTable, kDataTable, kErrorTable };

class TblReader {
 public:
  explicit TblReader(std::istream& file) : lines_(file) {}

  MtReading read() {
    MtReading reading;
    reading.message = readTables(reading.curves);
    if (!reading.message.empty()) return reading;
    MtCurves& c = reading.curves;
    // Each point needs its values and its errors: the rows both tables have.
    c.points = std::min(dataRows_, errorRows_);
    if (c.points < 1) {
      reading.message = "NO ROW IN BOTH THE DATA AND THE ERROR TABLE";
      return reading;
    }
    foldPhasesByQuadrant(std::span<float>(c.value[1].data(), static_cast<std::size_t>(c.points)), c.points);
    foldPhasesByQuadrant(std::span<float>(c.value[3].data(), static_cast<std::size_t>(c.points)), c.points);
    addMtInvariant(c);
    return reading;
  }

 private:
  int lineWidth() const { return static_cast<int>(line_.size()); }

  std::string readTables(MtCurves& c) {
    for (;;) {
      ++lineNumber_;
      // Whole lines: a row of numbers written with all their digits runs past 80 characters.
      const TextLineResult result = lines_.readWhole(line_);
      if (result == TextLineResult::kLongLine) {
        return "LINE " + std::to_string(lineNumber_) + ": " + overLongLineReason();
      }
      if (result == TextLineResult::kEnd || result == TextLineResult::kReadError) {
        if (table_ == kErrorTable && errorRows_ >= expected_) return {};
        if (result == TextLineResult::kEnd) return "PREMATURE END OF FILE AT LINE " + formatInteger(lineNumber_, 4);
        return "READ ERROR OR EOF AT LINE " + formatInteger(lineNumber_, 4) + ", " + formatInteger(1, 8) + "\n\"" +
               paddedText(lastWord_, kTblMessageWordWidth) + "\"";
      }
      const StrayByte stray = blankStrayBytes(line_);
      if (trimmedText(line_).empty()) continue;
      UpperCase(line_, lineWidth());
      int position = 1;
      const std::string_view first = takeWord(position);
      if (first.starts_with("N=")) {
        if (table_ == kErrorTable) return {};  // a third table ends the reading unread
        std::string message = openTable(position);
        if (!message.empty()) return message;
        continue;
      }
      if (table_ == kNoTable) continue;
      std::array<float, kTblRowWords> row{};
      if (!readRow(first, position, row)) continue;
      // A row of numbers with a word split in two would read its values a column off.
      if (stray.found()) return "LINE " + std::to_string(lineNumber_) + ": " + strayWordBreakText(stray);
      int& rows = table_ == kDataTable ? dataRows_ : errorRows_;
      if (rows == kMtImportCapacity) {
        return "MORE THAN " + std::to_string(kMtImportCapacity) + " ROWS IN A TABLE AT LINE " +
               formatInteger(lineNumber_, 4);
      }
      storeRow(c, rows, row);
      ++rows;
    }
  }

  // The next word of the line, whole (a view into it).
  std::string_view takeWord(int& position) {
    const std::string_view word = nextWholeWord(line_, lineWidth(), position);
    if (!word.empty()) lastWord_ = word;
    return word;
  }

  // The row count from the word after "N=", read whole. A count that is no whole number is told:
  // the end of the error table depends on it.
  std::string openTable(int position) {
    const std::string_view word = takeWord(position);
    int count = 0;
    if (!readInteger(word, count)) {
      return "ROW COUNT AFTER N= IS NO WHOLE NUMBER AT LINE " + formatInteger(lineNumber_, 4) + ": " +
             paddedText(word, kTblMessageWordWidth);
    }
    table_ = static_cast<TblTable>(table_ + 1);
    expected_ = count;
    return {};
  }

  // The five numbers of a row (missing words read as 0); false when one of them is no number.
  bool readRow(std::string_view first, int position, std::array<float, kTblRowWords>& row) {
    if (!readReal(first, row[0])) return false;
    for (std::size_t k = 1; k < row.size(); ++k) {
      if (!readReal(takeWord(position), row[k])) return false;
    }
    return true;
  }

  // Words 2 to 5: resistivity xy and yx, phase xy and yx (their errors in the error table, the
  // resistivities' as fractions, stored in percent).
  void storeRow(MtCurves& c, int rows, const std::array<float, kTblRowWords>& row) const {
    const auto i = static_cast<std::size_t>(rows);
    constexpr std::array<std::size_t, 4> kColumns = {0, 2, 1, 3};
    if (table_ == kDataTable) {
      c.frequency[i] = row[0];
      for (std::size_t k = 0; k < kColumns.size(); ++k) c.value[kColumns[k]][i] = row[k + 1];
      return;
    }
    for (std::size_t k = 0; k < kColumns.size(); ++k) {
      c.error[kColumns[k]][i] = kColumns[k] % 2 == 0 ? 100.0f * row[k + 1] : row[k + 1];
    }
  }

  TextLineReader lines_;
  std::string line_;      // the line read last, whole
  std::string lastWord_;  // the last word taken that was not blank
  int lineNumber_ = 0;
  TblTable table_ = kNoTable;
  int expected_ = 0;
  int dataRows_ = 0;
  int errorRows_ = 0;
};

}  // namespace

MtPreview& tblImportPreview() {
  static MtPreview preview;
  return preview;
}

MtReading readTblCurves(std::istream& file) { return TblReader(file).read(); }

void ReadTBL(SoundingRecord& sounding, SmoothTwin& twin, FileNameField& fileName, bool& cancel) {
  importMtFile({kTblFileFilter, kTblFileTitle, readTblCurves, true}, tblImportPreview(), sounding, twin, fileName, cancel);
}

}  // namespace orva
