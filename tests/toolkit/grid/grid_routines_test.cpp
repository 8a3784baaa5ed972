// The public routines that shape and query a grid: sizes and their limits (1017, 1018), rebuilding
// the columns, the current cell and its event value, locks, clearing, cell information, headings,
// and the failures of a missing dialog or field.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_copy.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// Exercises the routines that set a grid's size, columns, current cell, locks and headings, mostly
// by calling one and asking WGridQuery or WInfoGridCell what changed. The five-column dialog with
// 100 rows is loaded before each test, and grid calls act on whichever dialog is current. What the
// queries do not show, such as lock bits and pixel widths, is read from gridRecord. Refused calls
// are checked twice, for their error code and for the state they leave behind.
class GridRoutines : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    WDialogLoad(kFiveColumnDialog);
  }
  // Takes column and row counted from 1 and reads the lock bit at index minus one. There is no
  // range check, so callers must pass a cell that exists.
  static bool locked(int column, int row) {
    const GridColumn& c = gridRecord(kFiveColumnDialog).columns[static_cast<std::size_t>(column) - 1];
    return (c.flags[static_cast<std::size_t>(row) - 1] & kCellLocked) != 0;
  }
  // Asks for the type of row 1 in every column, which gives a short signature of the column
  // layout: 4, 5, 6, 9, 11 for the dialog as loaded.
  static std::vector<int> columnTypes() {
    std::vector<int> types;
    for (int column = 1; column <= WGridQuery(kGridField, 1); ++column) types.push_back(WInfoGridCell(kGridField, column, 1, 2));
    return types;
  }
};

TEST_F(GridRoutines, RowsInUseStayWithinTheCapacity) {
  EXPECT_EQ(WGridQuery(kGridField, 1), 5);
  EXPECT_EQ(WGridQuery(kGridField, 2), 100);
  EXPECT_EQ(WGridQuery(kGridField, 3), 100);
  EXPECT_EQ(WGridQuery(kGridField, 16), 5);
  WGridRows(kGridField, 40);
  EXPECT_EQ(WGridQuery(kGridField, 3), 40);
  EXPECT_EQ(WGridQuery(kGridField, 2), 100);
  EXPECT_EQ(lastError(), 0);
  // Too many rows and no rows share the code 1018 but end differently: 150 is cut to 100 and takes
  // effect, while 0 leaves the count as it was.
  WGridRows(kGridField, 150);
  EXPECT_EQ(lastError(), 1018);
  EXPECT_EQ(WGridQuery(kGridField, 3), 100) << "beyond the capacity: the capacity";
  clearError();
  WGridRows(kGridField, 0);
  EXPECT_EQ(lastError(), 1018);
  EXPECT_EQ(WGridQuery(kGridField, 3), 100) << "no rows is refused";
}

TEST_F(GridRoutines, ColumnsAreRebuiltFromTheTemplatesNamedOrLeftAsTheyWere) {
  const std::array<int, 1> beyond = {6};
  WGridColumns(kGridField, 1, beyond);
  EXPECT_EQ(lastError(), 1017);
  EXPECT_EQ(columnTypes(), (std::vector<int>{4, 5, 6, 9, 11})) << "a template beyond the five changes nothing";
  clearError();
  // One template may serve several columns; template 2 is used twice here and gives type 5 twice.
  const std::array<int, 3> chosen = {2, 2, 5};
  WGridColumns(kGridField, 3, chosen);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(columnTypes(), (std::vector<int>{5, 5, 11}));
  const std::array<int, 2> firstTemplate = {0, -4};
  WGridColumns(kGridField, 2, firstTemplate);
  EXPECT_EQ(columnTypes(), (std::vector<int>{4, 4})) << "numbers below 1 take the first template";
  // The columns are 4, 4 at this point, so getting all five types back shows a rebuild from the
  // templates, unlike the bad template number above, which left the old columns standing.
  WGridColumns(kGridField, 0, {});
  EXPECT_EQ(lastError(), 1018) << "no columns is a failed build";
  EXPECT_EQ(columnTypes(), (std::vector<int>{4, 5, 6, 9, 11})) << "a failed build gives one column per template";
}

TEST_F(GridRoutines, ColumnWidthsInDialogUnitsBecomePixelsOfTheDialogFont) {
  const std::array<int, 2> templates = {1, 3};
  const std::array<int, 2> widths = {20, 36};
  WGridColumns(kGridField, 2, templates, widths);
  // Asked for at run time because it depends on the font. With a base unit of 8, a width of 20
  // would become 20 * 8 / 4 = 40 pixels; multiplying first keeps the integer division exact for
  // longer.
  const int unitsX = platform::dialogBaseUnits().x;
  EXPECT_EQ(gridRecord(kFiveColumnDialog).columns[0].width, 20 * unitsX / 4);
  EXPECT_EQ(gridRecord(kFiveColumnDialog).columns[1].width, 36 * unitsX / 4);
}

