// Values in dialog fields and grid columns: the no-value convention, the formats chosen by
// magnitude, check boxes. On the real model grid of dialog 101 (its real columns 2, 4 and 5).

#include "util/dialog_grid_fields.h"

#include "base/fixed_text.h"
#include "base/no_value.h"
#include "tests/support/program_resources.h"
#include "toolkit/core/error_report.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grid_window.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr int kFieldsDialog = 101;
constexpr int kFieldsGrid = 1006;
constexpr int kFieldsColumn = 2;
constexpr int kFieldsRealField = 1032;
constexpr int kFieldsTextField = 1255;
constexpr int kFieldsCheckField = 1072;

class DialogGridFields : public ::testing::Test {
 protected:
  void SetUp() override {
    WErrorMode(0);
    installGridFieldMaker();  // as the root window's opening does
    WDialogLoad(kFieldsDialog);
  }
  void TearDown() override {
    // WDialogUnload takes no dialog number, so the dialog is made the current one first.
    WDialogSelect(kFieldsDialog);
    WDialogUnload();
  }
  // Takes row before column, the reverse of the grid call, so that the column can have a default.
  // The whole buffer goes through trimmedText, and expected texts are therefore written without
  // padding.
  static std::string cellText(int row, int column = kFieldsColumn) {
    std::array<char, 40> text{};
    WGridGetCellString(kFieldsGrid, column, row, text);
    return std::string(trimmedText(std::string_view(text.data(), text.size())));
  }
  static bool filled(int row, int column = kFieldsColumn) {
    return WInfoGridCell(kFieldsGrid, column, row, 1) > 0;
  }
  static std::string fieldText(int field) {
    std::array<char, 40> text{};
    WDialogGetString(field, text);
    return std::string(trimmedText(std::string_view(text.data(), text.size())));
  }
};

// The two formatters treat their bounds differently. At a power of ten from 1 to 10000 the grid
// keeps the band below and the dialog takes the band above: 100 gives F8.3 in a grid but F8.2 in a
// field.
TEST(RealFormatsByMagnitude, GridCellsAndDialogFieldsTakeTheirBandsAtTheirBounds) {
  struct Row {
    const char* name;
    float value;
    const char* grid;
    const char* dialog;
  };
  const Row rows[] = {
      {"zero", 0.0f, "(F8.0)", "(F9.0)"},
      {"0.1 in single precision is the exponent form in a grid only", 0.1f, "(1PE8.1)", "(F8.5)"},
      {"just below 0.1", 0.099f, "(1PE8.1)", "(1PE8.1)"},
      {"0.5", 0.5f, "(F8.5)", "(F8.5)"},
      {"1", 1.0f, "(F8.5)", "(F8.4)"},
      {"10 is one band lower in a grid", 10.0f, "(F8.4)", "(F8.3)"},
      {"10.5", 10.5f, "(F8.3)", "(F8.3)"},
      {"100", 100.0f, "(F8.3)", "(F8.2)"},
      {"-250 by its magnitude", -250.0f, "(F8.2)", "(F8.2)"},
      {"1000", 1000.0f, "(F8.2)", "(F8.1)"},
      {"10000", 10000.0f, "(F8.1)", "(F8.0)"},
      {"2e5", 2e5f, "(F8.0)", "(F9.0)"},
      {"1e10 is a number", 1e10f, "(F8.0)", "(F9.0)"},
      {"-2e10 is no dummy", -2e10f, "(F8.0)", "(F9.0)"},
      {"-1e20 is no dummy", -1e20f, "(F8.0)", "(F9.0)"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(gridRealFormat(row.value), row.grid) << row.name;
    EXPECT_EQ(dialogRealFormat(row.value), row.dialog) << row.name;
  }
}

TEST_F(DialogGridFields, OneValueShowsInTheFormatOfItsBandInACellAndInAField) {
  // A grid column shows its numbers in the format of the last put, so each is read at once.
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 1, 10.0f);
  // In the grid 10 takes F8.4 and shows four decimals; in the field below it takes F8.3 and shows
  // three. Likewise 0.1 is 1.0E-01 in a cell and 0.10000 in a field.
  EXPECT_EQ(cellText(1), "10.0000");
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 2, 0.1f);
  EXPECT_EQ(cellText(2), "1.0E-01");
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 3, -250.0f);
  EXPECT_EQ(cellText(3), "-250.00");
  DialogPutRealAuto(kFieldsRealField, 10.0f);
  EXPECT_EQ(fieldText(kFieldsRealField), "10.000");
  DialogPutRealAuto(kFieldsRealField, 0.1f);
  EXPECT_EQ(fieldText(kFieldsRealField), "0.10000");
  // This put and the next enclose the limit of the no-value convention in a field: 2e10 counts as
  // no value, 1e10 is still a number.
  DialogPutRealAuto(kFieldsRealField, 2e10f);
  EXPECT_EQ(fieldText(kFieldsRealField), "Unknown");
  DialogPutRealAuto(kFieldsRealField, 1e10f);
  // 1e10 has eleven digits and F9.0 adds a point, twelve characters for a width of nine, so the
  // field fills with nine asterisks.
  EXPECT_EQ(fieldText(kFieldsRealField), "*********") << "a number too wide for F9.0 shows as an overflow";
}

