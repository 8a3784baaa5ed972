// The clipboard and the context menu: blocks copied as tab-separated lines, pastes that each
// column takes as its kind allows (and passes over what lies outside the grid), clearing, and the
// menu's items greyed where a locked cell or a read-only grid forbids them.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_clipboard.h"
#include "toolkit/grid/grid_context_menu.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grids.h"
#include "toolkit/window/menus.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using platform::GridKey;

// Plays keys, mouse presses and menu choices on the grid of a shown dialog and reads the outcome
// back through the WGrid calls, the clipboard and the event queue. SetUp fills the first rows of
// the columns; enter and selectBlock then set the current cell or a block, on which copy, paste
// and delete act. Columns and rows count from 1 in the WGrid calls but from 0 in cellFrame. The
// keys go to the grid with the simulated focus, so the focus has to be given before them.
constexpr int kNavigationDialog = 305;

class GridClipboard : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    // The dialog comes first, because the values below are put into its grid.
    showModeless(kNavigationDialog);
    const std::vector<std::string> texts = {"a", "d"};
    WGridPutString(kGridField, kTextColumn, texts, 2);
    WGridPutInteger(kGridField, kIntegerColumn, std::array<int, 2>{1, 2}, 2);
    // Only one value: the real cell of row 2 stays empty, which the copied block relies on.
    WGridPutReal(kGridField, kRealColumn, std::array<float, 1>{1.5F}, 1);
    WGridPutCheckBox(kGridField, kCheckColumn, std::array<int, 2>{1, 0}, 2);
  }
  static platform::NativeGrid& grid() { return nativeGrid(kNavigationDialog); }
  static GridWindow& window() { return gridWindow(kNavigationDialog); }
  static void enter(int column, int row) {
    WGridSetCell(kGridField, column, row);
    platform::simulateGridFocus(grid());
  }
  // Makes the first cell current and then presses in the opposite corner, with the last argument
  // true so that the block is extended instead of started anew. The press lands 4 pixels inside
  // the cell, clear of its border.
  static void selectBlock(int column1, int row1, int column2, int row2) {
    WGridSetCell(kGridField, column1, row1);
    platform::simulateGridFocus(grid());
    const platform::PixelRect far = cellFrame(gridRecord(kNavigationDialog), column2 - 1, row2 - 1);
    platform::simulateCellMouse(grid(), platform::SimulatedMouse::Press, 1, far.left + 4, far.top + 4, true);
  }
  // Returns at most 12 characters, with the padding trimmed; a longer text would be cut.
  static std::string text(int column, int row) {
    std::array<char, 12> cell{};
    WGridGetCellString(kGridField, column, row, cell);
    return std::string(trimmedText(std::string_view(cell.data(), cell.size())));
  }
  // Reads the first rows of the column, as many as row says, and returns the last of them. The row
  // must lie between 1 and 10, the size of the array.
  static int integer(int column, int row) {
    std::array<int, 10> values{};
    int n = row;
    WGridGetInteger(kGridField, column, values, n);
    return values[static_cast<std::size_t>(row) - 1];
  }
  static int option(int row) {
    int chosen = 0;
    WGridGetCellMenu(kGridField, kMenuColumn, row, chosen);
    return chosen;
  }
  static int check(int row) {
    int state = 0;
    WGridGetCellCheckBox(kGridField, kCheckColumn, row, state);
    return state;
  }
};

TEST_F(GridClipboard, ABlockIsCopiedAsTabSeparatedLinesWithYesAndNoForBoxes) {
  selectBlock(1, 1, 4, 2);
  platform::simulateGridKey(grid(), GridKey::C, false, true);
  // Cells are parted by tabs and each line, the last included, ends in a newline. The empty real
  // cell of row 2 still keeps its place, hence the two tabs in a row.
  EXPECT_EQ(platform::clipboardText(), std::optional<std::string>("a\t1\t1.5000\tYes\nd\t2\t\tNo\n"));
  EXPECT_EQ(YYGridClipboardKind(), kClipboardCells);
  int rows = 0;
  int columns = 0;
  YYGridClipboardSize(rows, columns);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(columns, 4);
}

TEST_F(GridClipboard, EachColumnTakesWhatItsKindAllows) {
  enter(1, 1);
  // Two lines of five cells, one for each column kind, ended by CR LF, which must not become part
  // of the last cell's text.
  platform::setClipboardText("x\t1.5E3\t12.9\tyes\tbe\r\ny\t12.9\tabc\tNo\tzz\r\n");
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(text(kTextColumn, 1), "x");
  EXPECT_EQ(integer(kIntegerColumn, 1), 1) << "an integer takes no exponent: the cell keeps its value";
  // The real column shows five significant digits: 12.9 reads 12.900 here, as 1.5 reads 1.5000
  // when copied.
  EXPECT_EQ(text(kRealColumn, 1), "12.900");
  EXPECT_EQ(check(1), 1);
  EXPECT_EQ(option(1), 2) << "the first option that begins with the text";
  EXPECT_EQ(text(kTextColumn, 2), "y");
  EXPECT_EQ(integer(kIntegerColumn, 2), 12) << "an integer ends at its decimal point";
  EXPECT_EQ(text(kRealColumn, 2), "") << "a text that is no number leaves the cell";
  EXPECT_EQ(check(2), 0);
  EXPECT_EQ(option(2), 1) << "no option begins so: the cell keeps its option";
  EXPECT_EQ(grid().editorText(), "x") << "the current cell's editor shows what was pasted into it";
}

