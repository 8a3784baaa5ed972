#pragma once
// Shared set-up of the grid tests: the dialogs of tests/toolkit/resources/test_grids.rc, and the
// grid window of a loaded dialog's grid field.

#include "tests/toolkit/dialog_fixture.h"
#include "toolkit/grid/grid_window.h"

#include <gtest/gtest.h>

namespace orva::testing_support {

// Dialogs with grids (field 1006).
inline constexpr int kSevenColumnDialog = 300;   // 7 columns of template 107, 1000 rows, headings
inline constexpr int kFiveColumnDialog = 301;    // 5 columns of template 108, 100 rows, resizable
inline constexpr int kRowLabelDialog = 302;      // 2 columns, 3 rows with labels
inline constexpr int kBrokenGridDialog = 303;    // three grids that cannot be set up
inline constexpr int kLongGridDialog = 304;      // 100000 rows
inline constexpr int kTenRowDialog = 305;        // 10 rows, the capacity, of template 108, headings
inline constexpr int kGridField = 1006;

// Columns of template 108, from 1.
inline constexpr int kTextColumn = 1;
inline constexpr int kIntegerColumn = 2;
inline constexpr int kRealColumn = 3;  // range 0..100
inline constexpr int kCheckColumn = 4;
inline constexpr int kMenuColumn = 5;

// Columns of template 107 (the seven-column grid), from 1; the spin and double columns have no range.
inline constexpr int kUpperCaseColumn = 1;
inline constexpr int kSpinRealColumn = 4;
inline constexpr int kDoubleColumn = 5;

class GridTest : public DialogTest {
 protected:
  // The native grid of a field of a loaded dialog.
  static platform::NativeGrid& nativeGrid(int dialogId, int field = kGridField) {
    return *dialog(dialogId).fieldGrid(indexOf(dialogId, field));
  }
  // The grid window of a field of a loaded dialog; the test fails when it has none.
  static GridWindow& gridWindow(int dialogId, int field = kGridField) {
    GridWindow* grid = gridWindowOf(&nativeGrid(dialogId, field));
    EXPECT_NE(grid, nullptr);
    return *grid;
  }
  static GridRecord& gridRecord(int dialogId, int field = kGridField) { return gridWindow(dialogId, field).record; }
};

}  // namespace orva::testing_support
