// Moving the current cell by keys, mouse and header clicks, selecting blocks, and the events that
// announce cells and blocks.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using platform::GridKey;
using platform::SimulatedMouse;

// Drives a grid in a modeless dialog with simulated keys and mouse presses, then checks it from
// two sides: what WGridQuery answers for the current cell and block, and what the event queue
// announced. A test places the current cell with enter(), which also empties the queue, then acts
// and reads the outcome. reports() consumes the queue, so a second call sees only what came after
// the first. A cell in an event is one number, column << 18 plus row, both counted from 1.
constexpr int kMovesDialog = 305;  // Tab moves and wraps, Enter moves down, blocks reported
constexpr int kPlainKeysDialog = 306;
constexpr int kEditField = 1007;

class GridNavigation : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kMovesDialog);
  }
  static platform::NativeGrid& grid(int dialogId = kMovesDialog) { return nativeGrid(dialogId); }
  // Works on the dialog that WDialogInfo(3) names, so it also serves a test that loads another
  // dialog after SetUp. The queue is emptied last, so that announcements caused by this
  // preparation do not turn up in the test's first reports().
  static void enter(int column, int row) {
    WGridSetCell(kGridField, column, row);
    platform::simulateGridFocus(grid(WDialogInfo(3)));
    drain();
  }
  static void drain() {
    EventRecord event;
    while (nextEvent(event) > 0) {
    }
  }
  // The field-change events waiting: the cells announced (origin 0) and the blocks reported
  // (origin 1 paste or clear, 2 selection: first and last cell).
  struct Reports {
    std::vector<int> cells;
    std::vector<std::array<int, 3>> blocks;
  };
  // Reads the queue to its end and drops whatever is not a field change of the grid. The event's
  // fields change meaning with Origin: 0 carries the cell in PixelY, otherwise PixelX and PixelY
  // carry the block's first and last cell.
  static Reports reports() {
    Reports seen;
    EventRecord event;
    for (int kind = nextEvent(event); kind > 0; kind = nextEvent(event)) {
      if (kind != EvFieldChange || event.Value2 != kGridField) continue;
      if (event.Origin == 0) {
        seen.cells.push_back(event.PixelY);
      } else {
        seen.blocks.push_back({event.Origin, event.PixelX, event.PixelY});
      }
    }
    return seen;
  }
  // First column, first row, last column, last row; four zeros stand for no block.
  static std::array<int, 4> selection() {
    return {WGridQuery(kGridField, 10), WGridQuery(kGridField, 11), WGridQuery(kGridField, 12), WGridQuery(kGridField, 13)};
  }
  // cellFrame counts columns and rows from 0, the tests from 1.
  static platform::PixelRect frame(int column, int row) {
    return cellFrame(gridRecord(WDialogInfo(3)), column - 1, row - 1);
  }
  static void click(int column, int row, int button = 1, bool shift = false) {
    const platform::PixelRect cell = frame(column, row);
    platform::simulateCellMouse(grid(WDialogInfo(3)), SimulatedMouse::Press, button, cell.left + 4, (cell.top + cell.bottom) / 2, shift);
  }
};

TEST_F(GridNavigation, TabWrapsToTheNextRowAndBeepsAtTheLastCell) {
  enter(5, 6);
  platform::simulateGridKey(grid(), GridKey::Tab);
  EXPECT_EQ(WGridQuery(kGridField, 4), 1);
  EXPECT_EQ(WGridQuery(kGridField, 5), 7);
  EXPECT_EQ(reports().cells, (std::vector<int>{(1 << 18) + 7}));
  platform::simulateGridKey(grid(), GridKey::Tab, true);
  EXPECT_EQ(WGridQuery(kGridField, 4), 5) << "Shift+Tab goes back over the row's start";
  EXPECT_EQ(WGridQuery(kGridField, 5), 6);
  enter(5, 10);
  const int beeps = platform::inputBeepCount();
  platform::simulateGridKey(grid(), GridKey::Tab);
  EXPECT_EQ(platform::inputBeepCount(), beeps + 1);
  EXPECT_EQ(WGridQuery(kGridField, 5), 10);
  platform::simulateGridKey(grid(), GridKey::Enter);
  EXPECT_EQ(platform::inputBeepCount(), beeps + 2) << "Enter moves down, and there is no row below";
}

