#pragma once
// Sums and statistics over real arrays, formed in single precision. Each routine works on
// positions 1..n of its array (clamped to the array, see counted_span.h); a count of 0 or less
// gives the empty result stated below.
//
// Dummy thresholds of these routines:
// - MeanSkipDummy, RmsSkipDummy leave out dummies (value > 1e10, see no_value.h); a NaN is
//   no dummy and makes the result NaN;
// - ArrayRange leaves out NaN, values with abs > 1e15 and values with 0 < abs < 1e-30 (zero
//   counts), compared in double precision against the single-precision thresholds.

#include <span>

namespace orva {

// Sum over k = 0..n-1 of x(1 + k*incx) * y(1 + k*incy). Both walks start at position 1 and
// advance by their step, which may be zero or negative. The sum ends at the first term whose
// position lies outside x or y, so no step can read outside the arrays; 0 when n <= 0.
float DotStride(std::span<const float> x, int incx, std::span<const float> y, int incy, int n);

// Sum of a(1..n); 0 when n <= 0.
float ArraySum(std::span<const float> a, int n);

// Mean of the elements of a(1..n) that are no dummies; 0 when n <= 0 or all are dummies.
float MeanSkipDummy(std::span<const float> a, int n);

// Root mean square, sqrt(sum v^2 / m), over the m elements of a(1..n) that are no dummies;
// 0 when n <= 0 or m = 0.
float RmsSkipDummy(std::span<const float> a, int n);

// Widens [lo, hi] by the valid elements of a(1..n) (see the thresholds above). The caller sets
// lo and hi first: kRangeStart and -kRangeStart for a fresh range.
void ArrayRange(std::span<const float> a, int n, float& lo, float& hi);

}  // namespace orva
