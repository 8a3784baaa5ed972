#include "util/table_interpolation.h"

#include "base/counted_span.h"
#include "base/no_value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace orva {

namespace {

// The hint is tried only from this interval on; the first intervals are found by the scan.
constexpr int kFirstHintedInterval = 3;

// The scan for the nearest node considers only nodes closer than these (a node farther away never
// wins, and with none closer the search stays on the hinted interval).
constexpr float kRealScanBound = 1e30f;
constexpr double kDoubleScanBound = 1e30;
constexpr long long kIntegerScanBound = 1000000000;

float distance(float a, float b) { return std::fabs(a - b); }
double distance(double a, double b) { return std::fabs(a - b); }
long long distance(int a, int b) { return std::llabs(static_cast<long long>(a) - b); }

// Where x falls in a table of n >= 2 nodes.
struct TablePosition {
  int endNode;   // 1 or n when x is at or beyond that end of the table, else 0
  int interval;  // when endNode is 0: x lies between nodes interval and interval + 1
};

// Node k (1-based) of a table.
template <class X>
X node(std::span<const X> xs, int k) {
  return xs[static_cast<std::size_t>(k - 1)];
}

// True when x lies in interval e, from its lower node (included) to its higher node (excluded),
// in either orientation. A zero-width interval holds no x.
template <class X>
bool holds(std::span<const X> xs, int e, X x) {
  const X a = node(xs, e);
  const X b = node(xs, e + 1);
  return (a < b && a <= x && x < b) || (b < a && b <= x && x < a);
}

// The interval whose lower node is nearest to x, skipping zero-width intervals; the first wins a
// tie. Returns fallback when no node is closer than the bound.
template <class X, class Distance>
int nearestNodeInterval(std::span<const X> xs, int n, X x, Distance bound, int fallback) {
  Distance best = bound;
  int e = fallback;
  for (int i = 1; i <= n - 1; ++i) {
    if (node(xs, i) == node(xs, i + 1)) continue;
    const Distance d = distance(x, node(xs, i));
    if (d < best) {
      best = d;
      e = i;
    }
  }
  return e;
}

// The interval holding x (x strictly inside the table), using and updating the hint.
template <class X, class Distance>
int findInterval(std::span<const X> xs, int n, X x, int direction, int& hint, Distance scanBound) {
  const int k = hint;
  const bool hintUsable = k >= kFirstHintedInterval && k <= n - 1;
  const int next = k + direction;
  int e = 0;
  if (hintUsable && holds(xs, k, x)) {
    e = k;
  } else if (hintUsable && next >= 1 && next <= n - 1 && holds(xs, next, x)) {
    e = next;  // the next interval of a walk towards increasing x
  } else {
    e = nearestNodeInterval(xs, n, x, scanBound, k);
  }
  e = std::clamp(e, 1, n - 1);
  // The nearest node may be the upper node of the interval holding x: step back to the previous
  // interval of non-zero width when it holds x.
  if (e >= 2) {
    int previous = e - 1;
    while (previous > 1 && node(xs, previous) == node(xs, previous + 1)) --previous;
    if (holds(xs, previous, x)) e = previous;
  }
  hint = e;
  return e;
}

// Where x falls in the table: at or beyond an end (the hint is left alone), or in an interval.
template <class X, class Distance>
TablePosition locate(std::span<const X> xs, int n, X x, int& hint, Distance scanBound) {
  const X first = node(xs, 1);
  const X last = node(xs, n);
  const bool ascending = first < last;  // equal end abscissae count as descending
  if (ascending) {
    if (x >= last) return {n, 0};
    if (x <= first) return {1, 0};
  } else {
    if (x <= last) return {n, 0};
    if (x >= first) return {1, 0};
  }
  return {0, findInterval(xs, n, x, ascending ? 1 : -1, hint, scanBound)};
}

// The value at x between two real nodes: the nearer node's value when either is a dummy, else the
// straight line, formed in the precision of the abscissae.
template <class X>
float interpolateReal(X x1, X x2, float y1, float y2, X x) {
  if (isDummy(y1) || isDummy(y2)) return std::fabs(x - x2) < std::fabs(x - x1) ? y2 : y1;
  const X low = static_cast<X>(y1);
  const X high = static_cast<X>(y2);
  return static_cast<float>(low + (x - x1) * (high - low) / (x2 - x1));
}

int interpolateInteger(int x1, int x2, int y1, int y2, int x) {
  if (x1 == x2) return y1;  // a zero-width interval has no slope to follow
  // Differences are exact in 64 bits before they go to single precision.
  const auto step = static_cast<float>(static_cast<long long>(x) - x1);
  const auto rise = static_cast<float>(static_cast<long long>(y2) - y1);
  const auto run = static_cast<float>(static_cast<long long>(x2) - x1);
  const float value = std::round(static_cast<float>(y1) + step * rise / run);  // halves away from zero
  const double limited =
      std::clamp(static_cast<double>(value), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX));
  return static_cast<int>(limited);
}