TEST_F(GridClipboard, LinesBeyondTheLastRowAndCellsBeyondTheLastColumnArePassedOver) {
  // From column 4 in the last row, "yes" and "be" fill columns 4 and 5, and "extra" would need a
  // sixth. The lines p and q fall below row 10.
  enter(4, 10);
  platform::setClipboardText("yes\tbe\textra\np\nq\n");
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(check(10), 1);
  EXPECT_EQ(option(10), 2);
  EXPECT_EQ(WGridQuery(kGridField, 3), 10) << "no row is added";
  // Far more lines than rows: the paste must end with ten filled rows and not write beyond them.
  std::string huge;
  for (int line = 0; line < 100000; ++line) huge += "9\t8\t7\t6\t5\t4\n";
  platform::setClipboardText(huge);
  enter(1, 1);
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(text(kTextColumn, 10), "9");
  EXPECT_EQ(integer(kIntegerColumn, 10), 8);
}

TEST_F(GridClipboard, OneValueGoesIntoTheEditorAndTwoIntoTwoCells) {
  enter(1, 3);
  // Without a tab or a newline the text is one value and goes into the open editor. The tab in the
  // second text makes it a block, spread from the current cell on.
  platform::setClipboardText("one");
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(grid().editorText(), "one");
  platform::setClipboardText("left\t7");
  // Shift with Insert pastes just as Ctrl with V does.
  platform::simulateGridKey(grid(), GridKey::Insert, true);
  EXPECT_EQ(text(kTextColumn, 3), "left");
  EXPECT_EQ(integer(kIntegerColumn, 3), 7);
  platform::setClipboardText("");
  EXPECT_EQ(YYGridClipboardKind(), kClipboardEmpty);
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(text(kTextColumn, 3), "left") << "an empty clipboard pastes nothing";
}

TEST_F(GridClipboard, ALockedCellGreysTheBlocksCutDeleteAndPaste) {
  // State 0 locks the cell in column 2, row 2, which lies inside the block selected below.
  WGridStateCell(kGridField, kIntegerColumn, 2, 0);
  platform::setClipboardText("a\tb\n");
  selectBlock(1, 1, 3, 2);
  const std::vector<platform::MenuItemSpec> items = gridContextMenu(window(), false);
  const auto greyed = [&items](int id) {
    for (const platform::MenuItemSpec& item : items) {
      if (item.id == id) return item.greyed;
    }
    // An id that is not in the menu fails the test; the value returned only lets it run on.
    ADD_FAILURE() << "no item " << id;
    return false;
  };
  EXPECT_TRUE(greyed(kGridBlockCut));
  EXPECT_TRUE(greyed(kGridBlockDelete));
  EXPECT_FALSE(greyed(kGridBlockCopy));
  // The clipboard holds one line of two cells, so a paste covers columns 2 and 3 of the current
  // row. In row 2 it meets the locked cell, in row 3 it does not.
  WGridSetCell(kGridField, 2, 2);
  EXPECT_FALSE(YYGridPasteAllowed(window())) << "a paste from the locked cell on";
  WGridSetCell(kGridField, 2, 3);
  EXPECT_TRUE(YYGridPasteAllowed(window()));
}

TEST_F(GridClipboard, ClearingABlockEmptiesItsCellsKeepsTheLocksAndIsReported) {
  WGridStateCell(kGridField, kIntegerColumn, 1, 0);
  selectBlock(1, 1, 2, 2);
  EventRecord event;
  // Empties the queue of events left by the set-up and the selection, so that the next one read
  // belongs to the clearing.
  while (nextEvent(event) > 0) {
  }
  FloatingMenuScript script;
  // The choice has to be in place before the press with button 3, which opens the menu and takes
  // its answer from the script.
  script.choose(kGridBlockDelete);
  const platform::PixelRect cell = cellFrame(gridRecord(kNavigationDialog), 0, 0);
  platform::simulateCellMouse(grid(), platform::SimulatedMouse::Press, 3, cell.left + 4, cell.top + 4);
  EXPECT_EQ(text(kTextColumn, 2), "") << "the context menu's Delete cleared the block";
  // The locked cell is emptied along with the others and then reads -999. Its state, checked next,
  // is still 0.
  EXPECT_EQ(integer(kIntegerColumn, 1), -999);
  EXPECT_EQ(WInfoGridCell(kGridField, kIntegerColumn, 1, 1), 0);
  EXPECT_EQ(WGridQuery(kGridField, 10), 0);
  ASSERT_EQ(nextEvent(event), EvFieldChange);
  EXPECT_EQ(event.Origin, 1);
  // Each corner of the block travels in one integer, one index shifted up by 18 bits and the other
  // added: (1, 1) gives 262145 and (2, 2) gives 524290.
  EXPECT_EQ(event.PixelX, (1 << 18) + 1);
  EXPECT_EQ(event.PixelY, (2 << 18) + 2);
}

}  // namespace
}  // namespace orva
