#pragma once
// Routines that take an array and a count n work on positions 1..n. The array arrives as a span,
// so a count larger than the array can never make a routine read or write past its end: the
// routine works on the elements that exist. A count of 0 or less is an empty array.

#include <climits>
#include <cstddef>

namespace orva {

constexpr int usableCount(int n, std::size_t size) {
  if (n <= 0) return 0;
  const std::size_t limit = size < static_cast<std::size_t>(INT_MAX) ? size : static_cast<std::size_t>(INT_MAX);
  return static_cast<std::size_t>(n) > limit ? static_cast<int>(limit) : n;
}

}  // namespace orva
