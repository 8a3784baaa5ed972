#pragma once
// Straight-line fits by least squares: y = intercept + slope·x with the RMS of its residuals, and
// y = f·x through the origin with a relative misfit. Single precision; each routine uses positions
// 1..usableCount(n, size of the shorter array).

#include <span>

namespace orva {

// Fits y = intercept + slope·x. A line that cannot be fitted (fewer than two points, or all
// abscissae equal) is reported as slope 1, intercept 0. rms is the RMS of the residuals for three
// or more points (FitResidualRms), 0 otherwise. Sums run from the first abscissa, which keeps
// large abscissae from swamping single precision.
void LinearFit(std::span<const float> xs, std::span<const float> ys, int n, float& intercept, float& slope,
               float& rms);

// The RMS of ys(i) - (intercept + slope·xs(i)); 0 when n <= 0; 9999 when the sum of squares is
// NaN (a NaN among the points or the line).
float FitResidualRms(std::span<const float> xs, std::span<const float> ys, int n, float intercept, float slope);

// The least-squares factor f of y = f·x through the origin, and pct = 100·sqrt(S/n) with S the sum
// of (0.5·(ys(i) - f·xs(i))/(f·xs(i) + ys(i)))², a relative misfit in percent. Both are NaN when
// n <= 0; zero sums give infinities or NaN, never a trap.
void RatioFit(std::span<const float> xs, std::span<const float> ys, int n, float& f, float& pct);

}  // namespace orva
