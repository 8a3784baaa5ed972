#pragma once
// Interpolation in tables: linear interpolation in a monotonic table that respects the no-value
// convention (three variants for real, double and integer abscissae), and polynomial
// interpolation through a handful of nodes. Arrays are 1-based in the descriptions (xs(1) is
// xs[0]); each routine uses positions 1..usableCount(n, size of the shorter array).

#include <span>

namespace orva {

// The interval each linear table interpolation used in its last search, one word per routine,
// process-wide, each starting at 1. A hint only shortens the next search (a walk through a table
// in order costs a few comparisons per call); it never changes the interval chosen in a
// monotonic table.
struct TableInterpHints {
  int real = 1;             // of TableInterp
  int doublePrecision = 1;  // of TableInterpDouble
  int integer = 1;          // of TableInterpInt
};
TableInterpHints& TableInterpHint();

// ys interpolated linearly at x in the table xs (ascending when xs(1) < xs(n), otherwise
// descending). n < 1 gives 0 and n = 1 gives ys(1). At or beyond an end of the table the end value
// is returned as it is, dummy or not. Otherwise x lies in the interval e from xs(e) to xs(e+1),
// counted from the lower node (included) to the higher (excluded); when ys(e) or ys(e+1) is a
// dummy (> 1e10) the value of the nearer node is returned (ys(e) on a tie), else the straight line
// through the two nodes. Nodes with equal abscissae (a step in the table) hold no x between them.
// Single precision. A NaN x gives NaN (or a node value next to a dummy); it never hangs.
float TableInterp(std::span<const float> xs, std::span<const float> ys, int n, float x);
// The same with a hint the caller owns instead of the process-wide one, for numerical code that
// may run for two soundings at once.
float TableInterp(std::span<const float> xs, std::span<const float> ys, int n, float x, int& hint);

// TableInterp with double-precision abscissae and arithmetic, result in single precision.
// e receives the node or interval used: 1 when n <= 1, the node of the end value (1 or n) at or
// beyond an end, the interval index otherwise.
float TableInterpDouble(std::span<const double> xs, std::span<const float> ys, int n, double x, int& e);

// TableInterp on integers: y1 + (x - x1)·(y2 - y1)/(x2 - x1) formed in single precision and taken to
// the nearest integer, halves away from zero; no dummy rule. A result beyond the integer range
// (only from extrapolation, see below) saturates at its limit. Where the search stays on a
// zero-width interval the result is ys(e): there is no slope to follow, and integers are never
// divided by zero.
//
// Thresholds: the search for the interval considers only nodes nearer to x than 1e30 (real and
// double tables) or 1e9 (integer tables); when no node is that near it stays on the hinted
// interval, which then may not hold x.
int TableInterpInt(std::span<const int> xs, std::span<const int> ys, int n, int x);

// The polynomial through the n nodes (xs(i), ys(i)) evaluated at x (Lagrange form); ys(i) itself
// when x equals xs(i) (the first such node); 0 when n <= 0. Repeated nodes give a wrong, possibly
// infinite or NaN value (they are not detected).
float LagrangeInterp(std::span<const float> xs, std::span<const float> ys, float x, int n);

}  // namespace orva
