// The grid editor window paged as a person pages it: Page Down and Page Up pressed in the window,
// each handed by the program's loop to whatever holds the focus then, through 10,000 rows whose
// cells include some that hold no number of their column.

#include "tests/dialogs/grid_editor_fixture.h"
#include "tests/support/grid_keys.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace orva {
namespace {

using testing_support::GridEditorTest;
using testing_support::handleWaitingEvents;
using testing_support::kLargestGrid;
using testing_support::kLargestGridDialog;
using testing_support::pressWhileItScrolls;

class GridEditorPaging : public GridEditorTest {
 protected:
  static int firstRow(int window) {
    current(window);
    return WGridQuery(0, 9);
  }
};

TEST_F(GridEditorPaging, PageDownTakesTenThousandRowsToTheirEndPastCellsHoldingNoNumber) {
  // The window stopped paging for good at the first row the current cell followed onto whose
  // value the editor shows as no number: leaving the untouched editor was refused.
  constexpr int kRows = 10000;
  WDialogLoad(kLargestGridDialog);
  WGridRows(kLargestGrid, kRows);
  const int window = openEditor(0, 2, {}, kLargestGrid, kLargestGridDialog);
  ASSERT_GT(window, 0);
  native(window).place(native(window).frameX(), native(window).frameY(), 560, 700);
  handleWaitingEvents();
  platform::NativeGrid& shown = grid(window).native;
  platform::simulateGridFocus(shown);
  handleWaitingEvents();
  const int page = grid(window).record.pageRows;
  ASSERT_GT(page, 20) << "the window shows a page of rows";
  current(window);
  const std::array<double, 3> noNumbers = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                                           -std::numeric_limits<double>::infinity()};
  // Rows the current cell follows onto as the pages go down (1 + k pages), from 1.
  const std::array<int, 3> landings = {1 + 40 * page, 1 + 150 * page, 1 + 300 * page};
  for (std::size_t k = 0; k < landings.size(); ++k) WGridPutCellDouble(0, 1, landings[k], noNumbers[k]);
  const int widgets = platform::gridWidgetCount(shown);

  pressWhileItScrolls(shown, platform::GridKey::PageDown, [window] { return firstRow(window); });
  EXPECT_EQ(firstRow(window), kRows - page + 1) << "the last page is shown";
  EXPECT_EQ(WGridQuery(0, 5), kRows - page + 1) << "the current row follows";
  EXPECT_EQ(statusPart(window, 2), "\t\t" + std::to_string(kRows - page + 1)) << "the status bar shows it";
  testing_support::pressInGrid(shown, platform::GridKey::PageUp, false, true);
  EXPECT_EQ(firstRow(window), 1) << "Ctrl+Page Up goes back to the first row";
  EXPECT_TRUE(std::isnan(cell(1, landings[0]))) << "the cells passed keep their values";
  EXPECT_EQ(cell(1, landings[1]), std::numeric_limits<float>::infinity());
  EXPECT_EQ(platform::gridWidgetCount(shown), widgets) << "no editor is kept once left";
}

}  // namespace
}  // namespace orva
