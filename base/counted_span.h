#pragma once
// Routines that take an array and a count n work on positions 1..n. The array arrives as a span,
// so a count larger than the array can never make a routine read or write past its end: the
// routine works on the elements that exist. A count of 0 or less is an empty array.

#include <climits>
#include <cstddef>
#include <span>

namespace orva {

// The count n cut to an array of `size` elements; 0 when n <= 0.
constexpr int usableCount(int n, std::size_t size) {
  if (n <= 0) return 0;
  const std::size_t limit = size < static_cast<std::size_t>(INT_MAX) ? size : static_cast<std::size_t>(INT_MAX);
  return static_cast<std::size_t>(n) > limit ? static_cast<int>(limit) : n;
}

// Positions 1..n of a, cut to the array; empty when n <= 0.
template <class T>
constexpr std::span<T> countedElements(std::span<T> a, int n) {
  return a.first(static_cast<std::size_t>(usableCount(n, a.size())));
}

// The count n cut to the shortest of the given arrays; 0 when n <= 0.
template <class... Arrays>
constexpr int commonCount(int n, const Arrays&... arrays) {
  ((n = usableCount(n, arrays.size())), ...);
  return n < 0 ? 0 : n;
}

}  // namespace orva
