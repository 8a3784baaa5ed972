#pragma once
// Values moved into and out of the fields and grid columns of the current dialog with the
// no-value convention (base/no_value.h): a dummy (above 1e10) shows as an empty cell, an empty
// cell reads as 1e20; reals shown with a number of decimals chosen by their magnitude; logicals
// through check boxes. Grids are named by their field identifier, columns and rows count from 1.
// Nothing is reported here: a wrong field, column or row is the toolkit's to report, and the
// routine goes on with the next row.

#include "base/logical.h"

#include <span>
#include <string_view>
#include <vector>

namespace orva {

// values(1..n) into rows 1..n of the column: in one put when none is a dummy (the toolkit empties
// the rows after n), else row by row, a dummy clearing its cell. The given format, or none (the
// column's own). n <= 0 writes nothing.
void GridPutRealsFormatted(int grid, int column, std::span<const float> values, int n, std::string_view format);
void GridPutRealsOwnFormat(int grid, int column, std::span<const float> values, int n);
// Row by row: a dummy clears its cell, any other value goes in with GridPutRealAuto.
void GridPutRealsOrBlank(int grid, int column, std::span<const float> values, int n);
// One cell, in the format of gridRealFormat.
void GridPutRealAuto(int grid, int column, int row, float value);
// A dialog field: "Unknown" for a value above 1e10, else the value in the format of
// dialogRealFormat. Read back with FieldNumbers::realOrNoValue(field, value, kUnknownText).
inline constexpr std::string_view kUnknownText = "Unknown";
void DialogPutRealAuto(int field, float value);

// The format a grid cell shows a value in, by its magnitude a (strict bounds, 0.1 in single
// precision): "(F8.0)" above 10000 or for 0, "(F8.1)" above 1000, "(F8.2)" above 100, "(F8.3)"
// above 10, "(F8.4)" above 1, "(F8.5)" above 0.1, else "(1PE8.1)".
std::string_view gridRealFormat(float value);
// The format a dialog field shows a value in (bounds included): "(F9.0)" from 100000 or for 0,
// "(F8.0)" from 10000, "(F8.1)" from 1000, "(F8.2)" from 100, "(F8.3)" from 10, "(F8.4)" from 1,
// "(F8.5)" from 0.1, else "(1PE8.1)".
std::string_view dialogRealFormat(float value);

// Rows 1..n of the column into values(1..n): a cell without a value gives 1e20.
void GridGetReals(int grid, int column, std::span<float> values, int n);
// The same as a vector of n values (none for n <= 0).
std::vector<float> GridColumnReals(int grid, int column, int n);
void GridGetReal(int grid, int column, int row, float& value);
// fromEnd false: the filled rows of the unbroken run from row 1 (0 when row 1 is empty); true:
// the last filled row of rows 1..n (0 when none is).
int GridFilledRows(int grid, int column, int n, bool fromEnd);

// text(1..n) into the field; a single blank when n <= 0.
void DialogPutText(int field, std::string_view text, int n);
// A check box ticked for true, cleared for false; read back as true when its state is above 0.
void DialogPutCheck(int field, Logical flag);
void DialogGetCheck(int field, Logical& flag);

}  // namespace orva
