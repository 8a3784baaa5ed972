// Writing a block of a grid as a comma-separated file (see grids.h).

#include "base/fixed_text.h"
#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_csv_text.h"
#include "toolkit/grid/grid_file_writer.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <array>
#include <vector>

namespace orva {

namespace {

// Writes a block of cells as lines of comma-separated fields. WGridSave finds the grid, settles
// the block and opens the file; CsvWriter then gathers one line at a time, the optional headings
// first, and hands it to the file. The options are bits shared by both: 3, for example, asks for
// unquoted text with headings. Column kinds decide how a cell is turned into text.
constexpr int kCsvUnquoted = 1;
constexpr int kCsvUndefinedValues = 4;
// The undefined integer is written as (I11) into a field of this many characters, its leading
// blanks removed and the blanks after it kept.
constexpr std::size_t kIntegerField = 36;
constexpr std::size_t kRealField = 50;
// On reading, csvFieldValue drops the carriage return again.
constexpr std::string_view kLineEnd = "\r\n";

// Keeps references to the grid and the file, so both must outlive the writer.
class CsvWriter {
 public:
  CsvWriter(const GridWindow& grid, int options, GridFileWriter& file) : grid_(grid), options_(options), file_(file) {}

  void headingLine(const GridFileBlock& block) {
    // Heading 0 belongs to the corner above the row labels, so column c has heading c + 1.
    if (grid_.hasStyle(kGridRowLabels)) field(textField(GridHeadingGet(grid_, 0)), ",");
    for (int c = block.firstColumn; c <= block.lastColumn; ++c) {
      field(textField(GridHeadingGet(grid_, c + 1)), c == block.lastColumn ? kLineEnd : ",");
    }
    endLine();
  }

  void rowLine(const GridFileBlock& block, int row) {
    // CsvLoader takes a line's first field for a row label under the same two conditions; both
    // sides must agree or the columns shift by one.
    if ((options_ & kCsvHeadings) != 0 && grid_.hasStyle(kGridRowLabels)) {
      field(textField(GridRowLabelGet(grid_, row)), ",");
    }
    for (int c = block.firstColumn; c <= block.lastColumn; ++c) {
      field(cellField(c, row), c == block.lastColumn ? kLineEnd : ",");
    }
    endLine();
  }

 private:
  // A line is gathered and written whole.
  void field(const std::string& text, std::string_view separator) {
    line_ += text;
    line_ += separator;
  }
  void endLine() {
    file_.write(line_);
    line_.clear();
  }

  std::string textField(std::string text) const { return csvTextField(std::move(text), (options_ & kCsvUnquoted) != 0); }
  std::string quoted(std::string text) const { return (options_ & kCsvUnquoted) != 0 ? text : '"' + text + '"'; }

  std::string cellField(int column, int row) const {
    const GridColumn& c = grid_.record.columns[static_cast<std::size_t>(column)];
    switch (c.kind) {
      case ColumnKind::Text: return textField(GridCellText(grid_, column, row));
      // The loader compares without regard to case and takes "YES" as checked, other text as
      // unchecked.
      case ColumnKind::CheckBox: return GridCellCheckGet(grid_, column, row) == 1 ? "Yes" : "No";
      case ColumnKind::Menu: {
        // Options count from 1 in the cell and from 0 in the list: option 3 has text 2. A cell
        // without an option gives an empty field, without quotes.
        const int option = GridCellOptionGet(grid_, column, row);
        return option == 0 ? std::string() : textField(GridOptionText(grid_, column, option - 1));
      }
      case ColumnKind::Integer: {
        const std::string text = GridCellText(grid_, column, row);
        return text.empty() && (options_ & kCsvUndefinedValues) != 0 ? undefinedInteger() : text;
      }
      // Unlike integers, these numbers are quoted, so a comma in the formatted text does not split
      // the field.
      default: {
        std::string text = GridCellText(grid_, column, row);
        if (text.empty() && (options_ & kCsvUndefinedValues) != 0) text = undefinedReal(column);
        return quoted(std::move(text));
      }
    }
  }

  static std::string undefinedInteger() {
    std::array<char, kIntegerField> text{};
    IntegerToString(toolkitState().undefinedInteger, text, "(I11)");
    const std::string_view written(text.data(), text.size());
    // In a field of blanks alone the search finds nothing; the minimum then yields an empty string
    // where substr would throw.
    return std::string(written.substr(std::min(written.find_first_not_of(' '), written.size())));
  }

  std::string undefinedReal(int column) const {
    std::array<char, kRealField> text{};
    IRealToString(toolkitState().undefinedReal, text, GridFormatGet(grid_, column));
    // Moves the digits to the front, so that the blanks left over are at the end for trimming.
    YYJustify(text, "L");
    return std::string(trimmedText(std::string_view(text.data(), text.size())));
  }

  const GridWindow& grid_;
  const int options_;
  GridFileWriter& file_;
  std::string line_;
};

}  // namespace

void WGridSave(int fieldId, std::string_view fileName, std::optional<int> firstColumn, std::optional<int> lastColumn,
               std::optional<int> firstRow, std::optional<int> lastRow, std::optional<int> options) {
  const GridWindow* grid = gridOfField(fieldId, "WGridSave");
  if (grid == nullptr) return;
  const GridFileBlock block = gridFileBlock(grid->record, firstColumn, lastColumn, firstRow, lastRow);
  // Without options, text is quoted, no headings are written and undefined numbers stay empty.
  const int how = options.value_or(0);
  GridFileWriter file;
  if (!file.open(fileName)) return;
  CsvWriter writer(*grid, how, file);
  if ((how & kCsvHeadings) != 0 && grid->native.hasHeading()) writer.headingLine(block);
  // The file's state is tested before each row, so a failed write ends the loop, and the file is
  // still closed.
  for (int row = block.firstRow; row <= block.lastRow && file.good(); ++row) writer.rowLine(block, row);
  file.close();
}

}  // namespace orva
