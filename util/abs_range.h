#pragma once
// The range of magnitudes of an array, for scales and floors, and the range of integers.

#include <span>

namespace orva {

// For i = 1..n, a value that is neither 0 nor NaN and whose magnitude e lies strictly between
// 1e-15 and 1e15 lowers vmin to e and raises vmax to e where it is smaller or larger. Other values
// change nothing; the caller sets the starting values (typically vmin = 1e30, vmax = -1e30), which
// stay as set when no value qualifies. n is clamped to the array.
void AbsRange(std::span<const float> values, int n, float& vmin, float& vmax);

// Lowers vmin and raises vmax to the values of an integer array, i = 1..n (n clamped to the
// array); the caller sets the starting values.
void IntRange(std::span<const int> values, int n, int& vmin, int& vmax);

}  // namespace orva
