#pragma once
// Position searches in real arrays: insertion positions in monotonic tables, the count of
// leading valid values, the nearest element, and the wrap of an index into 1..n. Positions
// are 1-based; the count n is cut to the array (see counted_span.h).

#include <span>

namespace orva {

// Insertion position of x in the monotonic table a(1..n), 1..n+1; 1 when n <= 0. The table
// counts as ascending when n = 1 or a(1) < a(n), otherwise as descending. Ascending: x <= a(1)
// gives 1, x >= a(n) gives n+1, otherwise the first i in 2..n with x <= a(i). Descending: x >=
// a(1) gives 1, x <= a(n) gives n+1, otherwise the first i with a(i) <= x. 0 when no position
// qualifies (a NaN x, a table that is not monotonic).
int LocateIndex(std::span<const float> a, int n, float x);

// Insertion position of x in the strictly monotonic table a(1..n), or 0 when x equals an
// element (or when no position qualifies); 1 when n <= 0. Ascending: x < a(1) gives 1, x > a(n)
// gives n+1, otherwise the first i with x < a(i). Descending: x > a(1) gives 1, x < a(n) gives
// n+1, otherwise the first i with a(i) < x.
int LocateNewIndex(std::span<const float> a, int n, float x);

// The number of leading elements of a(1..n) below the missing value 1e20 (a NaN is not below
// it); 0 when n <= 0.
int CountLeadingValid(std::span<const float> a, int n);

// Position of the element of a(1..n) nearest to x (smallest abs(x - a(i)), the first on ties);
// -1 when n < 1 or when no distance is below 1e20.
int FindNearest(float x, std::span<const float> a, int n);

// The same search; 0 when n < 1 or when no distance is below 1e30.
int NearestIndex(std::span<const float> a, int n, float x);

// i less n as many times as it takes to make it at most n; i itself when i <= n (also when
// i <= 0), and when n < 1, which has no such wrap.
int WrapIndex(int i, int n);

}  // namespace orva
