// Writing a block of a grid as an HTML table (see grids.h). Texts are escaped, and a full page
// declares the character set the grid's texts are held in.

#include "base/fixed_text.h"
#include "platform/qt/window_styles.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_file_writer.h"
#include "toolkit/grid/grid_lookup.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <array>
#include <cstdio>
#include <vector>

namespace orva {

namespace {

// Bits of the options word of WGridSaveHTML, which may be added together.
constexpr int kHtmlTableOnly = 1;
constexpr int kHtmlCentred = 2;
constexpr int kHtmlCheckLetters = 4;
constexpr int kHtmlNoCellColours = 8;
constexpr std::string_view kCharsetLine = "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
// Texts are cut to this many characters.
constexpr std::size_t kHtmlTextLength = 1023;

std::string escaped(std::string_view text) {
  std::string out;
  // The cut is made before escaping, so it cannot split an entity such as &amp; and the result may
  // be longer than the limit.
  for (const char c : text.substr(0, kHtmlTextLength)) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c; break;
    }
  }
  return out;
}

// Six lower-case hexadecimal digits: red, green, blue of r + 256 g + 65536 b.
std::string hexColour(int rgb) {
  // Six digits and the closing null need 7 of the 8 bytes. Red is the lowest byte, so 255 gives
  // ff0000 and 65536 gives 000001.
  std::array<char, 8> text{};
  std::snprintf(text.data(), text.size(), "%02x%02x%02x", rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
  return std::string(text.data(), 6);
}

// A cell colour (text: offset 1, background: offset 4) as r + 256 g + 65536 b, -1 when not set.
int cellColour(const GridColumn& column, int row, std::uint8_t flag, std::size_t offset) {
  // A column may have no colour entries, so this test must come before indexing by row. Byte 0 of
  // an entry holds the flags that tell which of its colours are set.
  if (column.colours.empty()) return -1;
  const CellColours& colours = column.colours[static_cast<std::size_t>(row)];
  if ((colours[0] & flag) == 0) return -1;
  return colours[offset] + 256 * colours[offset + 1] + 65536 * colours[offset + 2];
}

std::string_view alignmentOf(const GridColumn& column) {
  if (column.kind == ColumnKind::CheckBox) return "center";
  if (column.kind == ColumnKind::Menu) return "left";
  // Right alignment is tested first and wins if both style bits are set; with neither the column
  // is left-aligned.
  if ((column.prototype.control.style & platform::kEsRight) != 0) return "right";
  return (column.prototype.control.style & platform::kEsCenter) != 0 ? "center" : "left";
}

class HtmlWriter {
 public:
  // The grid and the file are held by reference and must outlive the writer.
  HtmlWriter(const GridWindow& grid, int options, GridFileWriter& file) : grid_(grid), options_(options), file_(file) {}

  // Writes the line with its CR LF, unless an earlier write failed.
  void YYHtmlWriteLine(std::string_view line) {
    file_.write(line);
    file_.write("\r\n");
  }

  void headingRow(const GridFileBlock& block) {
    YYHtmlWriteLine("<tr>");
    // The empty corner cell stands above the row labels; without it each heading would sit one
    // column too far left.
    if (grid_.hasStyle(kGridRowLabels)) YYHtmlWriteLine("<td></td>");
    for (int c = block.firstColumn; c <= block.lastColumn; ++c) {
      YYHtmlWriteLine("<td align=center>");
      // The block counts columns from 0, but GridHeadingGet is given them from 1.
      YYHtmlWriteLine(escaped(GridHeadingGet(grid_, c + 1)));
      YYHtmlWriteLine("</td>");
    }
    YYHtmlWriteLine("</tr>");
  }

  void row(const GridFileBlock& block, int r) {
    YYHtmlWriteLine("<tr>");
    if (grid_.hasStyle(kGridRowLabels)) {
      YYHtmlWriteLine("<td align=left>");
      YYHtmlWriteLine(escaped(GridRowLabelGet(grid_, r)));
      YYHtmlWriteLine("</td>");
    }
    for (int c = block.firstColumn; c <= block.lastColumn; ++c) cell(c, r);
    YYHtmlWriteLine("</tr>");
  }

 private:
  void cell(int column, int r) {
    const GridColumn& c = grid_.record.columns[static_cast<std::size_t>(column)];
    const bool colours = (options_ & kHtmlNoCellColours) == 0;
    // Flag 1 goes with the text colour at bytes 1 to 3, flag 2 with the background at bytes 4 to
    // 6. With kHtmlNoCellColours both stay -1, and neither a bgcolor nor a font tag is written.
    const int text = colours ? cellColour(c, r, 1, 1) : -1;
    const int background = colours ? cellColour(c, r, 2, 4) : -1;
    std::string open = "<td align=" + std::string(alignmentOf(c));
    if (background >= 0) open += " bgcolor=#" + hexColour(background);
    YYHtmlWriteLine(open + ">");
    if (text >= 0) YYHtmlWriteLine("<font color=#" + hexColour(text) + ">");
    YYHtmlWriteLine(content(c, column, r));
    if (text >= 0) YYHtmlWriteLine("</font>");
    YYHtmlWriteLine("</td>");
  }

  std::string content(const GridColumn& c, int column, int r) const {
    if (c.kind == ColumnKind::CheckBox) {
      const bool checked = GridCellCheckGet(grid_, column, r) == 1;
      if ((options_ & kHtmlCheckLetters) != 0) return checked ? "Y" : "N";
      return checked ? "<font face=\"Symbol\">&middot;</font>" : "&nbsp;";
    }
    if (c.kind == ColumnKind::Menu) {
      const int option = GridCellOptionGet(grid_, column, r);
      // Option 0 means that none is chosen and is written as a blank. Chosen options count from 1
      // and GridOptionText takes them from 0, so option 3 asks for text 2.
      return option == 0 ? " " : escaped(GridOptionText(grid_, column, option - 1));
    }
    return escaped(GridCellText(grid_, column, r));
  }

  const GridWindow& grid_;
  const int options_;
  GridFileWriter& file_;
};

}  // namespace