TEST_F(GridNavigation, WithoutWrappingRightBeepsOnTheLastColumnAndLeftMovesTheCaret) {
  WDialogLoad(kPlainKeysDialog);
  WDialogShow(-1, -1, 0, kDialogModeless);
  enter(5, 1);
  const int beeps = platform::inputBeepCount();
  platform::simulateGridKey(grid(kPlainKeysDialog), GridKey::Right);
  EXPECT_EQ(platform::inputBeepCount(), beeps + 1);
  EXPECT_EQ(WGridQuery(kGridField, 4), 5);
  const std::vector<std::string> text = {"abc"};
  WGridPutString(kGridField, kTextColumn, text, 1);
  enter(kTextColumn, 1);
  // The caret stands between b and c, so Left has room inside the text and goes from 2 to 1. Right
  // leaves for column 2 only after End has put the caret behind the c.
  grid(kPlainKeysDialog).placeEditorCaret(2);
  platform::simulateGridKey(grid(kPlainKeysDialog), GridKey::Left);
  EXPECT_EQ(WGridQuery(kGridField, 4), 1) << "the current cell stays";
  EXPECT_EQ(grid(kPlainKeysDialog).editorCaret().position, 1);
  platform::simulateGridKey(grid(kPlainKeysDialog), GridKey::End);
  platform::simulateGridKey(grid(kPlainKeysDialog), GridKey::Right);
  EXPECT_EQ(WGridQuery(kGridField, 4), 2) << "at the text's end Right moves on";
}

// Every cell a key reaches (or a key that cannot leave the cell) shows its whole text selected, so
// that what is typed replaces it; a click places the caret where it was clicked.
TEST_F(GridNavigation, AKeyLeavesTheCellsTextSelectedAndAClickPlacesTheCaret) {
  const std::vector<std::string> texts(10, "abcdef");
  WGridPutString(kGridField, 1, texts, 10);
  const std::vector<int> integers(10, 123456);
  WGridPutInteger(kGridField, 2, integers, 10);
  const std::vector<float> reals(10, 12.5F);
  WGridPutReal(kGridField, 3, reals, 10, "(F9.2)");
  struct KeyMove {
    int column;
    int row;
    int caret;  // where the caret stands before the key
    GridKey key;
    bool shift;
    bool ctrl;
    int toColumn;
    int toRow;  // 0: wherever the page goes
  };
  // The caret matters for the arrows: Right leaves "abcdef" from position 6 and Left leaves from
  // 0, while the other keys start at 1, inside the text, and need no such place. The last two
  // entries have nowhere to go, Enter in row 10 and Shift+Tab in (1, 1): the cell stays, yet its
  // text must end up selected.
  const KeyMove moves[] = {
      {1, 1, 1, GridKey::Enter, false, false, 1, 2},    {3, 2, 1, GridKey::Down, false, false, 3, 3},
      {2, 3, 1, GridKey::Up, false, false, 2, 2},       {1, 4, 1, GridKey::Tab, false, false, 2, 4},
      {3, 4, 1, GridKey::Tab, true, false, 2, 4},       {1, 5, 6, GridKey::Right, false, false, 2, 5},
      {2, 5, 0, GridKey::Left, false, false, 1, 5},     {3, 1, 1, GridKey::PageDown, false, false, 3, 0},
      {2, 1, 1, GridKey::PageDown, false, true, 2, 10}, {3, 10, 1, GridKey::Enter, false, false, 3, 10},
      {1, 1, 1, GridKey::Tab, true, false, 1, 1},
  };
  for (const KeyMove& m : moves) {
    SCOPED_TRACE(::testing::Message() << "from " << m.column << " " << m.row << ", key " << static_cast<int>(m.key));
    enter(m.column, m.row);
    platform::NativeGrid& native = grid();
    native.placeEditorCaret(m.caret);
    platform::simulateGridKey(native, m.key, m.shift, m.ctrl);
    EXPECT_EQ(WGridQuery(kGridField, 4), m.toColumn);
    if (m.toRow > 0) {
      EXPECT_EQ(WGridQuery(kGridField, 5), m.toRow);
    }
    const platform::EditorCaret caret = native.editorCaret();
    // An empty editor would pass the next check with 0 equal to 0, so there must be text first.
    EXPECT_GT(caret.length, 0);
    EXPECT_EQ(caret.selectionLength, caret.length);
  }
  enter(1, 1);
  const platform::PixelRect cell = frame(2, 3);
  platform::simulateCellMouse(grid(), SimulatedMouse::Press, 1, cell.right - 3, (cell.top + cell.bottom) / 2);
  EXPECT_EQ(WGridQuery(kGridField, 4), 2);
  EXPECT_EQ(grid().editorCaret().selectionLength, 0) << "a click selects nothing";
}

