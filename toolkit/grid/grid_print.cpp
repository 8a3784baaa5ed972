// Grid printing (see grid_print.h).

#include "toolkit/grid/grid_print.h"

#include "platform/qt/window_styles.h"
#include "toolkit/grid/grid_cells.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grid_print_settings.h"

#include <algorithm>
#include <vector>

namespace orva {

namespace {

using platform::PixelRect;
using platform::PrintAlign;
using platform::PrintJob;

// Prints a block of grid cells as a ruled table over as many pages as it needs. GridPrinter first
// measures everything in printer pixels, then cuts the rows into slices that fit the page height,
// and for each slice runs through the columns, starting a further page when the next one does not
// fit. Headings, row labels, rules and colours follow the five options of the settings record.
// YYGridPrint starts the job and finishes it, while gridPrintOnto draws onto a job that its caller
// ends.
constexpr int kBlack = 0;
constexpr int kNoBackground = -1;
constexpr std::size_t kCornerTextLength = 100;

// Options are numbered from 1, the array from 0.
bool optionOn(const GridPrintSettings& s, int option) { return s.options[static_cast<std::size_t>(option) - 1] == 1; }

// Gives -1 when the flag is clear, so that coloursOf can fall back to the grid's colour; offset is
// 1 for the text and 4 for the background.
int cellColour(const CellColours& colours, std::uint8_t flag, std::size_t offset) {
  if ((colours[0] & flag) == 0) return -1;
  return colours[offset] + 256 * colours[offset + 1] + 65536 * colours[offset + 2];
}

// Serves for one print: prepare appends to widths_, so a second run on the same object would leave
// stale widths in front. The measures are fixed once by prepare, while the slice fields are set
// anew by print before each printSlice.
class GridPrinter {
 public:
  GridPrinter(GridWindow& grid, PrintJob& job, GridPrintSettings& settings, int firstRow, int lastRow, int firstColumn,
              int lastColumn)
      : grid_(grid), job_(job), s_(settings), firstRow_(firstRow), lastRow_(lastRow), firstColumn_(firstColumn),
        lastColumn_(lastColumn) {}

  void print() {
    prepare();
    // The headings take the place of one row: 900 pixels at a pitch of 30 give 30 - 1 = 29 rows.
    // The minimum of 1 keeps the loop below moving forward on a page too low for a row.
    const int rowsPerSlice = std::max((bottom_ - top_) / pitch_ - (hasHeadings_ ? 1 : 0), 1);
    int slice = 0;
    for (int start = firstRow_; start <= lastRow_; ++slice) {
      // Later slices without repeated headings win that row back, 30 instead of 29 in the example
      // above.
      const int count = rowsPerSlice + (slice > 0 && hasHeadings_ && !optionOn(s_, 3) ? 1 : 0);
      sliceFirst_ = start;
      sliceLast_ = std::min(start + count - 1, lastRow_);
      headingsShown_ = hasHeadings_ && (slice == 0 || optionOn(s_, 3));
      if (slice > 0) job_.newPage();
      printSlice(slice == 0);
      start = sliceLast_ + 1;
    }
  }

 private:
  // Multiplies before dividing, so that whole-number division loses little. At twice the screen
  // resolution and scale 50, 64 pixels stay 64.
  int scaled(int pixels, int dpi) const { return pixels * dpi * s_.scale / (platform::kScreenResolution * 100); }
  int sliceRows() const { return sliceLast_ - sliceFirst_ + 1; }
  int headingDepth() const { return headingsShown_ ? 3 * h_ / 2 : 0; }
  // Without ruled rows the table gets half a line more, a quarter above the first row and a
  // quarter below the last; printColumn widens its clips to match.
  int sliceBottom() const { return top_ + headingDepth() + sliceRows() * pitch_ + (optionOn(s_, 1) ? 0 : h_ / 2); }
  const GridColumn& column(int c) const { return grid_.record.columns[static_cast<std::size_t>(c)]; }

  void prepare() {
    // Must come before the measuring below, as line height and text widths depend on the font size
    // set here.
    job_.setTextHeight(scaled(job_.screenFontPixels(), job_.dpiY()));
    // With 1000 units to the inch, a margin of 1000 at 600 dpi is 600 pixels; paper 8500 wide with
    // a right margin of 1000 ends at 4500.
    left_ = s_.marginLeft * job_.dpiX() / s_.unitsPerInch;
    right_ = (s_.paperWidth - s_.marginRight) * job_.dpiX() / s_.unitsPerInch;
    top_ = s_.marginTop * job_.dpiY() / s_.unitsPerInch;
    bottom_ = (s_.paperHeight - s_.marginBottom) * job_.dpiY() / s_.unitsPerInch;
    s_.printable = {left_, right_, top_, bottom_};
    h_ = job_.lineHeight();
    pitch_ = optionOn(s_, 1) ? 3 * h_ / 2 : h_;
    average_ = job_.averageCharacterWidth();
    hasHeadings_ = grid_.native.hasHeading();
    for (int c = firstColumn_; c <= lastColumn_; ++c) {
      int w = scaled(column(c).width, job_.dpiX());
      for (int r = firstRow_; r <= lastRow_; ++r) {
        // The extra average character is the room for the half character of inset that printColumn
        // leaves at either side. All rows to be printed are measured, not one slice, so a column
        // keeps its width from page to page.
        w = std::max(w, job_.textWidth(YYGridCellString(grid_, c, r, 1), column(c).kind == ColumnKind::CheckBox) + average_);
      }
      widths_.push_back(w);
    }
    labelWidth_ = scaled(grid_.record.rowLabelWidth, job_.dpiX());
    // Runs over all rows in use, not just the printed ones, so the label column is as wide for a
    // part of the grid as for the whole.
    for (int r = 0; r < grid_.record.rows; ++r) {
      labelWidth_ = std::max(labelWidth_, job_.textWidth(GridRowLabelGet(grid_, r), false) + average_);
    }
  }