void WGridSaveHTML(int fieldId, std::string_view fileName, std::optional<int> firstColumn,
                   std::optional<int> lastColumn, std::optional<int> firstRow, std::optional<int> lastRow,
                   std::optional<int> options, std::optional<std::string_view> title, std::optional<int> border,
                   std::optional<int> pageColour) {
  const GridWindow* grid = gridOfField(fieldId, "WGridSaveHTML");
  if (grid == nullptr) return;
  const GridFileBlock block = gridFileBlock(grid->record, firstColumn, lastColumn, firstRow, lastRow);
  const int how = options.value_or(0);
  // The title is escaped once here and then used in both the title and the h2 lines, which must
  // not escape it again. A title that trims to nothing still gets an empty title element, but no
  // h2.
  const std::string heading = title.has_value() ? escaped(trimmedText(*title)) : std::string();
  GridFileWriter file;
  // Nothing is written unless the work file could be made.
  if (!file.open(fileName)) return;
  HtmlWriter writer(*grid, how, file);
  // Table only leaves out the html, head and body lines, and with them the page colour; the
  // centring and the h2 heading are still written.
  if ((how & kHtmlTableOnly) == 0) {
    writer.YYHtmlWriteLine("<html>");
    writer.YYHtmlWriteLine("<head>");
    writer.YYHtmlWriteLine(kCharsetLine);
    if (title.has_value()) writer.YYHtmlWriteLine("<title>" + heading + "</title>");
    writer.YYHtmlWriteLine("</head>");
    writer.YYHtmlWriteLine(pageColour.has_value() ? "<body bgcolor=#" + hexColour(*pageColour) + ">" : "<body>");
  }
  if ((how & kHtmlCentred) != 0) writer.YYHtmlWriteLine("<center>");
  if (!heading.empty()) writer.YYHtmlWriteLine("<h2>" + heading + "</h2>");
  // An absent or negative border becomes 0.
  writer.YYHtmlWriteLine("<table border=" + std::to_string(std::max(border.value_or(0), 0)) + " cellpadding=5>");
  if (grid->native.hasHeading()) writer.headingRow(block);
  // The loop ends after the row in which a write fails, since the rest would be dropped anyway.
  // The closing lines below need no test of their own, because write does nothing after a failure.
  // An empty block gives a table without data rows.
  for (int r = block.firstRow; r <= block.lastRow && file.good(); ++r) writer.row(block, r);
  writer.YYHtmlWriteLine("</table>");
  if ((how & kHtmlCentred) != 0) writer.YYHtmlWriteLine("</center>");
  if ((how & kHtmlTableOnly) == 0) {
    writer.YYHtmlWriteLine("</body>");
    writer.YYHtmlWriteLine("</html>");
  }
  // This call puts the finished page in the target's place; if it were left out, the destructor
  // would abandon the work file and the target would not change.
  file.close();
}

}  // namespace orva
