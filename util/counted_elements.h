#pragma once
// Helpers for routines that take arrays with a count n: the elements 1..n that exist, and the
// count that fits every one of several arrays (see counted_span.h).

#include "util/counted_span.h"

#include <cstddef>
#include <span>

namespace orva {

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
