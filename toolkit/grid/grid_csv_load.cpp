// Reading a comma-separated file into a grid (see grids.h). The whole file is read first, so a
// field may be of any length; a last line without a line feed is read like any other.

#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/dialog/dialog_errors.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_csv_text.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr int kErrorTooMuchData = 1054;  // "Data file contains more rows or columns than grid field"
constexpr int kErrorNoSuchOption = 1055;  // "Unable to match value from file with menu cell option"
constexpr std::int32_t kReadChunk = 65536;
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The file's characters; false after a failed open or read (reported).
bool readWholeFile(std::string_view name, std::string& contents) {
  std::int32_t handle = kNoFile;
  IFileOpen(name, kFileRead, handle);
  if (handle < 0) return false;
  std::array<char, kReadChunk> chunk{};
  std::int32_t got = 0;
  do {
    IFileReadChar(handle, chunk, kReadChunk, got);
    if (got > 0) contents.append(chunk.data(), static_cast<std::size_t>(got));
  } while (got > 0);
  IFileClose(handle);
  return got == 0;
}

class CsvLoader {
 public:
  CsvLoader(GridWindow& grid, bool grows, bool headings) : grid_(grid), grows_(grows), headings_(headings) {}

  void load(std::string_view contents) {
    const GridRecord& r = grid_.record;
    const int lineStart = headings_ && grid_.hasStyle(kGridRowLabels) ? -1 : 0;
    row_ = headings_ && grid_.native.hasHeading() ? -1 : 0;
    column_ = lineStart;
    // Each line is a row: growing rows take the lines' count at once, and after reading the rows
    // actually reached (one more where reading stopped), never fewer than before.
    const int rowsBefore = r.rows;
    if (grows_ && !contents.empty()) growTo(static_cast<int>(std::count(contents.begin(), contents.end(), '\n')) + 1 + row_);
    bool stopped = false;
    std::string scratch;
    std::size_t at = 0;
    while (at < contents.size()) {
      const CsvField field = nextCsvField(contents, at);
      if (column_ >= r.columnCount || row_ >= r.rows) {
        noted_ = kErrorTooMuchData;
        stopped = true;
        break;
      }
      store(csvFieldValue(field, scratch));
      if (!field.endsLine) {
        ++column_;
        continue;
      }
      for (int c = column_ + 1; c < r.columnCount; ++c) clearCell(c);
      ++row_;
      column_ = lineStart;
    }
    if (grows_) {
      const int reached = stopped ? row_ + 1 : row_;
      const int rows = std::max(rowsBefore, std::min(reached, r.rowCapacity));
      if (rows != r.rows) GridRowsSet(grid_, rows);
    }
    for (int row = std::max(row_, 0); row < r.rows; ++row) clearRow(row);
  }

  int notedError() const { return noted_; }

 private:
  // Grows the rows in use to the count, cut to the capacity.
  void growTo(int rows) {
    const int capped = std::min(rows, grid_.record.rowCapacity);
    if (capped > grid_.record.rows) GridRowsSet(grid_, capped);
  }

  void store(std::string_view text) {
    if (row_ < 0) {
      GridHeadingSet(grid_, column_ + 1, text);
    } else if (column_ < 0) {
      GridRowLabelSet(grid_, row_, text);
    } else {
      storeCell(text);
    }
  }

  void storeCell(std::string_view text) {
    switch (grid_.record.columns[static_cast<std::size_t>(column_)].kind) {
      case ColumnKind::Text: {
        const int textCase = YYGridColumnCase(grid_, column_);
        if (textCase == 0) {
          GridCellPut(grid_, column_, row_, 0.0, text, gridKeptFormat(grid_, column_));
          return;
        }
        std::string cased(text);
        if (textCase == 1) YYUpperCase(cased);
        if (textCase == 2) YYLowerCase(cased);
        GridCellPut(grid_, column_, row_, 0.0, cased, gridKeptFormat(grid_, column_));
        return;
      }
      case ColumnKind::CheckBox: {
        std::string state(text);
        YYUpperCase(state);
        GridCellCheckPut(grid_, column_, row_, state == "YES" ? 1 : 0);
        return;
      }
      case ColumnKind::Menu:
        if (!GridCellOptionByText(grid_, column_, row_, text)) WErrorReport(kErrorNoSuchOption, "WGridLoad");
        return;
      default: storeNumber(text); return;
    }
  }

  // A number that does not convert clears the cell and leaves the conversion's error code; one
  // outside the column's range is not stored (1009 at the end).
  void storeNumber(std::string_view text) {
    const int before = toolkitErrors().lastErrorCode;
    toolkitErrors().lastErrorCode = 0;
    double value = 0.0;
    switch (grid_.record.columns[static_cast<std::size_t>(column_)].kind) {
      case ColumnKind::Integer: {
        std::int32_t integer = 0;
        IStringToInteger(text, integer);
        value = integer;
        break;
      }
      case ColumnKind::Real: {
        float single = 0.0F;
        IStringToReal(text, single);
        value = single;
        break;
      }
      default: IStringToReal(text, value); break;
    }
    if (toolkitErrors().lastErrorCode != 0) {
      YYGridClearCell(grid_, column_, row_, 0);
      return;
    }
    toolkitErrors().lastErrorCode = before;
    if (GridRangeCheck(grid_, column_, value) != 0) {
      noted_ = kErrorOutOfRangeValue;
      return;
    }
    GridCellPut(grid_, column_, row_, value, text, gridKeptFormat(grid_, column_));
  }

  // The rest of a line: headings emptied, cells cleared (menus their first option).
  void clearCell(int column) {
    if (row_ < 0) {
      GridHeadingSet(grid_, column + 1, "");
    } else {
      YYGridClearCell(grid_, column, row_, 2);
    }
  }

  void clearRow(int row) {
    if (headings_) GridRowLabelSet(grid_, row, "");
    for (int c = 0; c < grid_.record.columnCount; ++c) YYGridClearCell(grid_, c, row, 2);
  }

  GridWindow& grid_;
  const bool grows_;
  const bool headings_;
  int row_ = 0;
  int column_ = 0;
  int noted_ = 0;
};

}  // namespace

void WGridLoad(int fieldId, std::string_view fileName, std::optional<int> growth, std::optional<int> options) {
  GridWindow* grid = gridOfField(fieldId, "WGridLoad");
  if (grid == nullptr) return;
  std::string contents;
  if (!readWholeFile(fileName, contents)) return;
  // A file saved by a spreadsheet may start with UTF-8's byte-order mark, which is no text of its.
  if (contents.starts_with(kUtf8ByteOrderMark)) contents.erase(0, kUtf8ByteOrderMark.size());
  // Blank lines at the end of the file make no rows.
  contents.erase(std::min(contents.find_last_not_of("\r\n") + 1, contents.size()));
  CsvLoader loader(*grid, growth.has_value() && *growth == 1,
                   options.has_value() && (*options & kCsvHeadings) != 0);
  {
    const GridRepaintSuspension suspended(*grid);
    loader.load(contents);
  }
  if (loader.notedError() != 0) WErrorReport(loader.notedError(), "WGridLoad");
}

}  // namespace orva
