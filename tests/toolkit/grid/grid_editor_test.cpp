// The in-place editor: what a person types, clicks and chooses in the current cell is stored when
// the cell is left, as the column's kind takes it; locked cells take nothing; clicks and choices are
// announced, keystrokes only with the report-changes flag.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_geometry.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>

namespace orva {
namespace {

using namespace testing_support;
using platform::GridKey;

constexpr int kEditorDialog = 305;

class GridEditor : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    showModeless(kEditorDialog);
  }
  static platform::NativeGrid& grid() { return nativeGrid(kEditorDialog); }
  // The cell (from 1) becomes current with the focus in its editor.
  static void enter(int column, int row) {
    WGridSetCell(kGridField, column, row);
    platform::simulateGridFocus(grid());
    drain();
  }
  // Replaces the editor's text by typing.
  static void type(std::string_view text) {
    platform::simulateGridKey(grid(), GridKey::A, false, true);
    platform::simulateGridKey(grid(), GridKey::Delete);
    platform::simulateGridTyping(grid(), text);
  }
  static void leave() { platform::simulateGridKey(grid(), GridKey::Down); }
  static int integerAt(int column, int row) {
    std::array<int, 10> rows{};
    int n = row;
    WGridGetInteger(kGridField, column, rows, n);
    return rows[static_cast<std::size_t>(row) - 1];
  }
  static void drain() {
    EventRecord event;
    while (nextEvent(event) > 0) {
    }
  }
  // The field-change events waiting, with the cells they report.
  static std::vector<int> announcedCells() {
    std::vector<int> cells;
    EventRecord event;
    for (int kind = nextEvent(event); kind > 0; kind = nextEvent(event)) {
      if (kind == EvFieldChange && event.Value2 == kGridField) cells.push_back(event.PixelY);
    }
    return cells;
  }
};

TEST_F(GridEditor, AnUntouchedIntegerCellKeepsItsValueAndTypedTextIsConverted) {
  WGridPutCellInteger(kGridField, kIntegerColumn, 1, 42);
  enter(kIntegerColumn, 1);
  leave();
  EXPECT_EQ(integerAt(kIntegerColumn, 1), 42);
  enter(kIntegerColumn, 3);
  type("");
  const int beeps = platform::inputBeepCount();
  platform::simulateGridTyping(grid(), "12.7");
  EXPECT_EQ(grid().editorText(), "127") << "an integer editor takes no decimal point";
  EXPECT_GT(platform::inputBeepCount(), beeps);
  type("");
  platform::setClipboardText("12.7");
  platform::simulateGridKey(grid(), GridKey::V, false, true);
  EXPECT_EQ(grid().editorText(), "12.7") << "one value on the clipboard is the editor's to paste";
  leave();
  EXPECT_EQ(integerAt(kIntegerColumn, 3), 12) << "an integer cell takes the number truncated";
  EXPECT_EQ(WGridQuery(kGridField, 5), 4);
}

TEST_F(GridEditor, AClearedRealCellIsEmptyAndShowsNothingAgain) {
  WGridPutCellReal(kGridField, kRealColumn, 2, 5.0F);
  enter(kRealColumn, 2);
  EXPECT_EQ(grid().editorText(), "5.0000");
  type("");
  leave();
  EXPECT_EQ(WInfoGridCell(kGridField, kRealColumn, 2, 1), 0);
  platform::simulateGridKey(grid(), GridKey::Up);
  EXPECT_EQ(WGridQuery(kGridField, 5), 2);
  EXPECT_EQ(grid().editorText(), "");
}