TEST_F(GridRoutines, RebuildingTheColumnsMakesTheFirstCellCurrentAndItsEventValue) {
  WGridSetCell(kGridField, 3, 20);
  EXPECT_EQ(WGridQuery(kGridField, 4), 3);
  EXPECT_EQ(WGridQuery(kGridField, 5), 20);
  DialogRecord& record = loaded(kFiveColumnDialog).record;
  record.currentField = kGridField;
  // Plants an outdated event value, column 3 and row 20 packed as 786452, so that the rebuild has
  // to replace it with column 1, row 1, which is 0x40001.
  record.previousGridCell = (3 << 18) + 20;
  const std::array<int, 2> templates = {1, 2};
  WGridColumns(kGridField, 2, templates);
  EXPECT_EQ(WGridQuery(kGridField, 4), 1);
  EXPECT_EQ(WGridQuery(kGridField, 5), 1);
  EXPECT_EQ(record.previousGridCell, 0x40001);
  EXPECT_EQ(WGridQuery(kGridField, 9), 1) << "scrolled back to the top";
}

TEST_F(GridRoutines, EventCellValuesSplitIntoColumnAndRow) {
  int column = 0;
  int row = 0;
  // The low 18 bits hold the row and the bits above them the column, so 786449 splits into 3 and
  // 17.
  EXPECT_EQ(WGridEventCell((3 << 18) | 17, column, row), 17);
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, 17);
  EXPECT_EQ(WGridEventCell(static_cast<int>(0xFFFFFFFFu), column, row), 0x3FFFF);
  // With all 32 bits set, an unsigned shift by 18 leaves 14 bits, 16383; a signed shift would give
  // -1.
  EXPECT_EQ(column, 0x3FFF) << "the column is shifted without its sign";
}

TEST_F(GridRoutines, OnlyStateOneUnlocksACell) {
  for (const int state : {2, 0, 5}) {
    // Unlocks the cell on each pass, so the lock seen afterwards comes from the state under test
    // and not from the pass before.
    WGridStateCell(kGridField, 2, 7, 1);
    EXPECT_FALSE(locked(2, 7));
    WGridStateCell(kGridField, 2, 7, state);
    EXPECT_TRUE(locked(2, 7)) << state;
  }
  WGridState(kGridField, 3, 0);
  EXPECT_TRUE(locked(3, 1));
  EXPECT_TRUE(locked(3, 100));
  EXPECT_FALSE(locked(2, 1));
  WGridState(kGridField, 3, 1);
  EXPECT_FALSE(locked(3, 50));
  EXPECT_EQ(lastError(), 0);
  // Each pair lies just outside the 5 columns and 100 rows on one side only, so every bound is
  // tested by itself.
  for (const auto& [column, row] : {std::pair{6, 1}, std::pair{0, 1}, std::pair{2, 0}, std::pair{2, 101}}) {
    clearError();
    WGridStateCell(kGridField, column, row, 0);
    EXPECT_EQ(lastError(), 1017) << column << ", " << row;
  }
}

TEST_F(GridRoutines, ClearingACellEmptiesItButNotAMenu) {
  const std::array<int, 1> checked = {1};
  WGridPutCheckBox(kGridField, kCheckColumn, checked, 1);
  WGridClearCell(kGridField, kCheckColumn, 1);
  // Starts at -1 so that the 0 below must have been delivered by the get.
  int state = -1;
  WGridGetCellCheckBox(kGridField, kCheckColumn, 1, state);
  EXPECT_EQ(state, 0);
  WGridPutCellInteger(kGridField, kIntegerColumn, 4, 12);
  // A locked cell can still be cleared by the program; the value goes and only the lock bit
  // remains.
  WGridStateCell(kGridField, kIntegerColumn, 4, 0);
  WGridClearCell(kGridField, kIntegerColumn, 4);
  EXPECT_EQ(WInfoGridCell(kGridField, kIntegerColumn, 4, 1), 0);
  EXPECT_TRUE(locked(kIntegerColumn, 4)) << "the lock stays";
  EXPECT_EQ(lastError(), 0);
  WGridClearCell(kGridField, kMenuColumn, 1);
  EXPECT_EQ(lastError(), 1111);
  clearError();
  // The two ends differ: row 0 is passed over silently, while row 101 is an error.
  WGridClearCell(kGridField, kIntegerColumn, 0);
  EXPECT_EQ(lastError(), 0) << "a row below 1 does nothing";
  WGridClearCell(kGridField, kIntegerColumn, 101);
  EXPECT_EQ(lastError(), 1017);
}

