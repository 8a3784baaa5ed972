// Paging a grid as a person pages it: Page Down and Page Up pressed in the dialog's window, each
// handed by the program's loop to whatever holds the focus then, past cells holding what is no
// number of their column; and the editors a grid makes as its current cell moves (by keys, by
// its scroll bar, by the program) are not kept once closed.

#include "platform/qt/grid_simulation.h"
#include "tests/support/grid_keys.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace orva {
namespace {

using namespace testing_support;
using platform::GridKey;

class GridPaging : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kSevenColumnDialog);
  }
  static platform::NativeGrid& grid() { return nativeGrid(kSevenColumnDialog); }
  static int firstRow() { return WGridQuery(kGridField, 9); }
  static int currentRow() { return WGridQuery(kGridField, 5); }
  static int pageRows() { return gridRecord(kSevenColumnDialog).pageRows; }
};

TEST_F(GridPaging, PageDownPassesCellsHoldingNoNumberOfTheirColumn) {
  // A cell that the editor shows as no number held the grid at its row for good: leaving the
  // untouched editor was refused as if the user had typed it.
  struct Case {
    const char* name;
    int column;
    double value;
  };
  const std::array<Case, 4> cases{{{"NaN", kSpinRealColumn, std::numeric_limits<double>::quiet_NaN()},
                                   {"infinity", kSpinRealColumn, std::numeric_limits<double>::infinity()},
                                   {"minus infinity", kDoubleColumn, -std::numeric_limits<double>::infinity()},
                                   {"NaN", kDoubleColumn, std::numeric_limits<double>::quiet_NaN()}}};
  constexpr int kRows = 100;
  WGridRows(kGridField, kRows);
  platform::simulateGridFocus(grid());
  ASSERT_GT(pageRows(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " in column " + std::to_string(c.column));
    WGridSetCell(kGridField, c.column, 1);
    handleWaitingEvents();
    const int landing = 1 + 2 * pageRows();  // the row the current cell follows onto after two pages
    WGridPutCellDouble(kGridField, c.column, landing, c.value);
    ASSERT_TRUE(grid().editorHasFocus());
    pressWhileItScrolls(grid(), GridKey::PageDown, firstRow);
    EXPECT_EQ(firstRow(), kRows - pageRows() + 1) << "the last page is shown";
    EXPECT_EQ(currentRow(), firstRow());
    pressWhileItScrolls(grid(), GridKey::PageUp, firstRow);
    EXPECT_EQ(firstRow(), 1);
    float kept = 0.0F;
    WGridGetCellReal(kGridField, c.column, landing, kept);
    EXPECT_EQ(std::isnan(kept), std::isnan(c.value)) << "the cell passed keeps its value";
    if (!std::isnan(c.value)) {
      EXPECT_EQ(kept, static_cast<float>(c.value));
    }
    WGridClearCell(kGridField, c.column, landing);
  }
}

TEST_F(GridPaging, TheEditorsOfCellsLeftAreNotKept) {
  // Closed outside Qt's handling of an event (by the program's own code, or a script's click on the
  // scroll bar), an editor was left hidden for an event loop the program never runs: a widget more
  // with every step, and every step slower.
  platform::simulateGridFocus(grid());
  handleWaitingEvents();
  const int widgets = platform::gridWidgetCount(grid());
  constexpr int kRounds = 60;
  for (int round = 0; round < kRounds; ++round) {
    pressInGrid(grid(), GridKey::PageDown);
    pressInGrid(grid(), GridKey::Down);
    platform::simulateGridScroll(grid(), true, platform::ScrollAction::PageForward);
    handleWaitingEvents();
    WGridSetCell(kGridField, 1 + round % 7, firstRow() + 1);
    handleWaitingEvents();
  }
  EXPECT_GT(firstRow(), 2 * kRounds * pageRows()) << "the grid was paged by the keys and by the scroll bar";
  EXPECT_TRUE(grid().editorHasFocus());
  WGridSetCell(kGridField, 1, firstRow());  // an editor of the kind counted at first
  handleWaitingEvents();
  EXPECT_EQ(platform::gridWidgetCount(grid()), widgets) << "after " << 4 * kRounds << " moves of the current cell";
}

}  // namespace
}  // namespace orva
