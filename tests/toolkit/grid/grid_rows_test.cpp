// Row operations: finding a text, deleting and inserting rows (with their labels, locks and menu
// cells), sorting by each kind of column with empty cells last, and the refusals of rows and counts
// outside the grid.

#include "platform/qt/grid_simulation.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

// Checks finding, deleting, inserting and sorting on a ten-row grid, where whole columns can be
// compared with lists written out by hand. Most tests fill the rows with recognisable values, run
// one operation, then read the columns back through the fixture's getters, so a row that was split
// or misplaced shows up. Larger sorts are compared with the standard library's result on 3000 rows
// of another dialog. The last two tests open the cell editor with simulated focus and keys, to see
// that unsaved typing takes part in a sort.
constexpr int kRowsTenRowDialog = 305;  // 10 rows, the capacity, of template 108

// The getters act on the current dialog and their buffers hold ten values, so they suit grids with
// at most ten rows in use; the test with 3000 rows reads the record directly. They may also set
// the error code, since reading an empty number cell gives 1010.
class GridRows : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    WDialogLoad(kRowsTenRowDialog);
  }
  // Row r (from 1) holds "t<r>", 10 r, r / 2, checked when r is odd, option r % 3 + 1.
  static void fillRows() {
    std::vector<std::string> texts;
    std::vector<int> integers;
    std::vector<float> reals;
    std::vector<int> checks;
    std::vector<int> options;
    // Row 4, for example, becomes "t4", 40, 2.0, unchecked and option 4 % 3 + 1 = 2.
    for (int r = 1; r <= 10; ++r) {
      texts.push_back("t" + std::to_string(r));
      integers.push_back(10 * r);
      reals.push_back(static_cast<float>(r) / 2.0F);
      checks.push_back(r % 2);
      options.push_back(r % 3 + 1);
    }
    // Ten values are put whatever the rows in use. After WGridRows(4) only four are stored and the
    // put reports 1018, so tests clear the error after filling.
    WGridPutString(kGridField, kTextColumn, texts, 10);
    WGridPutInteger(kGridField, kIntegerColumn, integers, 10);
    WGridPutReal(kGridField, kRealColumn, reals, 10);
    WGridPutCheckBox(kGridField, kCheckColumn, checks, 10);
    WGridPutOptions(kGridField, kMenuColumn, options, 10);
  }
  static std::vector<std::string> texts() {
    // Eight blanks give each text room for eight characters, so longer words in a test would not
    // come back whole.
    std::vector<std::string> values(10, std::string(8, ' '));
    int n = WGridQuery(kGridField, 3);
    WGridGetString(kGridField, kTextColumn, values, n);
    values.resize(static_cast<std::size_t>(n));
    // For an all-blank text the search finds nothing and returns npos; adding 1 wraps to 0, and
    // the whole text is erased.
    for (std::string& text : values) text.erase(text.find_last_not_of(' ') + 1);
    return values;
  }
  // Shared body of the typed getters: asks for as many values as there are rows in use and cuts
  // the result to the count delivered. Value has to be named by the caller, because it appears
  // only in the result and not in the parameters.
  template <class Value, class Get>
  static std::vector<Value> column(int columnNumber, Get get) {
    std::vector<Value> values(10);
    int n = WGridQuery(kGridField, 3);
    get(kGridField, columnNumber, std::span<Value>(values), n);
    values.resize(static_cast<std::size_t>(n));
    return values;
  }
  static std::vector<int> integers() { return column<int>(kIntegerColumn, WGridGetInteger); }
  static std::vector<float> reals() { return column<float>(kRealColumn, WGridGetReal); }
  static std::vector<int> checks() { return column<int>(kCheckColumn, WGridGetCheckBox); }
  static std::vector<int> options() { return column<int>(kMenuColumn, WGridGetMenu); }
  // Packs the current cell into one number, column times 1000 plus row: 2002 is column 2, row 2.
  // This stays unambiguous while rows are below 1000.
  static int current() { return WGridQuery(kGridField, 4) * 1000 + WGridQuery(kGridField, 5); }
};

