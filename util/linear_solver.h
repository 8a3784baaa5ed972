#pragma once
// The linear solver of the damped least-squares steps (one right-hand side) and of the resolution
// analysis (the inverse, with the identity as right-hand sides): Gaussian elimination without row
// exchanges, in place, allocating nothing. Single precision.

#include <span>

namespace orva {

// y(i) = y(i) - x(i)·f for i = 1..n (n clamped to the shorter array); nothing when n <= 0.
void SubtractScaled(std::span<float> y, float f, std::span<const float> x, int n);

// Solves M·X = B in place. a holds the augmented system as n·n + n·m reals: first M row by row
// (M(i, j) at a[(i-1)·n + j - 1]), then the m right-hand sides row by row (B(i, j) at
// a[n·n + (i-1)·m + j - 1]). On success M becomes the identity and B the solution X; with B the
// identity on entry it becomes the inverse of M, in the same row layout. (A matrix stored column
// by column is handed over as its transpose; for symmetric matrices the two are the same.)
//
// Returns the status (the solver keeps no word of its own, so solves may run on several threads):
//   0   solved (also for n <= 0, which does nothing; m <= 0 eliminates M alone);
//  -1   a pivot smaller than 1e-10 in magnitude, or NaN, was met at row i: rows 1..i-1 are reduced,
//       the others as the caller left them. There is no row exchange to avoid it.
//  -1   a holds fewer than n·n + n·m reals: nothing is touched.
int InvertMatrix(std::span<float> a, int n, int m);

}  // namespace orva
