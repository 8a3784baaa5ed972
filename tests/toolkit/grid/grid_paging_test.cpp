// Paging a grid as a person pages it: keys pressed in the dialog's window, each handed by the
// program's loop to whatever holds the focus then; the editors a grid makes as its current cell
// moves (by keys, by its scroll bar, by the program) are not kept once closed.

#include "platform/qt/grid_simulation.h"
#include "tests/support/grid_keys.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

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
  static int pageRows() { return gridRecord(kSevenColumnDialog).pageRows; }
};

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
