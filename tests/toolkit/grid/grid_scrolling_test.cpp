// Scrolling and sizing a grid: the scroll scale of long grids, the wheel's remainder, pages and
// the thumb, whole columns sideways with the current cell following, column widths dragged within
// their limits, a dialog made smaller keeping the current row in view, and dialog units of the
// grid's font.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_layout.h"
#include "toolkit/grid/grid_repaint.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>

namespace orva {
namespace {

using namespace testing_support;
using platform::ScrollAction;

// Every test starts with the five-column dialog shown modeless. pageRows and columnWidth stay tied
// to that dialog, while firstRow names only a field.
class GridScrolling : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kFiveColumnDialog);
  }
  static platform::NativeGrid& grid() { return nativeGrid(kFiveColumnDialog); }
  // WGridQuery answers for the dialog in use, so after a WDialogLoad of another dialog this no
  // longer speaks of the grid that grid() returns.
  static int firstRow() { return WGridQuery(kGridField, 9); }
  static int pageRows() { return gridRecord(kFiveColumnDialog).pageRows; }
  static int columnWidth(int column) { return gridRecord(kFiveColumnDialog).columns[static_cast<std::size_t>(column) - 1].width; }
};

TEST(GridScrollScale, IsThePowerOfTwoThatKeepsPositionsWithinSixteenBits) {
  // All eight cases fit the smallest power of two for which rows / scale, in whole numbers, is at
  // most 65536. 131073 / 2 is still 65536 and keeps scale 2; 131074 / 2 is 65537 and needs 4.
  const std::array<std::pair<int, int>, 8> cases = {{{1, 1}, {65536, 1}, {65537, 2}, {100000, 2}, {131072, 2}, {131073, 2}, {131074, 4}, {200000, 4}}};
  for (const auto& [rows, scale] : cases) EXPECT_EQ(scrollScaleOf(rows), scale) << rows;
}

TEST_F(GridScrolling, ALongGridScrollsInUnitsOfItsScale) {
  WDialogLoad(kLongGridDialog);
  const platform::ScrollBarState bar = platform::gridScrollBar(nativeGrid(kLongGridDialog), true);
  EXPECT_EQ(bar.maximum, 49999);
  EXPECT_EQ(gridRecord(kLongGridDialog).scrollScale, 2);
  platform::simulateGridScroll(nativeGrid(kLongGridDialog), true, ScrollAction::ThumbPosition, 25000);
  EXPECT_EQ(WGridQuery(kGridField, 9), 50001) << "thumb position 25000 is row 50000 (from 0)";
  // Row 50000 from 0 divided by scale 2 gives 25000 again, so the thumb stays where it was
  // dropped.
  EXPECT_EQ(platform::gridScrollBar(nativeGrid(kLongGridDialog), true).position, 25000);
}

TEST_F(GridScrolling, TheWheelScrollsALineForEveryWholeNotch) {
  // A notch is 120 and negative turns go down. The first -60 is kept as a remainder, the second
  // completes -120 and moves one line; -360 then moves three, from row 2 to 5.
  platform::simulateGridWheel(grid(), -60);
  EXPECT_EQ(firstRow(), 1);
  platform::simulateGridWheel(grid(), -60);
  EXPECT_EQ(firstRow(), 2) << "two halves make one line down";
  platform::simulateGridWheel(grid(), -360);
  EXPECT_EQ(firstRow(), 5);
  platform::simulateGridWheel(grid(), 120);
  EXPECT_EQ(firstRow(), 4);
}

TEST_F(GridScrolling, PagesAndTheThumbKeepTheLastPageFullAndTheCurrentRowInView) {
  // With a page of one row, a page and a line would scroll alike and the checks below could not
  // tell them apart.
  ASSERT_GT(pageRows(), 1);
  platform::simulateGridScroll(grid(), true, ScrollAction::PageForward);
  EXPECT_EQ(firstRow(), pageRows() + 1);
  EXPECT_EQ(WGridQuery(kGridField, 5), firstRow()) << "the current row follows into the page";
  // Position 100 lies past the last full page of the 100 rows. With 10 rows a page the first row
  // stops at 91, which is bar position 90 because positions count from 0.
  platform::simulateGridScroll(grid(), true, ScrollAction::ThumbPosition, 100);
  EXPECT_EQ(firstRow(), 100 - pageRows() + 1) << "no empty rows below the last";
  platform::simulateGridScroll(grid(), true, ScrollAction::LineForward);
  EXPECT_EQ(firstRow(), 100 - pageRows() + 1);
  EXPECT_EQ(platform::gridScrollBar(grid(), true).position, 100 - pageRows()) << "a line that scrolls nothing leaves the bar";
  platform::simulateGridScroll(grid(), true, ScrollAction::ThumbPosition, 0);
  platform::simulateGridScroll(grid(), true, ScrollAction::LineBack);
  EXPECT_EQ(firstRow(), 1);
  // Paging down and dragging to the end took the current row past the first page, so the return to
  // the top pulls it back just far enough to be shown.
  EXPECT_EQ(WGridQuery(kGridField, 5), pageRows()) << "the current row stays on the last row of the page";
}

