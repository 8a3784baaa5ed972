#pragma once
// The range of magnitudes of an array, for scales and floors.

#include <span>

namespace orva {

// For i = 1..n, a value that is neither 0 nor NaN and whose magnitude e lies strictly between
// 1e-15 and 1e15 lowers vmin to e and raises vmax to e where it is smaller or larger. Other values
// change nothing; the caller sets the starting values (typically vmin = 1e30, vmax = -1e30), which
// stay as set when no value qualifies. n is clamped to the array.
void AbsRange(std::span<const float> values, int n, float& vmin, float& vmax);

}  // namespace orva