TEST_F(GridRoutines, CellInformationSaysWhetherACellHoldsAValueAndOfWhatType) {
  const std::vector<std::string> blank = {"   "};
  WGridPutString(kGridField, kTextColumn, blank, 1);
  EXPECT_EQ(WInfoGridCell(kGridField, kTextColumn, 1, 1), 0) << "blanks are no value";
  const std::vector<std::string> word = {"x"};
  WGridPutString(kGridField, kTextColumn, word, 1);
  EXPECT_EQ(WInfoGridCell(kGridField, kTextColumn, 1, 1), 1);
  EXPECT_EQ(WInfoGridCell(kGridField, kRealColumn, 1, 2), 6);
  EXPECT_EQ(WInfoGridCell(kGridField, kMenuColumn, 1, 2), 11);
  EXPECT_EQ(WInfoGridCell(kGridField, kRealColumn, 1, 3), 0);
  EXPECT_EQ(lastError(), 0);
  // The 0 returned for a bad column looks the same as an answer of 0, so only the error code tells
  // them apart.
  EXPECT_EQ(WInfoGridCell(kGridField, 9, 1, 2), 0);
  EXPECT_EQ(lastError(), 1017);
  clearError();
  EXPECT_EQ(WInfoGridCell(kGridField, kTextColumn, 101, 1), 0) << "a row beyond the rows in use";
  EXPECT_EQ(lastError(), 1017);
}

TEST_F(GridRoutines, HeadingsTakeTheirTextsWithoutTrailingBlanks) {
  WGridLabelColumn(kGridField, 2, "Depth   ");
  WGridLabelColumn(kGridField, 0, "Row");
  const std::vector<platform::HeaderItem> items = platform::gridHeadingItems(nativeGrid(kFiveColumnDialog));
  // Item 0 is the heading above the row labels, which makes six items for five columns and puts
  // column 2 at index 2. The assertion stops the test before a shorter list is indexed.
  ASSERT_EQ(items.size(), 6U);
  EXPECT_EQ(items[2].text, "Depth");
  EXPECT_EQ(items[0].text, "Row");
  EXPECT_EQ(lastError(), 0);
  WGridLabelColumn(kGridField, 6, "none");
  EXPECT_EQ(lastError(), 1017);
}

TEST_F(GridRoutines, AGridIsNamedByAFieldOfTheCurrentDialog) {
  for (int code = 1; code <= 16; ++code) EXPECT_EQ(WGridQuery(0, code), 0) << "no grid editor window: code " << code;
  WGridRows(0, 5);
  EXPECT_EQ(lastError(), 1006);
  clearError();
  WGridRows(1, 5);
  EXPECT_EQ(lastError(), 1006) << "a push button is not a grid";
  clearError();
  WDialogUnload();
  WGridRows(kGridField, 5);
  // Without a current dialog the code is 1005, not the 1006 of a field that is no grid.
  EXPECT_EQ(lastError(), 1005);
  EXPECT_EQ(WGridQuery(kGridField, 1), 0);
}

TEST_F(GridRoutines, SettingACellScrollsItIntoView) {
  WGridSetCell(kGridField, 2, 60);
  const int first = WGridQuery(kGridField, 9);
  const int pageRows = gridRecord(kFiveColumnDialog).pageRows;
  EXPECT_LE(first, 60);
  // Together with the line above, this puts row 60 inside the page, which runs from first to first
  // + pageRows - 1.
  EXPECT_GT(first + pageRows, 60);
  WGridSetCell(kGridField, 2, 101);
  EXPECT_EQ(lastError(), 1017);
  EXPECT_EQ(WGridQuery(kGridField, 5), 60);
}

TEST_F(GridRoutines, ACopyIntoAnotherInstanceTakesTheCellsAndTheCurrentCell) {
  const std::array<int, 3> values = {4, 5, 6};
  WGridPutInteger(kGridField, kIntegerColumn, values, 3);
  WGridRows(kGridField, 30);
  WGridSetCell(kGridField, 2, 25);
  const int copy = kFiveColumnDialog + 1000;
  // Loading the second instance makes it current, so the gets and queries after the copy read the
  // copy and not the source.
  WDialogLoad(kFiveColumnDialog, copy);
  // The destination comes first and the source second.
  YYGridCopyInto(gridWindow(copy), gridWindow(kFiveColumnDialog));
  std::array<int, 4> got{};
  int n = 4;
  WGridGetInteger(kGridField, kIntegerColumn, got, n);
  EXPECT_EQ(got, (std::array<int, 4>{4, 5, 6, -999}));
  EXPECT_EQ(WGridQuery(kGridField, 3), 30);
  EXPECT_EQ(WGridQuery(kGridField, 5), 25);
  // Kept in a variable because the same query answers for the original once that dialog is
  // selected.
  const int copyFirstRow = WGridQuery(kGridField, 9);
  WDialogSelect(kFiveColumnDialog);
  EXPECT_EQ(copyFirstRow, WGridQuery(kGridField, 9)) << "the same scroll position";
  // Row 25 had to be scrolled to, so equal positions are not merely two grids still at the top.
  EXPECT_GT(copyFirstRow, 1);
}

}  // namespace
}  // namespace orva