  void printSlice(bool firstSlice) {
    int x = printRowLabels(left_);
    // x0_ is where the top rule starts. With headings it starts after the labels, since the corner
    // gets its own rule in finishPage, and then just when it has text.
    x0_ = headingsShown_ ? x : left_;
    bool firstOnPage = true;
    for (int c = firstColumn_; c <= lastColumn_; ++c) {
      int w = widths_[static_cast<std::size_t>(c - firstColumn_)];
      // From 600 to 4500 with columns of 2000, the first ends at 2600 and the second would end at
      // 4600, so it moves to a new page.
      if (!firstOnPage && x + w > right_) {
        // With lines between columns the last column has already drawn this right-hand edge.
        if (!optionOn(s_, 2)) job_.line(x, top_, x, top_ + headingDepth() + sliceRows() * pitch_);
        finishPage(x);
        job_.newPage();
        x = left_;
        if (optionOn(s_, 3)) {
          x = printRowLabels(x);
          x0_ = x;
        } else {
          // Without repetition the labels are left out on further pages, so the left edge is drawn
          // here instead; the first slice still shows its column headings there and needs the edge
          // that much longer.
          const int depth = firstSlice && hasHeadings_ ? 3 * h_ / 2 : 0;
          job_.line(x, top_, x, top_ + depth + sliceRows() * pitch_);
          x0_ = x;
        }
        firstOnPage = true;
      }
      // A column wider than the page is cut to the room left. Moving it on would not help, as it
      // is already the first on its page.
      if (firstOnPage && w > right_ - x) w = right_ - x;
      printColumn(c, x, w);
      x += w;
      if (optionOn(s_, 2) || c == lastColumn_) job_.line(x, top_, x, sliceBottom());
      firstOnPage = false;
    }
    finishPage(x);
  }

  // The row labels at x (when the grid has them) with the lines at both sides of their column;
  // the x after them.
  int printRowLabels(int x) {
    const bool labels = grid_.hasStyle(kGridRowLabels);
    int width = 0;
    bool cornerShown = false;
    if (labels) {
      width = labelWidth_;
      int y = top_ + h_ / 4;
      if (headingsShown_) {
        const std::string corner = GridHeadingGet(grid_, 0).substr(0, kCornerTextLength);
        cornerShown = !corner.empty();
        if (cornerShown) {
          // A long corner text may widen the label column beyond labelWidth_, for this page alone.
          width = std::max(width, job_.textWidth(corner, false) + average_);
          job_.text(corner, x + average_ / 2, y, PrintAlign::Left, {x, y, x + width, y + 3 * h_ / 2}, kBlack,
                    kNoBackground, false);
        }
        y += 3 * h_ / 2;
      }
      for (int r = sliceFirst_; r <= sliceLast_; ++r, y += pitch_) {
        job_.text(GridRowLabelGet(grid_, r), x + average_ / 2, y, PrintAlign::Left, {x, y, x + width, y + pitch_},
                  kBlack, kNoBackground, false);
      }
    }
    if (labels || optionOn(s_, 2)) {
      // An empty corner stays open: the left line then starts below the headings.
      const int leftTop = headingsShown_ && !cornerShown ? top_ + 3 * h_ / 2 : top_;
      job_.line(x, leftTop, x, sliceBottom());
      job_.line(x + width, top_, x + width, sliceBottom());
    }
    return x + width;
  }