TEST_F(DialogGridFields, AColumnWithADummyIsWrittenRowByRowAndItsDummiesClearTheirCells) {
  // Fills the four cells first, so that an empty second cell afterwards proves that the dummy
  // cleared it and was not merely skipped.
  const std::vector<float> stale{9.0f, 9.0f, 9.0f, 9.0f};
  GridPutRealsOwnFormat(kFieldsGrid, kFieldsColumn, stale, 4);
  const std::vector<float> values{1.0f, kMissingValue, 3.0f, 1e10f};
  GridPutRealsOwnFormat(kFieldsGrid, kFieldsColumn, values, 4);
  EXPECT_TRUE(filled(1));
  EXPECT_FALSE(filled(2)) << "a dummy clears its cell";
  EXPECT_TRUE(filled(3));
  EXPECT_TRUE(filled(4)) << "1e10 is a number";

  GridPutRealsOrBlank(kFieldsGrid, 4, values, 4);
  std::vector<float> read(4, 0.0f);
  GridGetReals(kFieldsGrid, 4, read, 4);
  // The exact comparison includes 1e10, although that cell is displayed as asterisks: the number
  // read back does not depend on the text shown.
  EXPECT_EQ(read, values) << "a dummy leaves its cell empty, which reads as the missing value";
  EXPECT_EQ(cellText(4, 4), "********") << "the last value in its own band, F8.0, too narrow for 1e10";

  GridPutRealsFormatted(kFieldsGrid, 5, std::vector<float>{1.0f, 2.0f, 3.0f}, 3, "(F8.1)");
  EXPECT_EQ(cellText(2, 5), "2.0");
  // The count decides, not the size of the vector: 7.0 is there to be written, yet the first cell
  // keeps the 1.0 of the put before.
  GridPutRealsFormatted(kFieldsGrid, 5, std::vector<float>{7.0f}, 0, "(F8.1)");
  EXPECT_EQ(cellText(1, 5), "1.0") << "n = 0 writes nothing";
}

TEST_F(DialogGridFields, EmptyCellsReadAsTheMissingValueAndFilledRowsAreCountedBothWays) {
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 1, 1.5f);
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 2, 2.5f);
  GridPutRealAuto(kFieldsGrid, kFieldsColumn, 4, 4.5f);
  // Starts at zero, so a missing value in rows 3 and 5 must have been written by the read.
  std::vector<float> values(5, 0.0f);
  GridGetReals(kFieldsGrid, kFieldsColumn, values, 5);
  EXPECT_EQ(values, (std::vector<float>{1.5f, 2.5f, kMissingValue, 4.5f, kMissingValue}));
  float one = 0.0f;
  GridGetReal(kFieldsGrid, kFieldsColumn, 3, one);
  EXPECT_EQ(one, kMissingValue);
  // Rows 1, 2 and 4 are filled. With false the count stops at the first empty cell and gives 2;
  // with true it gives the last filled row, 4, with the gap included. A plain count of filled
  // cells would be 3.
  EXPECT_EQ(GridFilledRows(kFieldsGrid, kFieldsColumn, 5, false), 2);
  EXPECT_EQ(GridFilledRows(kFieldsGrid, kFieldsColumn, 5, true), 4);
  EXPECT_EQ(GridFilledRows(kFieldsGrid, 4, 5, false), 0) << "an empty column";
  EXPECT_EQ(GridFilledRows(kFieldsGrid, 4, 5, true), 0);
}

TEST_F(DialogGridFields, TextsAndCheckBoxes) {
  // Only the first n characters count: 3 takes "(m)" and leaves the blanks behind it.
  DialogPutText(kFieldsTextField, "(m)       ", 3);
  EXPECT_EQ(fieldText(kFieldsTextField), "(m)");
  DialogPutText(kFieldsTextField, "(m)", 0);
  EXPECT_EQ(fieldText(kFieldsTextField), "") << "n = 0 puts a blank, which the field holds as no text";
  // The sequence true, false, true makes the box change in both directions, so a put that could
  // only set or only clear it would fail.
  for (const Logical flag : {kTrue, kFalse, kTrue}) {
    DialogPutCheck(kFieldsCheckField, flag);
    int state = -1;
    WDialogGetCheckBox(kFieldsCheckField, state);
    EXPECT_EQ(state, isTrue(flag) ? 1 : 0);
    // Starts as the opposite of the expected flag, so a read that leaves the variable alone fails;
    // state starts at -1 for the same reason.
    Logical read = isTrue(flag) ? kFalse : kTrue;
    DialogGetCheck(kFieldsCheckField, read);
    EXPECT_EQ(isTrue(read), isTrue(flag));
  }
}

}  // namespace
}  // namespace orva
