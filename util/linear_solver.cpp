/*
 * Solves a linear system inside the caller's array, first downwards, then upwards. The forward
 * pass scales each pivot row to a leading 1 and clears the column below it, in the matrix and the
 * right-hand sides together. The backward pass clears what is left above the diagonal, starting
 * from the last row. SubtractScaled does the row updates of both.
 */
#include "util/linear_solver.h"

#include "base/counted_span.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr float kSmallestPivot = 1e-10f;  // magnitude below which a pivot ends the solve
constexpr int kFailed = -1;

}  // namespace

void SubtractScaled(std::span<float> y, float f, std::span<const float> x, int n) {
  n = usableCount(n, std::min(y.size(), x.size()));
  for (int i = 0; i < n; ++i) y[static_cast<std::size_t>(i)] -= x[static_cast<std::size_t>(i)] * f;
}

int InvertMatrix(std::span<float> a, int n, int m) {
  if (n <= 0) return 0;
  const auto order = static_cast<std::size_t>(n);
  const auto columns = static_cast<std::size_t>(std::max(m, 0));  // of B
  const int rhsCount = static_cast<int>(columns);
  if (a.size() < order * order + order * columns) return kFailed;

  // Row i (1-based) of M, and of B.
  const auto matrixRow = [&](int i) { return a.subspan(static_cast<std::size_t>(i - 1) * order, order); };
  const auto rhsRow = [&](int i) {
    return a.subspan(order * order + static_cast<std::size_t>(i - 1) * columns, columns);
  };
  const auto column = [](std::span<float> row, int j) -> float& { return row[static_cast<std::size_t>(j - 1)]; };

  for (int i = 1; i <= n; ++i) {
    const std::span<float> pivotRow = matrixRow(i);
    const float pivot = column(pivotRow, i);
    // Written as a negated >= because a comparison with NaN is false, so a plain < would let NaN
    // through.
    if (!(std::fabs(pivot) >= kSmallestPivot)) return kFailed;  // NaN fails too
    const float reciprocal = 1.0f / pivot;
    column(pivotRow, i) = 1.0f;
    for (int j = i + 1; j <= n; ++j) column(pivotRow, j) *= reciprocal;
    for (float& b : rhsRow(i)) b *= reciprocal;

    const std::span<const float> pivotRest = pivotRow.subspan(static_cast<std::size_t>(i));  // columns i+1..n
    for (int k = i + 1; k <= n; ++k) {
      const std::span<float> row = matrixRow(k);
      // The factor must be read before its element is cleared; the update below then starts right
      // of this column.
      const float f = column(row, i);
      column(row, i) = 0.0f;
      SubtractScaled(row.subspan(static_cast<std::size_t>(i)), f, pivotRest, n - i);
      SubtractScaled(rhsRow(k), f, rhsRow(i), rhsCount);
    }
  }

  // Row r of B is final when its turn comes, as the rows below it are already subtracted. For x +
  // 2y = 5 and y = 2, the factor 2 leaves 5 - 2·2 = 1.
  for (int r = n; r >= 2; --r) {
    for (int k = 1; k <= r - 1; ++k) {
      const std::span<float> row = matrixRow(k);
      const float f = column(row, r);
      column(row, r) = 0.0f;
      SubtractScaled(rhsRow(k), f, rhsRow(r), rhsCount);
    }
  }
  return 0;
}

}  // namespace orva