TEST_F(GridScrolling, LinesScrollOnWhileTheEditorHasTheFocusAndTheCurrentRowFollows) {
  // The editor moving to the row that follows gave the focus to the grid for a moment, and the grid
  // scrolled back to the row the editor left: the arrow moved the rows by fits and starts.
  WGridSetCell(kGridField, 2, 1);
  platform::simulateGridFocus(grid());
  ASSERT_TRUE(grid().editorHasFocus());
  for (int line = 1; line <= 4; ++line) {
    platform::simulateGridScroll(grid(), true, ScrollAction::LineForward);
    EXPECT_EQ(firstRow(), 1 + line) << "line " << line;
    EXPECT_EQ(WGridQuery(kGridField, 5), 1 + line) << "the current row follows onto the first row shown, line " << line;
  }
  EXPECT_TRUE(grid().editorHasFocus());
}

TEST_F(GridScrolling, WideColumnsScrollSidewaysAndTheCurrentColumnFollows) {
  const std::array<int, 5> templates = {1, 2, 3, 4, 5};
  const std::array<int, 5> widths = {100, 100, 100, 100, 100};
  WGridColumns(kGridField, 5, templates, widths);
  const GridRecord& record = gridRecord(kFiveColumnDialog);
  // The record counts columns from 0: 1 is the second column, and the 3 below is column 4, from
  // which the last two columns fill the view.
  EXPECT_EQ(record.lastVisibleColumn, 1) << "two of the columns fit";
  EXPECT_EQ(record.fitColumn, 3);
  WGridSetCell(kGridField, 5, 1);
  // Column 5 can be shown whole only beside column 4, so the view starts at 4.
  EXPECT_EQ(WGridQuery(kGridField, 8), 4) << "the current column becomes the last whole column";
  // Item 1 is column 1: a hidden heading keeps its place in the list with width 0, so the item
  // numbers do not shift.
  EXPECT_EQ(platform::gridHeadingItems(grid())[1].width, 0) << "headings left of the view are hidden";
  WGridSetCell(kGridField, 1, 1);
  EXPECT_EQ(WGridQuery(kGridField, 8), 1);
}

TEST_F(GridScrolling, DraggedColumnsStayBetweenTheirNarrowestAndTheCellArea) {
  // A drag of -1000 is far more than the column has, so the width ends at the lower limit; the
  // heading item is one pixel narrower than its column.
  platform::simulateHeadingDrag(grid(), 1, -1000);
  EXPECT_EQ(columnWidth(kTextColumn), 14);
  EXPECT_EQ(platform::gridHeadingItems(grid())[1].width, 13);
  platform::simulateHeadingDrag(grid(), 5, -1000);
  EXPECT_EQ(columnWidth(kMenuColumn), 14 + grid().scrollBarWidth()) << "a menu column keeps room for its arrow";
  platform::simulateHeadingDrag(grid(), 2, 5000);
  EXPECT_EQ(columnWidth(kIntegerColumn), gridWindow(kFiveColumnDialog).cellAreaWidth);
  WDialogLoad(kSevenColumnDialog);
  const int before = gridRecord(kSevenColumnDialog).columns[0].width;
  platform::simulateHeadingDrag(nativeGrid(kSevenColumnDialog), 1, -1000);
  EXPECT_EQ(gridRecord(kSevenColumnDialog).columns[0].width, before) << "without style 0x2000 no divider moves";
}

TEST_F(GridScrolling, ADialogMadeSmallerKeepsTheCurrentRowInView) {
  platform::NativeDialog& five = dialog(kFiveColumnDialog);
  const int pagesAtFirst = pageRows();
  // Growing first makes a page longer than the original one, so its last row cannot stay in view
  // without scrolling once the dialog shrinks. The later clientHeight() is the grown height, so
  // taking off 100 restores the first size.
  platform::simulateDialogResize(five, five.clientWidth(), five.clientHeight() + 100);
  ASSERT_GT(pageRows(), pagesAtFirst) << "the grid grows with its dialog";
  const int lastOfPage = pageRows();
  WGridSetCell(kGridField, 2, lastOfPage);
  ASSERT_EQ(firstRow(), 1);
  platform::simulateDialogResize(five, five.clientWidth(), five.clientHeight() - 100);
  ASSERT_EQ(pageRows(), pagesAtFirst);
  EXPECT_EQ(WGridQuery(kGridField, 5), lastOfPage);
  // Together these two bounds put the current row on the page: if the page shrinks from 15 rows to
  // 10 with row 15 current, the first row must be from 6 to 15.
  EXPECT_LE(firstRow(), lastOfPage);
  EXPECT_GT(firstRow() + pageRows(), lastOfPage);
}

TEST(GridDialogUnits, AreMultipliedByTheFontsCellThenDivided) {
  platform::PixelRect rect{4, 8, 8, 16};
  // Across, units are multiplied by 7 and divided by 4; down, by 16 and divided by 8. So 8 across
  // gives 56 / 4 = 14. Dividing first would lose the fraction: 7 / 4 is 1, and left would be 4
  // instead of 7.
  dialogUnitsToPixels(7, 16, rect);
  EXPECT_EQ(rect.left, 7);
  EXPECT_EQ(rect.top, 16);
  EXPECT_EQ(rect.right, 14);
  EXPECT_EQ(rect.bottom, 32);
}

}  // namespace
}  // namespace orva