// Whether a cell holds a value is what its editor shows while it is open, typed and not yet left
// (a dialog's button reads the grid so before the cell is announced); the cell's store once left.
TEST_F(GridEditor, ACellHoldsAValueAsItsOpenEditorShowsIt) {
  struct Case {
    const char* name;
    int column;
    const char* stored;  // typed into the cell and left first (nothing when empty)
    const char* typed;
    int whileOpen;
    int left;
  };
  const std::array<Case, 5> cases = {{
      {"an empty real given a number", kRealColumn, "", "7", 1, 1},
      {"an empty text given a word", kTextColumn, "", "x", 1, 1},
      {"a text given blanks", kTextColumn, "word", "   ", 0, 0},
      {"an integer emptied", kIntegerColumn, "12", "", 0, 0},
      {"a real emptied", kRealColumn, "5", "", 0, 0},
  }};
  WGridRows(kGridField, 2 * static_cast<int>(cases.size()));
  int row = 1;
  for (const Case& c : cases) {
    if (*c.stored != '\0') {
      enter(c.column, row);
      type(c.stored);
      leave();
    }
    EXPECT_EQ(WInfoGridCell(kGridField, c.column, row, 1), *c.stored != '\0' ? 1 : 0) << c.name;
    enter(c.column, row);
    type(c.typed);
    EXPECT_EQ(WInfoGridCell(kGridField, c.column, row, 1), c.whileOpen) << c.name << ", open";
    leave();
    EXPECT_EQ(WInfoGridCell(kGridField, c.column, row, 1), c.left) << c.name << ", left";
    row += 2;  // a row apart, so that no case starts in the cell the last one's Down reached
  }
}

TEST_F(GridEditor, AMenuCellWithoutAChoiceOpensWithNone) {
  WGridPutOptions(kGridField, kMenuColumn, std::array<int, 1>{0}, 1);
  enter(kMenuColumn, 1);
  EXPECT_EQ(grid().editorSelection(), -1);
}

TEST_F(GridEditor, LockedCheckBoxesAndMenusTakeNoChangeAndAnnounceNothing) {
  WGridStateCell(kGridField, kCheckColumn, 1, 0);
  WGridStateCell(kGridField, kMenuColumn, 2, 0);
  WGridPutOptions(kGridField, kMenuColumn, std::array<int, 2>{1, 3}, 2);
  enter(kCheckColumn, 1);
  const platform::PixelRect box = cellFrame(gridRecord(kEditorDialog), kCheckColumn - 1, 0);
  platform::simulateCellMouse(grid(), platform::SimulatedMouse::Press, 1, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
  int state = -1;
  WGridGetCellCheckBox(kGridField, kCheckColumn, 1, state);
  EXPECT_EQ(state, 0) << "the locked box stays clear";
  EXPECT_TRUE(announcedCells().empty());
  enter(kMenuColumn, 2);
  platform::simulateEditorChoice(grid(), 0);
  EXPECT_EQ(grid().editorSelection(), 2) << "the choice snaps back to the stored option";
  EXPECT_TRUE(announcedCells().empty());
}

TEST_F(GridEditor, AnUnlockedBoxIsClickedAndTheCellAnnounced) {
  enter(kCheckColumn, 1);
  const platform::PixelRect box = cellFrame(gridRecord(kEditorDialog), kCheckColumn - 1, 0);
  platform::simulateCellMouse(grid(), platform::SimulatedMouse::Press, 1, (box.left + box.right) / 2, (box.top + box.bottom) / 2);
  int state = -1;
  WGridGetCellCheckBox(kGridField, kCheckColumn, 1, state);
  EXPECT_EQ(state, 1);
  EXPECT_EQ(announcedCells(), (std::vector<int>{(4 << 18) + 1}));
}

TEST_F(GridEditor, EveryKeystrokeIsAnnouncedOnlyWithTheReportChangesFlag) {
  enter(kTextColumn, 1);
  platform::simulateGridTyping(grid(), "ab");
  EXPECT_TRUE(announcedCells().empty());
  loaded(kEditorDialog).fields[static_cast<std::size_t>(indexOf(kEditorDialog, kGridField))].reportChanges = 1;
  platform::simulateGridTyping(grid(), "cd");
  EXPECT_EQ(announcedCells(), (std::vector<int>{(1 << 18) + 1, (1 << 18) + 1}));
}

TEST_F(GridEditor, ANumberOutsideItsRangeKeepsTheEditorFromBeingLeft) {
  enter(kRealColumn, 1);
  type("150");
  const int beeps = platform::inputBeepCount();
  leave();
  EXPECT_EQ(WGridQuery(kGridField, 5), 1) << "the current cell stays";
  EXPECT_TRUE(grid().editorHasFocus());
  EXPECT_GT(platform::inputBeepCount(), beeps);
  type("50");
  leave();
  EXPECT_EQ(WGridQuery(kGridField, 5), 2);
}

}  // namespace
}  // namespace orva
