// Putting and getting cell values: whole columns and single cells of every kind, the rows beyond
// the put emptied, counts beyond the rows in use (1018), values outside a column's range (1009,
// the old value kept), cells without a value (1010), texts in number cells, formats that stay
// with their column, and columns of the wrong kind (1111).

#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// Checks that values put into grid columns and cells come back as the grid should hold them. Each
// test starts with the five-column dialog loaded and current; a later WDialogLoad makes its own
// grid the target of the same kGridField calls. Values go in through the put routines and are read
// back through the gets, or straight from gridRecord where precision or menu options matter. The
// error code is part of the result, so clearError comes before a call whose code must not be
// confused with an earlier one.
class GridPutGet : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    WDialogLoad(kFiveColumnDialog);
  }
  // Returns the whole 20-character buffer, so expected texts must carry their trailing blanks:
  // "3.14" is followed by 16 of them.
  static std::string cellText(int column, int row) {
    std::array<char, 20> text{};
    WGridGetCellString(kGridField, column, row, text);
    return std::string(text.data(), text.size());
  }
  // On entry n is the number of values wanted and on return the number delivered. The vector keeps
  // the size asked for, so callers check n separately.
  static std::vector<float> reals(int column, int& n) {
    std::vector<float> values(static_cast<std::size_t>(n), 0.0F);
    WGridGetReal(kGridField, column, values, n);
    return values;
  }
};

TEST_F(GridPutGet, AColumnPutFillsItsRowsAndEmptiesTheRest) {
  WGridRows(kGridField, 10);
  const std::array<float, 3> values = {1.5F, 2.5F, 3.5F};
  WGridPutReal(kGridField, kRealColumn, values, 3);
  EXPECT_EQ(lastError(), 0);
  int n = 10;
  const std::vector<float> got = reals(kRealColumn, n);
  EXPECT_EQ(lastError(), 1010);
  // Empty rows count as delivered: three values and seven times -999 make 10, though the get
  // reports 1010.
  EXPECT_EQ(n, 10);
  EXPECT_EQ(got, (std::vector<float>{1.5F, 2.5F, 3.5F, -999.0F, -999.0F, -999.0F, -999.0F, -999.0F, -999.0F, -999.0F}));
}

TEST_F(GridPutGet, MoreValuesThanRowsStoreTheRowsInUse) {
  WGridRows(kGridField, 10);
  std::array<int, 12> values{};
  // Row r gets the value r, so got[9] must be 10, the last row in use, and 11 and 12 are dropped.
  for (int k = 0; k < 12; ++k) values[static_cast<std::size_t>(k)] = k + 1;
  WGridPutInteger(kGridField, kIntegerColumn, values, 12);
  EXPECT_EQ(lastError(), 1018);
  std::array<int, 12> got{};
  int n = 12;
  clearError();
  WGridGetInteger(kGridField, kIntegerColumn, got, n);
  EXPECT_EQ(n, 10) << "a get delivers the rows in use";
  EXPECT_EQ(got[9], 10);
  EXPECT_EQ(got[10], 0) << "nothing beyond them";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridPutGet, AFormatGivenToAPutStaysWithTheColumn) {
  const std::array<float, 1> value = {3.14159F};
  WGridPutReal(kGridField, kRealColumn, value, 1, "(F6.2)");
  EXPECT_EQ(cellText(kRealColumn, 1), "3.14                ");
  WGridPutCellReal(kGridField, kRealColumn, 2, 2.5F);
  EXPECT_EQ(cellText(kRealColumn, 2), "2.50                ") << "a later put without a format";
  WGridPutCellReal(kGridField, kRealColumn, 3, 2.5F, "(F8.4)");
  // Row 1 was not put again, yet its text gains digits: the number is stored in full and formatted
  // when read. From a stored "3.14" the text 3.1416 could not come back.
  EXPECT_EQ(cellText(kRealColumn, 1), "3.1416              ") << "the newer format is the column's";
}

TEST_F(GridPutGet, NumbersPutIntoATextColumnAreItsTextsInEveryRow) {
  std::vector<int> values(100, 42);
  WGridPutInteger(kGridField, kTextColumn, values, 100);
  // The length of each string sets the width of the result, and the question marks show that the
  // get overwrites all four characters with "42" and two blanks.
  std::vector<std::string> texts(100, std::string(4, '?'));
  int n = 100;
  WGridGetString(kGridField, kTextColumn, texts, n);
  EXPECT_EQ(n, 100);
  EXPECT_EQ(texts.front(), "42  ");
  EXPECT_EQ(texts.back(), "42  ") << "rows off screen too";
}

TEST_F(GridPutGet, TextsPutIntoNumberColumnsGiveTheNumbersTheySpell) {
  const std::vector<std::string> texts = {"  7.5", "   ", "abc", "-3"};
  WGridPutString(kGridField, kIntegerColumn, texts, 4);
  std::array<int, 4> values{};
  int n = 4;
  WGridGetInteger(kGridField, kIntegerColumn, values, n);
  EXPECT_EQ(values, (std::array<int, 4>{7, -999, 0, -3})) << "blank: no value; text that is no number: 0";
  EXPECT_EQ(lastError(), 1010);
}

TEST_F(GridPutGet, AnUpperCaseTemplateStoresUpperCaseTexts) {
  WDialogLoad(kSevenColumnDialog);
  const std::vector<std::string> texts = {"Wenner array  "};
  WGridPutString(kGridField, kUpperCaseColumn, texts, 1);
  EXPECT_EQ(cellText(kUpperCaseColumn, 1), "WENNER ARRAY        ");
}