TEST_F(GridRows, FindLooksThroughTextColumnsAndNumbersOnlyWhenAsked) {
  const std::array<std::string, 4> cells = {"plain", "xAbY", "ab here", "cab"};
  WGridPutString(kGridField, kTextColumn, cells, 4);
  const std::array<int, 4> numbers = {5, 1234, 7, 8};
  WGridPutInteger(kGridField, kIntegerColumn, numbers, 4);
  // A hit sets -1 and a miss 0, so the starting 1 shows that the first call wrote its answer.
  int found = 1;
  WGridFind(kGridField, "ab", 2, &found);
  EXPECT_EQ(found, -1);
  EXPECT_EQ(current(), 1002) << "ignoring case, xAbY holds ab";
  WGridFind(kGridField, "ab", 0, &found);
  EXPECT_EQ(current(), 1003) << "with case, the first is row 3";
  // Flag 1 continues from the current cell, left on row 3 by the search before, so these calls
  // depend on their order.
  WGridFind(kGridField, "ab", 1, &found);
  EXPECT_EQ(current(), 1004) << "continuing starts below the current cell";
  WGridFind(kGridField, "ab", 1, &found);
  EXPECT_EQ(found, 0) << "nothing after the last";
  WGridFind(kGridField, "ab ", 0, &found);
  EXPECT_EQ(current(), 1003) << "trailing blanks of the text count: ab then a blank";
  WGridFind(kGridField, "23", 0, &found);
  EXPECT_EQ(found, 0) << "number columns are not searched without flag 4";
  // The number 1234 is searched as its text, which contains 23.
  WGridFind(kGridField, "23", 4, &found);
  EXPECT_EQ(current(), 2002);
  // The bounds are first and last column, then first and last row: column 1, row 3. Row 2 would
  // also match without case, so a hit on row 3 shows that the limits hold.
  WGridFind(kGridField, "ab", 2, &found, 1, 1, 3, 3);
  EXPECT_EQ(current(), 1003) << "only the rows asked for";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridRows, DeletedRowsAreFilledFromBelowAndTheLastOnesEmptiedOrDropped) {
  fillRows();
  WGridStateCell(kGridField, kTextColumn, 6, 0);
  // Removes rows 2 to 4. Each later row r moves to r - 3, so t5 lands in row 2, and rows 8 to 10
  // are left empty.
  WGridDeleteRows(kGridField, 2, 3);
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t5", "t6", "t7", "t8", "t9", "t10", "", "", ""}));
  EXPECT_EQ(integers(), (std::vector<int>{10, 50, 60, 70, 80, 90, 100, -999, -999, -999}));
  EXPECT_EQ(reals(), (std::vector<float>{0.5F, 2.5F, 3.0F, 3.5F, 4.0F, 4.5F, 5.0F, -999.0F, -999.0F, -999.0F}));
  EXPECT_EQ(checks(), (std::vector<int>{1, 1, 0, 1, 0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(options(), (std::vector<int>{2, 3, 1, 2, 3, 1, 2, 1, 1, 1})) << "emptied menu cells show the first option";
  const std::vector<std::uint8_t>& flags = gridRecord(kRowsTenRowDialog).columns[0].flags;
  EXPECT_NE(flags[2] & kCellLocked, 0) << "the lock of row 6 moved to row 3";
  // Row 6 now holds what was row 9, which had no lock.
  EXPECT_EQ(flags[5] & kCellLocked, 0);
  EXPECT_EQ(WGridQuery(kGridField, 3), 10);

  fillRows();
  // Reading the emptied number cells above reported 1010, which must not reach the check for 0
  // further down.
  clearError();
  WGridDeleteRows(kGridField, 2, 3, 1);
  EXPECT_EQ(WGridQuery(kGridField, 3), 7) << "with shrink the rows in use go down";
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t5", "t6", "t7", "t8", "t9", "t10"}));
  // Seven rows are in use, so of the five asked for from row 6 only rows 6 and 7 exist, and five
  // rows remain.
  WGridDeleteRows(kGridField, 6, 5, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t5", "t6", "t7", "t8"})) << "the count is cut at the last row";
  EXPECT_EQ(lastError(), 0);
  // A shrinking delete of all five rows would leave none in use, which a grid does not allow.
  WGridDeleteRows(kGridField, 1, 5, 1);
  EXPECT_EQ(lastError(), 1018) << "deleting every row keeps the rows";
  EXPECT_EQ(WGridQuery(kGridField, 3), 5);
}

TEST_F(GridRows, InsertedRowsPushTheRestDownAndTheLastOnesAreLost) {
  fillRows();
  // Rows from 3 on move down by two. The count in use stays 10, so t9 and t10 fall off the end.
  WGridInsertRows(kGridField, 3, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t2", "", "", "t3", "t4", "t5", "t6", "t7", "t8"}));
  EXPECT_EQ(integers(), (std::vector<int>{10, 20, -999, -999, 30, 40, 50, 60, 70, 80}));
  EXPECT_EQ(options(), (std::vector<int>{2, 3, 1, 1, 1, 2, 3, 1, 2, 3}));
  EXPECT_EQ(checks(), (std::vector<int>{1, 0, 0, 0, 1, 0, 1, 0, 1, 0}));

  WGridRows(kGridField, 4);
  fillRows();
  clearError();
  // Four rows plus three make seven, and t4 moves from row 4 to row 7 instead of being lost.
  WGridInsertRows(kGridField, 4, 3, 1);
  EXPECT_EQ(WGridQuery(kGridField, 3), 7) << "with grow the rows in use grow";
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t2", "t3", "", "", "", "t4"}));
  // The huge count has to be cut before it is used for moving rows: seven rows may grow by three
  // at most, and everything from row 1 on is pushed out.
  WGridInsertRows(kGridField, 1, 2000000000, 1);
  EXPECT_EQ(WGridQuery(kGridField, 3), 10) << "growth stops at the capacity";
  EXPECT_EQ(texts(), std::vector<std::string>(10, "")) << "a count past the rows empties them all";
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridRows, RowsAndCountsOutsideTheGridAreRefusedAndChangeNothing) {
  fillRows();
  struct Case {
    int row;
    int count;
  };
  // Covers a row just before the first, one just after the tenth, a negative count on a good row
  // and a negative row.
  for (const Case c : {Case{0, 1}, Case{11, 1}, Case{3, -2}, Case{-5, 1}}) {
    clearError();
    WGridDeleteRows(kGridField, c.row, c.count);
    EXPECT_EQ(lastError(), 1017) << c.row << " " << c.count;
    clearError();
    WGridInsertRows(kGridField, c.row, c.count, 1);
    EXPECT_EQ(lastError(), 1017) << c.row << " " << c.count;
  }
  clearError();
  // A count of zero is accepted and does nothing, unlike the negative count above.
  WGridDeleteRows(kGridField, 3, 0);
  WGridInsertRows(kGridField, 3, 0);
  EXPECT_EQ(lastError(), 0);
  // The values are still those of fillRows, which shows that none of the refused calls moved a row
  // before failing.
  EXPECT_EQ(integers(), (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
  WGridSort(kGridField, 6);
  EXPECT_EQ(lastError(), 1017);
  clearError();
  // Sorting is more lenient than deleting and inserting: bounds from -40 to 400 become 1 to 10
  // without an error.
  WGridSort(kGridField, kIntegerColumn, 1, -40, 400);
  EXPECT_EQ(lastError(), 0);
  EXPECT_EQ(integers(), (std::vector<int>{100, 90, 80, 70, 60, 50, 40, 30, 20, 10})) << "bounds cut to the rows in use";
}

TEST_F(GridRows, TheGridIsNamedByAFieldOfTheCurrentDialog) {
  int found = 1;
  WGridFind(0, "x", 0, &found);
  EXPECT_EQ(lastError(), 1006) << "no grid editor window";
  EXPECT_EQ(found, 1) << "found is left alone";
  clearError();
  // The arguments are the field and the row; the count is left to its default.
  WGridDeleteRows(1, 1);
  EXPECT_EQ(lastError(), 1006) << "a push button is not a grid";
  clearError();
  WGridSort(0, 1);
  EXPECT_EQ(lastError(), 1006);
  WDialogUnload();
  clearError();
  WGridSort(0, 1);
  // The same call gave 1006 while a dialog was loaded, so the current dialog is checked before the
  // field.
  EXPECT_EQ(lastError(), 1005) << "sorting asks for a current dialog whatever the field";
  clearError();
  WGridInsertRows(kGridField, 1);
  EXPECT_EQ(lastError(), 1005);
}

TEST_F(GridRows, SortedNumbersPutEmptyCellsLastInBothOrders) {
  const std::array<float, 6> values = {3.5F, 1.0F, 7.25F, 2.0F, 9.0F, 4.0F};
  WGridPutReal(kGridField, kRealColumn, values, 6);
  // Leaves a gap among the values, so an empty cell must move down past filled ones and not just
  // stay at the end.
  WGridClearCell(kGridField, kRealColumn, 2);
  WGridSort(kGridField, kRealColumn);
  // The -999 stands for an empty cell and is not a sort key; as a number it would come first here.
  EXPECT_EQ(reals(), (std::vector<float>{2.0F, 3.5F, 4.0F, 7.25F, 9.0F, -999, -999, -999, -999, -999}));
  WGridSort(kGridField, kRealColumn, 1);
  EXPECT_EQ(reals(), (std::vector<float>{9.0F, 7.25F, 4.0F, 3.5F, 2.0F, -999, -999, -999, -999, -999}));
  const std::array<int, 3> integers3 = {-4, 12, 0};
  WGridPutInteger(kGridField, kIntegerColumn, integers3, 3);
  WGridSort(kGridField, kIntegerColumn, 1);
  // A stored 0 is a value like the others and sorts between 12 and -4, ahead of the empty cells.
  EXPECT_EQ(integers(), (std::vector<int>{12, 0, -4, -999, -999, -999, -999, -999, -999, -999}));
}

TEST_F(GridRows, TextsSortByCodesOrIgnoringCaseAndWholeRowsMove) {
  const std::array<std::string, 4> words = {"apple", "Banana", "cherry", "Apricot"};
  WGridPutString(kGridField, kTextColumn, words, 4);
  const std::array<int, 4> numbers = {1, 2, 3, 4};
  WGridPutInteger(kGridField, kIntegerColumn, numbers, 4);
  WGridSort(kGridField, kTextColumn, 0, 1, 4);
  // By character codes capitals come before small letters, so "Banana" precedes "apple".
  EXPECT_EQ(texts(), (std::vector<std::string>{"Apricot", "Banana", "apple", "cherry", "", "", "", "", "", ""}));
  EXPECT_EQ(integers(), (std::vector<int>{4, 2, 1, 3, -999, -999, -999, -999, -999, -999})) << "rows move whole";
  WGridSort(kGridField, kTextColumn, 2);
  EXPECT_EQ(texts(), (std::vector<std::string>{"apple", "Apricot", "Banana", "cherry", "", "", "", "", "", ""}));
  // Flags add up: 1 for descending and 2 for ignoring case. The empty texts still stay at the
  // bottom.
  WGridSort(kGridField, kTextColumn, 3);
  EXPECT_EQ(texts(), (std::vector<std::string>{"cherry", "Banana", "Apricot", "apple", "", "", "", "", "", ""}));
}

TEST_F(GridRows, ExchangeSortAndPartitionGiveTheSameOrder) {
  // Up to 6 rows are sorted by exchanges, 7 and more by partitioning.
  const std::array<int, 10> keys = {42, -7, 19, 3, 88, 0, 61, 25, -30, 14};
  for (const int rows : {6, 7, 10}) {
    // Restores the unsorted keys, so each row count starts from the same order. The descending
    // sort below then starts from rows already sorted upwards.
    WGridPutInteger(kGridField, kIntegerColumn, keys, 10);
    WGridSort(kGridField, kIntegerColumn, 0, 1, rows);
    std::vector<int> expected(keys.begin(), keys.end());
    // Only the first rows are sorted; the keys after them keep their places, which also checks
    // that the grid sort stays within its bounds.
    std::sort(expected.begin(), expected.begin() + rows);
    EXPECT_EQ(integers(), expected) << rows << " rows";
    WGridSort(kGridField, kIntegerColumn, 1, 1, rows);
    std::sort(expected.begin(), expected.begin() + rows, [](int a, int b) { return a > b; });
    EXPECT_EQ(integers(), expected) << rows << " rows, descending";
  }
  const std::array<int, 10> states = {1, 0, 1, 1, 0, 0, 1, 0, 1, 0};
  WGridPutCheckBox(kGridField, kCheckColumn, states, 10);
  WGridSort(kGridField, kCheckColumn, 1);
  EXPECT_EQ(checks(), (std::vector<int>{1, 1, 1, 1, 1, 0, 0, 0, 0, 0}));
}

// Rows with equal keys keep the order they had, in either direction and with case ignored; rows
// that are in order already do not move, and the grid is then left unmodified.
TEST_F(GridRows, EqualKeysKeepTheirOrderAndSortedRowsStay) {
  fillRows();  // texts t1 .. t10 tag the rows
  const std::array<int, 10> keys = {3, 1, 3, 2, 1, 3, 2, 1, 3, 2};
  WGridPutInteger(kGridField, kIntegerColumn, keys, 10);
  WGridSort(kGridField, kIntegerColumn);
  // Key 1 was in rows 2, 5 and 8, key 2 in rows 4, 7 and 10, key 3 in rows 1, 3, 6 and 9, and each
  // group keeps that order.
  EXPECT_EQ(texts(), (std::vector<std::string>{"t2", "t5", "t8", "t4", "t7", "t10", "t1", "t3", "t6", "t9"}));
  WGridSort(kGridField, kIntegerColumn, 1);
  // Descending is not the ascending result turned round: the rows with key 3 still run t1, t3, t6,
  // t9.
  EXPECT_EQ(texts(), (std::vector<std::string>{"t1", "t3", "t6", "t9", "t4", "t7", "t10", "t2", "t5", "t8"}));

  fillRows();
  const std::array<std::string, 6> words = {"b", "A", "B", "a", "b ", "A"};
  WGridPutString(kGridField, kTextColumn, words, 6);
  // The words alone cannot show which of two equal keys came first, so the integer column numbers
  // the rows. "b " with its trailing blank also counts as equal to "b".
  const std::array<int, 6> tags = {1, 2, 3, 4, 5, 6};
  WGridPutInteger(kGridField, kIntegerColumn, tags, 6);
  WGridSort(kGridField, kTextColumn, 2, 1, 6);
  EXPECT_EQ(integers(), (std::vector<int>{2, 4, 6, 1, 3, 5, -999, -999, -999, -999})) << "a and A, b and B are equal";

  for (const int flags : {0, 1}) {
    fillRows();
    const std::array<float, 10> same = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
    WGridPutReal(kGridField, kRealColumn, same, 10);
    // The puts above marked the grid as changed, so the mark is reset by hand to see whether the
    // sort itself sets it.
    gridRecord(kRowsTenRowDialog).modified = 0;
    WGridSort(kGridField, kRealColumn, flags);
    EXPECT_EQ(texts()[0], "t1") << flags;
    EXPECT_EQ(texts()[9], "t10") << flags;
    EXPECT_EQ(gridRecord(kRowsTenRowDialog).modified, 0) << "all keys equal: no row moves, flags " << flags;
  }
  WGridSort(kGridField, kIntegerColumn);
  gridRecord(kRowsTenRowDialog).modified = 0;
  WGridSort(kGridField, kIntegerColumn);
  EXPECT_EQ(gridRecord(kRowsTenRowDialog).modified, 0) << "sorted rows stay";
}

// A text column sorts numbers by their characters, a number column by their values.
TEST_F(GridRows, TextKeysSortByCharactersAndNumberKeysByValue) {
  const std::array<std::string, 5> texts5 = {"10", "9", "100", "0.5", "9.5"};
  const std::array<float, 5> reals5 = {10.0F, 9.0F, 100.0F, 0.5F, 9.5F};
  WGridPutString(kGridField, kTextColumn, texts5, 5);
  WGridPutReal(kGridField, kRealColumn, reals5, 5);
  // "10" comes before "100" because it is its beginning, and both come before "9" because the
  // character 1 is lower than 9.
  WGridSort(kGridField, kTextColumn, 0, 1, 5);
  EXPECT_EQ(texts(), (std::vector<std::string>{"0.5", "10", "100", "9", "9.5", "", "", "", "", ""}));
  WGridSort(kGridField, kRealColumn, 0, 1, 5);
  // Whole rows moved in the first sort, so each text still sits beside its number and the texts
  // show the order by value.
  EXPECT_EQ(texts(), (std::vector<std::string>{"0.5", "9", "9.5", "10", "100", "", "", "", "", ""}));
}

// Rows in any starting order, many of them and with many equal keys, end as a stable sort of
// their keys puts them, cells without a value last; every row's other cells go with it.
TEST_F(GridRows, ManyRowsInAnyOrderEndAsAStableSortOfTheirKeys) {
  WDialogLoad(kLongGridDialog);  // a text and an integer column
  constexpr int kRows = 3000;
  // A fixed seed gives the same keys on every run, so a failure can be repeated.
  std::uint32_t state = 99;
  // The unsigned product wraps at 32 bits by design. Dropping the low 12 bits removes those that
  // repeat soonest in such a generator and leaves 0 to 1048575, which fits an int without a sign.
  const auto draw = [&state] {
    state = state * 1664525U + 1013904223U;
    return static_cast<int>(state >> 12);
  };
  struct Start {
    const char* name;
    std::function<int(int)> key;  // of row r from 0; -1 leaves the cell empty
  };
  // The sawtooth repeats the keys 0 to 16 about 176 times each, which tests ties across distant
  // rows. In the random start about one row in eleven is empty and the others draw from 0 to 499.
  const std::vector<Start> starts = {
      {"reverse-sorted", [](int r) { return kRows - r; }},
      {"sorted", [](int r) { return r; }},
      {"all equal", [](int) { return 7; }},
      {"sawtooth of few keys", [](int r) { return r % 17; }},
      {"random with empty cells", [&draw](int) { return draw() % 11 == 0 ? -1 : draw() % 500; }},
  };
  for (const Start& start : starts) {
    for (const int flags : {0, 1}) {
      SCOPED_TRACE(std::string(start.name) + (flags == 1 ? ", descending" : ""));
      WGridRows(kGridField, kRows);
      std::vector<int> keys(kRows);
      std::vector<std::string> tags(kRows);
      for (int r = 0; r < kRows; ++r) {
        keys[static_cast<std::size_t>(r)] = start.key(r);
        tags[static_cast<std::size_t>(r)] = "row" + std::to_string(r);
      }
      WGridPutInteger(kGridField, 2, keys, kRows);
      WGridPutString(kGridField, 1, tags, kRows);
      for (int r = 0; r < kRows; ++r) {
        // The -1 only marks the row in this test; clearing the cell is what leaves it without a
        // value.
        if (keys[static_cast<std::size_t>(r)] < 0) WGridClearCell(kGridField, 2, r + 1);
      }
      // Holds source row numbers instead of keys: after the sort, order[k] is the original row
      // expected at position k.
      std::vector<int> order(kRows);
      std::iota(order.begin(), order.end(), 0);
      // Two empty rows both have the key -1, so neither precedes the other and they keep their
      // order. The test for empties must come first, or ascending order would put -1 at the top.
      std::stable_sort(order.begin(), order.end(), [&keys, flags](int a, int b) {
        const int ka = keys[static_cast<std::size_t>(a)];
        const int kb = keys[static_cast<std::size_t>(b)];
        if ((ka < 0) != (kb < 0)) return kb < 0;  // empty cells last either way
        return flags == 1 ? ka > kb : ka < kb;
      });
      WGridSort(kGridField, 2, flags);
      const GridRecord& grid = gridRecord(kLongGridDialog);
      // Differences are counted so that a failed sort gives one message per pass and not
      // thousands.
      int wrong = 0;
      for (int k = 0; k < kRows; ++k) {
        const int source = order[static_cast<std::size_t>(k)];
        const bool empty = keys[static_cast<std::size_t>(source)] < 0;
        wrong += grid.columns[0].texts[static_cast<std::size_t>(k)] != tags[static_cast<std::size_t>(source)];
        wrong += ((grid.columns[1].flags[static_cast<std::size_t>(k)] & kCellHasValue) == 0) != empty;
        // The number is compared only where the cell has a value; for an empty cell the flag is
        // what matters.
        if (!empty) wrong += grid.columns[1].numbers[static_cast<std::size_t>(k)] != keys[static_cast<std::size_t>(source)];
      }
      EXPECT_EQ(wrong, 0);
    }
  }
  EXPECT_EQ(lastError(), 0);
}

TEST_F(GridRows, RowLabelsMoveOnlyWhenAsked) {
  WDialogLoad(kRowLabelDialog);
  const std::array<std::string, 3> words = {"c", "a", "b"};
  WGridPutString(kGridField, 1, words, 3);
  WGridSort(kGridField, 1);
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[0], "First") << "labels stay without flag 4";
  // The rows stand as a, b, c with their labels First, Second, Third. Descending with flag 4
  // reverses both, which brings Third to the top.
  WGridSort(kGridField, 1, 1 + 4);
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[0], "Third");
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[2], "First");
  // The last argument makes the labels move with the rows: Third is removed, the other two move up
  // and the third place is left blank.
  WGridDeleteRows(kGridField, 1, 1, 0, 1);
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[0], "  Second row");
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[2], "");
  WGridInsertRows(kGridField, 1, 1, 0, 1);
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[0], "");
  EXPECT_EQ(gridRecord(kRowLabelDialog).rowLabels[1], "  Second row");
}

// The editor open on a cell being sorted: the exchange takes what it shows, and it then shows its
// row's new value.
TEST_F(GridRows, AnOpenEditorsTextTakesPartInTheExchange) {
  // Shown modeless, so the call returns and the test can send focus and keys to the open grid.
  WDialogShow(-1, -1, 0, kDialogModeless);
  const std::array<float, 2> values = {1.0F, 7.0F};
  WGridPutReal(kGridField, kRealColumn, values, 2);
  // Must come before the focus, so that the editor opens on row 1 of the real column.
  WGridSetCell(kGridField, kRealColumn, 1);
  platform::simulateGridFocus(nativeGrid(kRowsTenRowDialog));
  // Selects all the text in the editor, so that the typing replaces the old value and does not add
  // to it.
  platform::simulateGridKey(nativeGrid(kRowsTenRowDialog), platform::GridKey::A, false, true);
  platform::simulateGridTyping(nativeGrid(kRowsTenRowDialog), "2.5");
  // Both the stored 1.0 and the typed 2.5 sort below 7.0, so the order alone would not show which
  // was used; the number found in row 2 does.
  WGridSort(kGridField, kRealColumn, 1, 1, 2);
  EXPECT_EQ(gridRecord(kRowsTenRowDialog).columns[2].numbers[1], 2.5) << "the typed number, never stored, moved down";
  std::array<char, 20> shown{};
  WGridGetCellString(kGridField, kRealColumn, 1, shown);
  EXPECT_EQ(std::string(shown.data(), 3), "7.0") << "the editor shows the row's new value in the column's format";
  EXPECT_EQ(reals()[0], 7.0F);

  platform::simulateGridKey(nativeGrid(kRowsTenRowDialog), platform::GridKey::A, false, true);
  // Leaves the editor blank but open. In the ascending sort row 1 then counts as empty, so 2.5
  // moves up and row 2 ends without a value.
  platform::simulateGridKey(nativeGrid(kRowsTenRowDialog), platform::GridKey::Delete);
  WGridSort(kGridField, kRealColumn, 0, 1, 2);
  EXPECT_EQ(reals()[0], 2.5F);
  EXPECT_EQ(gridRecord(kRowsTenRowDialog).columns[2].flags[1] & kCellHasValue, 0) << "the blank editor gave row 2 no value";
}

// A typed number that was never stored sorts by its value among many rows: its row moves whole,
// and the editor, still on its cell, shows the value that came into its row.
TEST_F(GridRows, ATypedNumberSortsByItsValueAndTheEditorShowsItsRowsNewValue) {
  WDialogShow(-1, -1, 0, kDialogModeless);
  fillRows();  // reals 0.5 .. 5.0
  // The stored value here is 1.5, which would put t3 eighth in descending order; with the typed
  // 9.75 it comes first.
  WGridSetCell(kGridField, kRealColumn, 3);
  platform::simulateGridFocus(nativeGrid(kRowsTenRowDialog));
  platform::simulateGridKey(nativeGrid(kRowsTenRowDialog), platform::GridKey::A, false, true);
  platform::simulateGridTyping(nativeGrid(kRowsTenRowDialog), "9.75");
  WGridSort(kGridField, kRealColumn, 1);
  EXPECT_EQ(texts(), (std::vector<std::string>{"t3", "t10", "t9", "t8", "t7", "t6", "t5", "t4", "t2", "t1"}));
  EXPECT_EQ(gridRecord(kRowsTenRowDialog).columns[2].numbers[0], 9.75) << "the typed number moved to the top";
  // The editor stays at column 3, row 3 and does not follow t3 to the top.
  EXPECT_EQ(current(), 3003) << "the current cell stays";
  std::array<char, 20> shown{};
  WGridGetCellString(kGridField, kRealColumn, 3, shown);
  EXPECT_EQ(std::string(shown.data(), 3), "4.5") << "row 3 now holds t9's 4.5";
  // 9.75 has taken the place of 1.5 and no other value is lost or doubled.
  EXPECT_EQ(reals(), (std::vector<float>{9.75F, 5.0F, 4.5F, 4.0F, 3.5F, 3.0F, 2.5F, 2.0F, 1.0F, 0.5F}));
}

}  // namespace
}  // namespace orva
