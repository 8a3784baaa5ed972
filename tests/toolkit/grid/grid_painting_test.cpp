// Painting the cells: the grid lines, texts where their column's editor shows them, and the
// colours of plain, locked and own-coloured cells.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grid_operations.h"
#include "toolkit/grid/grids.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// Probes a grabbed picture of the cell area for the colours and shapes that cells should show. A
// test fills or restyles the grid, grabs a picture, and then looks at single pixels or searches a
// cell's inside; the places come from cellFrame, so the probes follow the column widths in the
// grid's record. A picture is a snapshot: a change made after the grab needs a new one. Colours
// keep red in the low byte, so 0x0000FF is red and 0xFF0000 blue.
constexpr int kGridWhite = 0xFFFFFF;
constexpr int kButtonFace = 0xF0F0F0;
constexpr int kGridBlack = 0x000000;

// Keeps a picture as a PPM file (ORVA_GRID_KEEP names the folder), to look at.
void savePicture(const platform::WidgetPicture& shown, const std::string& name) {
  // Binary mode, since a pixel byte of 0x0A must not be turned into another line end. A file that
  // cannot be opened is passed over: the picture is for looking at and decides no test.
  std::FILE* file = std::fopen(name.c_str(), "wb");
  if (file == nullptr) return;
  std::fprintf(file, "P6 %d %d 255\n", shown.width, shown.height);
  for (const int rgb : shown.pixels) {
    // PPM wants red, green, blue, and the low byte is red, so 0x0000FF is written as FF 00 00.
    const unsigned char bytes[3] = {static_cast<unsigned char>(rgb & 0xFF), static_cast<unsigned char>((rgb >> 8) & 0xFF),
                                    static_cast<unsigned char>((rgb >> 16) & 0xFF)};
    std::fwrite(bytes, 1, 3, file);
  }
  std::fclose(file);
}

class GridPainting : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kFiveColumnDialog);
  }
  static platform::WidgetPicture picture() { return platform::grabGridCells(nativeGrid(kFiveColumnDialog)); }
  // A pixel inside the cell (from 1), dx and dy from the cell's far corner.
  static int farCorner(const platform::WidgetPicture& shown, int column, int row, int dx = 2, int dy = 2) {
    const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), column - 1, row - 1);
    // The frame ends before right, and right - 1 is the line shared with the next column, so the
    // default of 2 probes two pixels inside that line, where the tests expect the cell's
    // background.
    return shown.at(cell.right - 1 - dx, cell.bottom - 1 - dy);
  }
  // Whether any pixel inside the cell has the colour.
  static bool cellShows(const platform::WidgetPicture& shown, int column, int row, int rgb) {
    const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), column - 1, row - 1);
    // The outermost pixels are skipped because the grid lines are black too: a search for black
    // text would find them even in an empty cell.
    for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
      for (int x = cell.left + 1; x < cell.right - 1; ++x) {
        if (shown.at(x, y) == rgb) return true;
      }
    }
    return false;
  }
};

TEST_F(GridPainting, GridLinesSeparateTheCells) {
  const platform::WidgetPicture shown = picture();
  const platform::PixelRect cell = cellFrame(gridRecord(kFiveColumnDialog), 1, 1);
  EXPECT_EQ(shown.at(cell.left, cell.top + 3), kGridBlack) << "the line left of the cell";
  EXPECT_EQ(shown.at(cell.left + 3, cell.top), kGridBlack) << "the line above it";
  EXPECT_EQ(shown.at(cell.right - 1, cell.top + 3), kGridBlack) << "the line it shares with the next column";
}

TEST_F(GridPainting, PlainCellsAreWhiteAndLockedOnesButtonFace) {
  WGridStateCell(kGridField, kTextColumn, 2, 0);
  const platform::WidgetPicture shown = picture();
  EXPECT_EQ(farCorner(shown, kTextColumn, 1), kGridWhite);
  EXPECT_EQ(farCorner(shown, kTextColumn, 2), kButtonFace);
}