TEST_F(GridNavigation, TheCurrentCellIsAnnouncedWithItsCellValue) {
  enter(1, 1);
  WGridSetCell(kGridField, 3, 10);
  EXPECT_EQ(reports().cells, (std::vector<int>{786442}));
  // Takes the focus out of the grid, so that the click has to bring both the focus and a new
  // current cell; the drain keeps this step out of the count.
  WDialogSetField(kEditField);
  drain();
  click(2, 9);
  EXPECT_EQ(reports().cells, (std::vector<int>{(2 << 18) + 9})) << "a click from another field announces the cell once";
  EXPECT_EQ(WGridQuery(kGridField, 4), 2);
  EXPECT_EQ(WGridQuery(kGridField, 5), 9);
}

TEST_F(GridNavigation, HeaderClicksSelectEveryCellOrWholeColumnsAndRows) {
  enter(2, 3);
  // Row -1 with column 0 is the corner: it selects everything but leaves column 2 current, which
  // is where the Shift+click below starts its block.
  platform::simulateHeaderClick(grid(), -1, 0, false);
  EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 5, 10}));
  platform::simulateHeaderClick(grid(), -1, 4, true);
  EXPECT_EQ(selection(), (std::array<int, 4>{2, 1, 4, 10})) << "Shift+click on column 4's heading with column 2 current";
  EXPECT_EQ(WGridQuery(kGridField, 4), 2);
  platform::simulateHeaderClick(grid(), -1, 3, false);
  EXPECT_EQ(selection(), (std::array<int, 4>{3, 1, 3, 10}));
  EXPECT_EQ(WGridQuery(kGridField, 4), 3);
}

TEST_F(GridNavigation, ShiftWithArrowsGrowsABlockFromItsAnchorAndBackToNone) {
  enter(2, 2);
  // Three steps from row 2 end in row 5 while the anchor stays the block's first cell. Three steps
  // back leave the anchor alone, which counts as no block, not as a block of one cell.
  for (int k = 0; k < 3; ++k) platform::simulateGridKey(grid(), GridKey::Down, true);
  EXPECT_EQ(selection(), (std::array<int, 4>{2, 2, 2, 5}));
  for (int k = 0; k < 3; ++k) platform::simulateGridKey(grid(), GridKey::Up, true);
  EXPECT_EQ(selection(), (std::array<int, 4>{0, 0, 0, 0})) << "back at the anchor: no block";
}

TEST_F(GridNavigation, ARightClickInsideABlockKeepsItAndTheCurrentCell) {
  enter(1, 1);
  click(3, 4, 1, true);
  EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 3, 4}));
  click(2, 2, 3);
  EXPECT_EQ(selection(), (std::array<int, 4>{1, 1, 3, 4}));
  EXPECT_EQ(WGridQuery(kGridField, 4), 1);
  EXPECT_EQ(WGridQuery(kGridField, 5), 1);
}

TEST_F(GridNavigation, BlocksAreReportedAndAnUndeliveredSelectionIsNotOverwritten) {
  enter(1, 1);
  click(2, 3, 1, true);
  // No event is read between the two clicks, so this larger selection, up to (3, 3), comes while
  // the first still waits and gets no report of its own.
  click(3, 3, 1, true);
  const Reports first = reports();
  ASSERT_EQ(first.blocks.size(), 1U);
  EXPECT_EQ(first.blocks[0], (std::array<int, 3>{2, (1 << 18) + 1, (2 << 18) + 3})) << "the first selection stays in the slot";
  // One line of two values fills (1, 1) and (2, 1), hence a block from 262145 to 524289 with
  // origin 1. The Shift+click comes before anything is read, so the paste still holds the slot.
  platform::setClipboardText("x\ty\n");
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  click(2, 2, 1, true);
  const Reports pasted = reports();
  ASSERT_EQ(pasted.blocks.size(), 1U);
  EXPECT_EQ(pasted.blocks[0], (std::array<int, 3>{1, (1 << 18) + 1, (2 << 18) + 1}))
      << "the paste's block is reported and the selection after it does not replace it";
}

}  // namespace
}  // namespace orva
