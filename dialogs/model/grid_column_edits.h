#pragma once
// Edits of one column of a model grid that the model dialogs share: a cell opened or closed at a
// row (Insert Cell, Delete Cell and, over every column, Insert Row and Delete Row), and the column
// math (Add To, Multiply By) from a row down. Value columns run from row 1 to their last filled row
// (empty cells inside count as values); check-box columns over all their rows.

#include <string_view>

namespace orva {

inline constexpr std::string_view kOutsideGridForMath = "Must be inside data grid to add or multiply";
// Insert Cell and Delete Cell outside the value columns (Delete Cell says "insert" too).
inline constexpr std::string_view kOutsideGridForCells = "Must be inside data grid to insert cell";
inline constexpr std::string_view kColumnFull = "Cannot insert into a column of 1000 values";

enum class CellShift { Insert, Delete };

// Whether a value column of `rows` rows can take a cell inserted: its last row holds no value.
bool valueColumnHasRoom(int grid, int column, int rows);

// Opens or closes a cell of a value column at `row`. Insert moves the cells from `row` down by one
// and gives `row` a copy of its old value; Delete moves the cells below `row` up by one and empties
// the former last filled cell. A row below the column's last filled row leaves the column as it is
// (false), and so does an insertion into a column whose last row holds a value (the caller refuses
// it first with valueColumnHasRoom).
bool shiftValueColumn(int grid, int column, int row, int rows, CellShift shift);

// The same over the check boxes of all `rows` rows: the inserted box a copy of the one at `row`
// when copyChecked, else cleared; the last box cleared on Delete.
void shiftCheckColumn(int grid, int column, int row, int rows, CellShift shift, bool copyChecked);

// The numbers of the column math, offered again the next time (each dialog keeps its own).
struct ColumnMathNumbers {
  float add = 0.0f;
  float multiply = 1.0f;
};

// Asks for the number to add ("Please enter number to add:") or to multiply by ("Please enter
// number to multiply:"), offering the one used last; false when the prompt was cancelled.
bool askColumnMathNumber(bool add, ColumnMathNumbers& numbers);

// Adds the number to, or multiplies by it, every value of the column from `row` down to its last
// filled row (of `rows`); empty cells stay empty. false when `row` lies below that row.
bool applyColumnMath(int grid, int column, int row, int rows, bool add, const ColumnMathNumbers& numbers);

}  // namespace orva