TEST_F(GridPainting, TextsShowInTheirCellsAndOwnColoursOverTheColumns) {
  const std::vector<std::string> texts = {"Wenner"};
  WGridPutString(kGridField, kTextColumn, texts, 1);
  // Counts from 0, unlike the WGrid calls: row 1 here is row 2 in the checks below.
  GridCellColours(gridWindow(kFiveColumnDialog), kIntegerColumn - 1, 1, -1, 0x0000FF);
  const platform::WidgetPicture shown = picture();
  EXPECT_TRUE(cellShows(shown, kTextColumn, 1, kGridBlack)) << "the text";
  if (const char* keep = std::getenv("ORVA_GRID_KEEP")) savePicture(shown, std::string(keep) + "/texts.ppm");
  EXPECT_FALSE(cellShows(shown, kTextColumn, 2, kGridBlack));
  EXPECT_EQ(farCorner(shown, kIntegerColumn, 2), 0x0000FF) << "a red background of its own";
  EXPECT_EQ(farCorner(shown, kIntegerColumn, 3), kGridWhite);
}

TEST_F(GridPainting, AColumnOfOnePixelIsLeftOutAndTheNextStillPainted) {
  const std::array<int, 2> templates = {1, 2};
  const std::array<int, 2> widths = {1, 40};
  WGridColumns(kGridField, 2, templates, widths);
  // Guards the premise: if the grid widened the narrow column, the checks below would no longer be
  // about a column of one pixel.
  ASSERT_EQ(gridRecord(kFiveColumnDialog).columns[0].width, 1);
  const platform::WidgetPicture shown = picture();
  EXPECT_EQ(farCorner(shown, 2, 2), kGridWhite);
  EXPECT_EQ(shown.at(0, cellFrame(gridRecord(kFiveColumnDialog), 0, 3).top + 3), kGridBlack)
      << "the lines of both columns fall on the first";
}

TEST_F(GridPainting, CheckedAndUncheckedBoxesLookApart) {
  const std::array<int, 3> states = {1, 0, 2};
  WGridPutCheckBox(kGridField, kCheckColumn, states, 3);
  const platform::WidgetPicture shown = picture();
  const platform::PixelRect checked = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 0);
  const platform::PixelRect unchecked = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 1);
  const platform::PixelRect third = cellFrame(gridRecord(kFiveColumnDialog), kCheckColumn - 1, 2);
  int differ = 0;
  int thirdDiffers = 0;
  // Compares the three boxes pixel by pixel at equal offsets from their own frames, leaving out
  // the grid lines. This relies on cells of equal size, as the checked one gives the bounds for
  // all three.
  for (int y = 1; y < checked.bottom - checked.top - 1; ++y) {
    for (int x = 1; x < checked.right - checked.left - 1; ++x) {
      if (shown.at(checked.left + x, checked.top + y) != shown.at(unchecked.left + x, unchecked.top + y)) ++differ;
      if (shown.at(third.left + x, third.top + y) != shown.at(unchecked.left + x, unchecked.top + y)) ++thirdDiffers;
    }
  }
  EXPECT_GT(differ, 4) << "the check mark";
  EXPECT_EQ(thirdDiffers, 0) << "only 1 paints a check mark";
  if (const char* keep = std::getenv("ORVA_GRID_KEEP")) savePicture(shown, std::string(keep) + "/checks.ppm");
}

// The leftmost and rightmost columns and the top row of the dark pixels inside a cell, relative to
// the cell's frame; all -1 when it has none.
struct DarkBounds {
  int left = -1;
  int right = -1;
  int top = -1;
};
// Scans row by row, so the first dark pixel found fixes the top, while left and right have to be
// compared in later rows too. The starting -1 needs no special case in std::max, as dx is at least
// 1.
DarkBounds darkBounds(const platform::WidgetPicture& shown, const platform::PixelRect& cell) {
  DarkBounds found;
  for (int y = cell.top + 1; y < cell.bottom - 1; ++y) {
    for (int x = cell.left + 1; x < cell.right - 1; ++x) {
      const int rgb = shown.at(x, y);
      // Dark means that the three channels add up to at most 384: 0x808080 just counts, button
      // face with 720 does not, and the pale edge pixels of smoothed letters drop out.
      if ((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF) > 3 * 0x80) continue;
      const int dx = x - cell.left;
      if (found.left < 0 || dx < found.left) found.left = dx;
      found.right = std::max(found.right, dx);
      if (found.top < 0) found.top = y - cell.top;
    }
  }
  return found;
}

