// Values in dialog fields and grid columns (see dialog_grid_fields.h).

#include "util/dialog_grid_fields.h"

#include "base/counted_span.h"
#include "base/no_value.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/grid/grids.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr int kInfoHasValue = 1;
// The magnitude below which both tables take the exponent form: 0.1 in single precision.
constexpr double kSmallestFixedMagnitude = static_cast<double>(0.1f);

bool cellHasValue(int grid, int column, int row) { return WInfoGridCell(grid, column, row, kInfoHasValue) > 0; }

// The position of the first dummy among values(1..n), 0 for none.
int firstDummy(std::span<const float> values, int n) {
  const int count = usableCount(n, values.size());
  for (int i = 1; i <= count; ++i) {
    if (isDummy(values[static_cast<std::size_t>(i - 1)])) return i;
  }
  return 0;
}

// Rows 1..n one at a time: a dummy clears its cell, any other value goes in by put.
template <class Put>
void putRowByRow(int grid, int column, std::span<const float> values, int n, Put put) {
  const int count = usableCount(n, values.size());
  for (int row = 1; row <= count; ++row) {
    const float value = values[static_cast<std::size_t>(row - 1)];
    if (isDummy(value)) {
      WGridClearCell(grid, column, row);
    } else {
      put(row, value);
    }
  }
}

}  // namespace

void GridPutRealsFormatted(int grid, int column, std::span<const float> values, int n, std::string_view format) {
  // Returns before firstDummy, which also gives 0 when there is nothing to scan and would lead to
  // the whole-column put.
  if (n <= 0) return;
  if (firstDummy(values, n) == 0) {
    WGridPutReal(grid, column, values, n, format);
    return;
  }
  putRowByRow(grid, column, values, n,
              [&](int row, float value) { WGridPutCellReal(grid, column, row, value, format); });
}

// The empty format goes unchanged down both ways of GridPutRealsFormatted, the whole-column put
// and the cell-by-cell one.
void GridPutRealsOwnFormat(int grid, int column, std::span<const float> values, int n) {
  GridPutRealsFormatted(grid, column, values, n, {});
}

// The format depends on the magnitude of each value, so the whole-column put with its one format
// cannot serve here even when no value is a dummy.
void GridPutRealsOrBlank(int grid, int column, std::span<const float> values, int n) {
  putRowByRow(grid, column, values, n, [&](int row, float value) { GridPutRealAuto(grid, column, row, value); });
}

// The bounds are tested from the largest down, so the first that holds decides: 10000 is not above
// 10000 but is above 1000 and gets (F8.1), and 10 gets (F8.4). Zero is caught in the first test
// because it would otherwise fall through to the exponent form. The sign plays no part.
std::string_view gridRealFormat(float value) {
  const double a = std::fabs(static_cast<double>(value));
  if (a > 10000.0 || value == 0.0f) return "(F8.0)";
  if (a > 1000.0) return "(F8.1)";
  if (a > 100.0) return "(F8.2)";
  if (a > 10.0) return "(F8.3)";
  if (a > 1.0) return "(F8.4)";
  // The bound is 0.1f widened to double, so a cell holding 0.1f equals it and takes the exponent
  // form. Against a double 0.1 it would count as larger.
  if (a > kSmallestFixedMagnitude) return "(F8.5)";
  return "(1PE8.1)";
}

// Bounds belong to the larger class here, unlike in gridRealFormat: 10 gets (F8.3) in a field but
// (F8.4) in a grid cell, and 0.1f gets (F8.5) instead of the exponent form.
std::string_view dialogRealFormat(float value) {
  const double a = std::fabs(static_cast<double>(value));
  if (a >= 100000.0 || value == 0.0f) return "(F9.0)";
  if (a >= 10000.0) return "(F8.0)";
  if (a >= 1000.0) return "(F8.1)";
  if (a >= 100.0) return "(F8.2)";
  if (a >= 10.0) return "(F8.3)";
  if (a >= 1.0) return "(F8.4)";
  if (a >= kSmallestFixedMagnitude) return "(F8.5)";
  return "(1PE8.1)";
}

void GridPutRealAuto(int grid, int column, int row, float value) {
  WGridPutCellReal(grid, column, row, value, gridRealFormat(value));
}

void DialogPutRealAuto(int field, float value) {
  if (isDummy(value)) {
    WDialogPutString(field, kUnknownText);
    return;
  }
  WDialogPutReal(field, value, dialogRealFormat(value));
}

void GridGetReals(int grid, int column, std::span<float> values, int n) {
  const int count = usableCount(n, values.size());
  for (int row = 1; row <= count; ++row) GridGetReal(grid, column, row, values[static_cast<std::size_t>(row - 1)]);
}

std::vector<float> GridColumnReals(int grid, int column, int n) {
  // A negative n must become 0 before the cast, which would otherwise turn it into a huge size.
  std::vector<float> values(static_cast<std::size_t>(std::max(n, 0)));
  GridGetReals(grid, column, values, n);
  return values;
}

void GridGetReal(int grid, int column, int row, float& value) {
  if (cellHasValue(grid, column, row)) {
    WGridGetCellReal(grid, column, row, value);
  } else {
    value = kMissingValue;
  }
}

// With rows 1, 2 and 4 filled and n = 5, the run from the top gives 2 and the search from the end
// gives 4.
int GridFilledRows(int grid, int column, int n, bool fromEnd) {
  if (fromEnd) {
    for (int row = n; row >= 1; --row) {
      if (cellHasValue(grid, column, row)) return row;
    }
    return 0;
  }
  int filled = 0;
  while (filled < n && cellHasValue(grid, column, filled + 1)) ++filled;
  return filled;
}

void DialogPutText(int field, std::string_view text, int n) {
  // Has to come before the cast to size_t below: a negative n would become a huge count and let
  // the whole text through.
  if (n <= 0) {
    WDialogPutString(field, " ");
    return;
  }
  WDialogPutString(field, text.substr(0, std::min(text.size(), static_cast<std::size_t>(n))));
}

void DialogPutCheck(int field, Logical flag) { WDialogPutCheckBox(field, isTrue(flag) ? 1 : 0); }

void DialogGetCheck(int field, Logical& flag) {
  // Starts as unticked, so the flag reads false if the call leaves the state alone.
  int state = 0;
  WDialogGetCheckBox(field, state);
  flag = toLogical(state > 0);
}

}  // namespace orva