template <class X, class Y>
int usableTableCount(std::span<const X> xs, std::span<const Y> ys, int n) {
  return usableCount(n, std::min(xs.size(), ys.size()));
}

}  // namespace

TableInterpHints& TableInterpHint() {
  static TableInterpHints hints;
  return hints;
}

float TableInterp(std::span<const float> xs, std::span<const float> ys, int n, float x) {
  return TableInterp(xs, ys, n, x, TableInterpHint().real);
}

float TableInterp(std::span<const float> xs, std::span<const float> ys, int n, float x, int& hint) {
  n = usableTableCount(xs, ys, n);
  if (n < 1) return 0.0f;
  if (n == 1) return ys[0];
  const TablePosition p = locate(xs, n, x, hint, kRealScanBound);
  if (p.endNode != 0) return node(ys, p.endNode);
  const int e = p.interval;
  return interpolateReal(node(xs, e), node(xs, e + 1), node(ys, e), node(ys, e + 1), x);
}

float TableInterpDouble(std::span<const double> xs, std::span<const float> ys, int n, double x, int& e) {
  n = usableTableCount(xs, ys, n);
  e = 1;
  if (n < 1) return 0.0f;
  if (n == 1) return ys[0];
  const TablePosition p = locate(xs, n, x, TableInterpHint().doublePrecision, kDoubleScanBound);
  if (p.endNode != 0) {
    e = p.endNode;
    return node(ys, e);
  }
  e = p.interval;
  return interpolateReal(node(xs, e), node(xs, e + 1), node(ys, e), node(ys, e + 1), x);
}

int TableInterpInt(std::span<const int> xs, std::span<const int> ys, int n, int x) {
  n = usableTableCount(xs, ys, n);
  if (n < 1) return 0;
  if (n == 1) return ys[0];
  const TablePosition p = locate(xs, n, x, TableInterpHint().integer, kIntegerScanBound);
  if (p.endNode != 0) return node(ys, p.endNode);
  const int e = p.interval;
  return interpolateInteger(node(xs, e), node(xs, e + 1), node(ys, e), node(ys, e + 1), x);
}

float LagrangeInterp(std::span<const float> xs, std::span<const float> ys, float x, int n) {
  n = usableTableCount(xs, ys, n);
  if (n <= 0) return 0.0f;
  float product = 1.0f;  // of (x - xs(i)) over all nodes
  for (int i = 1; i <= n; ++i) {
    if (x == node(xs, i)) return node(ys, i);
    product *= x - node(xs, i);
  }
  float sum = 0.0f;
  for (int i = 1; i <= n; ++i) {
    float denominator = 1.0f;
    for (int j = 1; j <= n; ++j) {
      if (node(xs, j) != node(xs, i)) denominator *= node(xs, i) - node(xs, j);
    }
    sum += node(ys, i) * product / (x - node(xs, i)) / denominator;
  }
  return sum;
}

}  // namespace orva