TEST_F(GridPainting, ALockedCellShowsItsOwnColoursOnlyWithStyle0x10) {
  WGridStateCell(kGridField, kTextColumn, 2, 0);
  GridCellColours(gridWindow(kFiveColumnDialog), kTextColumn - 1, 1, 0x0000FF, 0xFF0000);
  EXPECT_EQ(farCorner(picture(), kTextColumn, 2), kButtonFace) << "black on button face, its colours set aside";
  platform::NativeGrid& grid = nativeGrid(kFiveColumnDialog);
  // The bit is added to the style in force, so that only this one property differs between the two
  // pictures.
  grid.setStyle(grid.style() | kGridOwnColoursWhenLocked);
  EXPECT_EQ(farCorner(picture(), kTextColumn, 2), 0xFF0000);
}

TEST_F(GridPainting, ASelectedBlockIsHighlightedOnlyWhileTheFocusIsInTheGrid) {
  // Red 0x00, green 0x78, blue 0xD7, as the low byte is red.
  constexpr int kHighlight = 0xD77800;
  WGridSetCell(kGridField, 1, 1);
  platform::simulateGridFocus(nativeGrid(kFiveColumnDialog));
  platform::simulateHeaderClick(nativeGrid(kFiveColumnDialog), -1, 2, false);
  EXPECT_EQ(farCorner(picture(), kIntegerColumn, 3), kHighlight);
  EXPECT_EQ(farCorner(picture(), kTextColumn, 3), kGridWhite);
  // Only the focus moves; nothing here clears the block, so the white that follows comes from the
  // lost focus.
  dialog(kFiveColumnDialog).focusField(indexOf(kFiveColumnDialog, 1));
  EXPECT_EQ(farCorner(picture(), kIntegerColumn, 3), kGridWhite) << "the focus on the OK button";
}

TEST_F(GridPainting, ADisabledGridIsGreyOnButtonFace) {
  const std::vector<std::string> texts = {"Wenner"};
  WGridPutString(kGridField, kTextColumn, texts, 1);
  dialog(kFiveColumnDialog).setFieldEnabled(indexOf(kFiveColumnDialog, kGridField), false);
  const platform::WidgetPicture shown = picture();
  EXPECT_EQ(farCorner(shown, kTextColumn, 1), kButtonFace);
  EXPECT_FALSE(cellShows(shown, kTextColumn, 1, kGridBlack)) << "the text is grey";
  EXPECT_FALSE(nativeGrid(kFiveColumnDialog).hasEditor()) << "a disabled grid has no editor";
}

TEST_F(GridPainting, ARightAlignedNumberEndsWhereItsEditorShowsIt) {
  WDialogLoad(kSevenColumnDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  constexpr int kRightAligned = 3;
  WGridPutReal(kGridField, kRightAligned, std::array<float, 2>{12.5F, 12.5F}, 2);
  // Both rows hold the same value, but row 2 becomes the current cell and shows its editor, while
  // row 1 is painted by the grid: the two can be compared within one picture.
  WGridSetCell(kGridField, kRightAligned, 2);
  // picture() is tied to the five-column dialog, so this grid is grabbed directly.
  const platform::WidgetPicture shown = platform::grabGridCells(nativeGrid(kSevenColumnDialog));
  const GridRecord& record = gridRecord(kSevenColumnDialog);
  const DarkBounds painted = darkBounds(shown, cellFrame(record, kRightAligned - 1, 0));
  const DarkBounds edited = darkBounds(shown, cellFrame(record, kRightAligned - 1, 1));
  // Without dark pixels both bounds would be -1 and agree, so the comparisons below first need
  // text found in both cells.
  ASSERT_GE(painted.right, 0);
  ASSERT_GE(edited.right, 0);
  EXPECT_NEAR(painted.right, edited.right, 1) << "the painted text ends where the editor's does";
  EXPECT_GT(painted.left, cellFrame(record, kRightAligned - 1, 0).right - cellFrame(record, kRightAligned - 1, 0).left - 50)
      << "right-aligned";
  EXPECT_NEAR(painted.top, edited.top, 1);
  const std::vector<std::string> texts = {"WENNER", "WENNER"};
  WGridPutString(kGridField, 1, texts, 2);
  WGridSetCell(kGridField, 1, 2);
  const platform::WidgetPicture left = platform::grabGridCells(nativeGrid(kSevenColumnDialog));
  EXPECT_NEAR(darkBounds(left, cellFrame(record, 0, 0)).left, darkBounds(left, cellFrame(record, 0, 1)).left, 1)
      << "a left-aligned text starts where its editor's does";
}

}  // namespace
}  // namespace orva