TEST_F(GridPutGet, AValueOutsideTheColumnsRangeIsRefusedAndTheOldValueKept) {
  WGridPutCellReal(kGridField, kRealColumn, 1, 50.0F);
  clearError();
  WGridPutCellReal(kGridField, kRealColumn, 1, 150.0F);
  EXPECT_EQ(lastError(), 1009);
  float value = 0.0F;
  WGridGetCellReal(kGridField, kRealColumn, 1, value);
  EXPECT_EQ(value, 50.0F);
  // Gives row 2 an old value, so the refused -5 in the column put below has something to leave in
  // place; row 3 is still stored after the refusal.
  WGridPutCellReal(kGridField, kRealColumn, 2, 20.0F);
  const std::array<float, 3> column = {10.0F, -5.0F, 30.0F};
  clearError();
  WGridPutReal(kGridField, kRealColumn, column, 3);
  EXPECT_EQ(lastError(), 1009);
  int n = 3;
  EXPECT_EQ(reals(kRealColumn, n), (std::vector<float>{10.0F, 20.0F, 30.0F})) << "only the refused row keeps its value";
}

TEST_F(GridPutGet, NumbersAreReadByTheirColumnsKind) {
  WDialogLoad(kSevenColumnDialog);
  WGridPutCellReal(kGridField, kSpinRealColumn, 1, -2.7F);
  int n = 1;
  std::array<int, 1> integer{};
  WGridGetInteger(kGridField, kSpinRealColumn, integer, n);
  // Rounding down would give -3 here.
  EXPECT_EQ(integer[0], -2) << "truncated toward zero";
  WGridPutCellDouble(kGridField, kDoubleColumn, 1, 0.1);
  EXPECT_EQ(gridRecord(kSevenColumnDialog).columns[4].numbers[0], 0.1) << "a double column keeps double precision";
  WGridPutCellDouble(kGridField, kSpinRealColumn, 2, 0.1);
  // The value passes through float on its way into the record, so it equals 0.1F widened to double
  // and not 0.1.
  EXPECT_EQ(gridRecord(kSevenColumnDialog).columns[3].numbers[1], static_cast<double>(0.1F)) << "a real column single";
}

TEST_F(GridPutGet, MenuChoicesCountFromOneAndZeroIsNone) {
  WGridRows(kGridField, 3);
  // Row 2 is set to no choice and row 3 gets nothing from the put; both read as 0, and neither
  // raises 1010 as an empty number cell would.
  const std::array<int, 2> chosen = {2, 0};
  WGridPutOptions(kGridField, kMenuColumn, chosen, 2);
  std::array<int, 3> got{};
  int n = 3;
  WGridGetMenu(kGridField, kMenuColumn, got, n);
  EXPECT_EQ(got, (std::array<int, 3>{2, 0, 0}));
  EXPECT_EQ(lastError(), 0);
  const std::vector<std::string> options = {"Schlumberger  ", "Wenner"};
  WGridPutMenu(kGridField, kMenuColumn, options, 2, std::array<int, 1>{2}, 1);
  EXPECT_EQ(gridRecord(kFiveColumnDialog).columns[4].prototype.options, (std::vector<std::string>{"Schlumberger", "Wenner"}));
  // The count decides, not the size of the list: 0 empties the options although two texts are
  // passed.
  WGridPutMenu(kGridField, kMenuColumn, options, 0, std::array<int, 1>{1}, 1);
  EXPECT_TRUE(gridRecord(kFiveColumnDialog).columns[4].prototype.options.empty());
}

TEST_F(GridPutGet, CellsWithoutValuesAndColumnsOfTheWrongKind) {
  // Reading an empty cell as text gives blanks and no error, while reading it as a number gives
  // -999 and 1010.
  EXPECT_EQ(cellText(kRealColumn, 5), std::string(20, ' '));
  EXPECT_EQ(lastError(), 0);
  float value = 0.0F;
  WGridGetCellReal(kGridField, kRealColumn, 5, value);
  EXPECT_EQ(lastError(), 1010);
  EXPECT_EQ(value, -999.0F);
  clearError();
  cellText(kCheckColumn, 1);
  EXPECT_EQ(lastError(), 1111);
  clearError();
  // A start value that is no menu choice shows that the refused row leaves the variable untouched.
  int chosen = -7;
  WGridGetCellMenu(kGridField, kMenuColumn, 0, chosen);
  EXPECT_EQ(lastError(), 1017);
  EXPECT_EQ(chosen, -7);
  clearError();
  std::array<int, 3> states{};
  int n = 3;
  WGridGetCheckBox(kGridField, kRealColumn, states, n);
  EXPECT_EQ(lastError(), 1111);
  EXPECT_EQ(n, 0) << "a failed get delivers nothing";
  clearError();
  WGridPutCheckBox(kGridField, kMenuColumn, states, 3);
  EXPECT_EQ(lastError(), 1111);
}

TEST_F(GridPutGet, EveryStoreMarksTheGridChanged) {
  // Codes 6 and 7 answer opposite ways: 1 and 0 before the store, 0 and 1 after it.
  EXPECT_EQ(WGridQuery(kGridField, 6), 1);
  EXPECT_EQ(WGridQuery(kGridField, 7), 0);
  WGridPutCellInteger(kGridField, kIntegerColumn, 1, 3);
  EXPECT_EQ(WGridQuery(kGridField, 6), 0);
  EXPECT_EQ(WGridQuery(kGridField, 7), 1);
}

}  // namespace
}  // namespace orva