  void printColumn(int c, int x, int w) {
    int y = top_ + h_ / 4;
    if (headingsShown_) {
      // Item 0 is the corner, so column c has heading c + 1.
      job_.text(GridHeadingGet(grid_, c + 1), x + w / 2, y, PrintAlign::Centre, {x + 1, y, x + w + 1, y + 3 * h_ / 2},
                kBlack, kNoBackground, false);
      y += 3 * h_ / 2;
    }
    const GridColumn& col = column(c);
    for (int r = sliceFirst_; r <= sliceLast_; ++r, y += pitch_) {
      // With h_ 20 and ruled rows, the pitch is 30 and the text starts 5 below the rule, so the
      // clip goes back 5 to fill the row from rule to rule.
      PixelRect clip{x + 1, optionOn(s_, 1) ? y - h_ / 4 : y, x + w + 1, 0};
      clip.bottom = clip.top + pitch_;
      // Comes after the bottom is set from the top; the other way round the first row's clip would
      // be moved up instead of made taller.
      if (!optionOn(s_, 1) && r == sliceFirst_) clip.top -= h_ / 4;
      if (!optionOn(s_, 1) && r == sliceLast_) clip.bottom += h_ / 4;
      int text = kBlack;
      int background = kNoBackground;
      coloursOf(col, r, text, background);
      const bool check = col.kind == ColumnKind::CheckBox;
      PrintAlign align = PrintAlign::Left;
      int at = x + average_ / 2;
      if (check || (col.kind != ColumnKind::Menu && (col.prototype.control.style & platform::kEsCenter) != 0)) {
        align = PrintAlign::Centre;
        at = x + w / 2;
      }
      // Tested after centring, so a style with both bits set prints right-aligned.
      if (!check && col.kind != ColumnKind::Menu && (col.prototype.control.style & platform::kEsRight) != 0) {
        align = PrintAlign::Right;
        at = x + w - average_ / 2;
      }
      job_.text(YYGridCellString(grid_, c, r, 1), at, y, align, clip, text, background, check);
    }
  }

  // Leaves text and background as the caller set them when options 4 and 5 are off, that is black
  // on no background. Otherwise the cell's or column's colour comes first, then the grid's field
  // colour. Locking and selection play no part here, unlike on the screen.
  void coloursOf(const GridColumn& col, int row, int& text, int& background) const {
    const FieldRecord* field = gridFieldRecord(grid_);
    const int gridText = field != nullptr ? field->textColour : -1;
    const int gridBackground = field != nullptr ? field->backgroundColour : -1;
    int ownText = col.prototype.field.textColour;
    int ownBackground = col.prototype.field.backgroundColour;
    if (!col.colours.empty()) {
      ownText = cellColour(col.colours[static_cast<std::size_t>(row)], 1, 1);
      ownBackground = cellColour(col.colours[static_cast<std::size_t>(row)], 2, 4);
    }
    if (optionOn(s_, 4)) text = ownText >= 0 ? ownText : (gridText >= 0 ? gridText : kBlack);
    if (optionOn(s_, 5)) background = ownBackground >= 0 ? ownBackground : (gridBackground >= 0 ? gridBackground : -1);
  }

  // Draws the horizontal rules of a page last, because x, the right end of its last column, is
  // known only then.
  void finishPage(int x) {
    if (headingsShown_) {
      if (grid_.hasStyle(kGridRowLabels) && !GridHeadingGet(grid_, 0).empty()) job_.line(left_, top_, x0_, top_);
      job_.line(left_, top_ + 3 * h_ / 2, x, top_ + 3 * h_ / 2);
    }
    job_.line(x0_, top_, x, top_);
    if (optionOn(s_, 1)) {
      for (int k = 1; k <= sliceRows(); ++k) {
        const int y = top_ + headingDepth() + k * pitch_;
        job_.line(left_, y, x, y);
      }
    } else {
      job_.line(left_, sliceBottom(), x, sliceBottom());
    }
  }

  GridWindow& grid_;
  PrintJob& job_;
  GridPrintSettings& s_;
  const int firstRow_, lastRow_, firstColumn_, lastColumn_;
  int left_ = 0, right_ = 0, top_ = 0, bottom_ = 0;
  int h_ = 0, pitch_ = 0, average_ = 0;
  bool hasHeadings_ = false;
  bool headingsShown_ = false;
  std::vector<int> widths_;
  int labelWidth_ = 0;
  int sliceFirst_ = 0, sliceLast_ = 0;
  int x0_ = 0;
};

}  // namespace

void gridPrintOnto(GridWindow& grid, PrintJob& job, int firstRow, int lastRow, int firstColumn, int lastColumn,
                   int index) {
  // The job's page should have been started from the same record, since the margins and paper size
  // are taken from it here.
  GridPrinter(grid, job, gridPrintSettings(index), firstRow, lastRow, firstColumn, lastColumn).print();
}

int YYGridPrint(GridWindow& grid, int firstRow, int lastRow, int firstColumn, int lastColumn, int index,
                std::string_view documentName) {
  const GridPrintSettings& s = gridPrintSettings(index);
  const std::string name = index == 1 && !documentName.empty() ? std::string(documentName) : "Untitled";
  platform::PrintPageRequest page;
  // The record keeps the paper as printed, the request takes it upright beside the landscape flag:
  // a record of 11000 by 8500 in landscape is sent as 8500 by 11000.
  page.paperWidth = s.landscape ? s.paperHeight : s.paperWidth;
  page.paperHeight = s.landscape ? s.paperWidth : s.paperHeight;
  page.landscape = s.landscape;
  page.pdfFile = s.pdfFile;
  const std::unique_ptr<PrintJob> job = platform::startPrintJob(grid.native, name, page);
  if (job == nullptr) return 0;
  gridPrintOnto(grid, *job, firstRow, lastRow, firstColumn, lastColumn, index);
  return job->finish() ? 1 : 0;
}

}  // namespace orva
