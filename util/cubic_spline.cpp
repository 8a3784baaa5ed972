#include "util/cubic_spline.h"

#include "base/counted_span.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

// Element k (1-based, as the knots are numbered) of an array.
float& at(std::span<float> values, int k) { return values[static_cast<std::size_t>(k - 1)]; }

bool buildIsRefused(int n, float spacing, int mode, std::size_t rhsSize, std::size_t widthsSize) {
  constexpr int kFewestKnots = 3;  // the end equations need an inner knot
  const bool modeKnown = mode == 0 || mode == 1;
  const bool spacingUsable = spacing >= 0.0f;  // false for NaN too
  if (!modeKnown || !spacingUsable || n < kFewestKnots || n > kSplineCapacity) return true;
  const auto count = static_cast<std::size_t>(n);
  return rhsSize < count || widthsSize < count;
}

// Writes the tridiagonal system for the slopes into B (sub-diagonal), C (diagonal), D
// (super-diagonal) and rhs, one row per knot k, and returns the rows to solve.
struct RowRange {
  int first;
  int last;
};

RowRange setUpSlopeSystem(SplineStore& s, int n, bool equalSpacing, int mode, const std::array<float, 2>& ends,
                          std::span<float> rhs, std::span<float> widths) {
  std::span<float> sub(s.B), diagonal(s.C), super(s.D), y(s.Y);
  auto h = [&](int k) { return at(widths, k + 1); };  // width of interval k

  for (int k = 2; k <= n - 1; ++k) {
    if (equalSpacing) {
      at(sub, k) = 1.0f;
      at(diagonal, k) = 4.0f;
      at(super, k) = 1.0f;
      at(rhs, k) = 3.0f * (at(y, k + 1) - at(y, k - 1)) / h(k);
    } else {
      const float before = h(k - 1);
      const float after = h(k);
      at(sub, k) = after;
      at(diagonal, k) = 2.0f * (before + after);
      at(super, k) = before;
      at(rhs, k) = 3.0f * (before * before * (at(y, k + 1) - at(y, k)) + after * after * (at(y, k) - at(y, k - 1))) /
                   (before * after);
    }
  }

  if (mode == 0) {
    // End rows from the given second derivatives.
    at(sub, 1) = 0.0f;
    at(diagonal, 1) = 2.0f;
    at(super, 1) = 1.0f;
    at(rhs, 1) = 3.0f * (at(y, 2) - at(y, 1)) / h(1) - 0.5f * h(1) * ends[0];
    at(sub, n) = 1.0f;
    at(diagonal, n) = 2.0f;
    at(super, n) = 0.0f;
    at(rhs, n) = 3.0f * (at(y, n) - at(y, n - 1)) / h(n - 1) + 0.5f * h(n - 1) * ends[1];
    return {1, n};
  }
  // The end slopes are known: move them to the right-hand sides of the inner rows next to them.
  at(rhs, 2) -= at(sub, 2) * ends[0];
  at(rhs, n - 1) -= at(super, n - 1) * ends[1];
  return {2, n - 1};
}

// Forward elimination and back substitution without pivoting; the solution replaces rhs.
void solveTridiagonal(std::span<float> sub, std::span<float> diagonal, std::span<float> super, std::span<float> rhs,
                      RowRange rows) {
  at(super, rows.first) /= at(diagonal, rows.first);
  at(rhs, rows.first) /= at(diagonal, rows.first);
  for (int k = rows.first + 1; k <= rows.last; ++k) {
    const float w = 1.0f / (at(diagonal, k) - at(super, k - 1) * at(sub, k));
    at(super, k) *= w;
    at(rhs, k) = (at(rhs, k) - at(sub, k) * at(rhs, k - 1)) * w;
  }
  for (int k = rows.last - 1; k >= rows.first; --k) at(rhs, k) -= at(super, k) * at(rhs, k + 1);
}

}  // namespace

SplineStore& splineStore() {
  static SplineStore store;
  return store;
}

void SplineSetup(float spacing, int mode, const std::array<float, 2>& ends, std::span<float> rhs,
                 std::span<float> widths) {
  SplineSetup(splineStore(), spacing, mode, ends, rhs, widths);
}

float SplineValue(float x) { return SplineValue(splineStore(), x); }

void SplineSetup(SplineStore& s, float spacing, int mode, const std::array<float, 2>& ends, std::span<float> rhs,
                 std::span<float> widths) {
  const int n = s.n;
  if (buildIsRefused(n, spacing, mode, rhs.size(), widths.size())) {
    if (n > 0) s.n = -n;
    return;
  }

  const bool equalSpacing = spacing > 0.0f;
  for (int k = 2; k <= n; ++k) at(widths, k) = equalSpacing ? spacing : at(s.X, k) - at(s.X, k - 1);

  const RowRange rows = setUpSlopeSystem(s, n, equalSpacing, mode, ends, rhs, widths);
  solveTridiagonal(s.B, s.C, s.D, rhs, rows);
  for (int k = rows.first; k <= rows.last; ++k) at(s.B, k) = at(rhs, k);
  if (mode == 1) {
    at(s.B, 1) = ends[0];
    at(s.B, n) = ends[1];
  }

  for (int k = 1; k <= n - 1; ++k) {
    const float h = at(widths, k + 1);
    const float q = (at(s.Y, k + 1) - at(s.Y, k)) / h;
    at(s.C, k) = (3.0f * q - 2.0f * at(s.B, k) - at(s.B, k + 1)) / h;
    at(s.D, k) = (at(s.B, k) + at(s.B, k + 1) - 2.0f * q) / (h * h);
  }
  // The last knot starts no piece; clear what the solve left there.
  at(s.C, n) = 0.0f;
  at(s.D, n) = 0.0f;
}

float SplineValue(const SplineStore& s, float x) {
  const int n = usableCount(s.n, s.X.size());
  auto knot = [](const std::array<float, kSplineCapacity>& values, int k) { return values[static_cast<std::size_t>(k - 1)]; };
  if (n < 2 || x < knot(s.X, 1) || x > knot(s.X, n)) return 0.0f;
  // The first piece whose end is at or beyond x; the linear search is what the callers expect.
  int i = 1;
  while (i < n - 1 && knot(s.X, i + 1) < x) ++i;
  const float t = x - knot(s.X, i);
  return ((knot(s.D, i) * t + knot(s.C, i)) * t + knot(s.B, i)) * t + knot(s.Y, i);
}

double SplineIntegral(const SplineStore& s, double a, double b) {
  const int n = usableCount(s.n, s.X.size());
  auto knot = [](const std::array<float, kSplineCapacity>& values, int k) {
    return static_cast<double>(values[static_cast<std::size_t>(k - 1)]);
  };
  if (n < 2 || !(b > a)) return 0.0;
  // The antiderivative of piece i at t = x - X(i), from the piece's start.
  auto antiderivative = [&](int i, double t) {
    return (((knot(s.D, i) / 4.0 * t + knot(s.C, i) / 3.0) * t + knot(s.B, i) / 2.0) * t + knot(s.Y, i)) * t;
  };
  int i = 1;
  while (i < n - 1 && knot(s.X, i + 1) < a) ++i;
  double sum = 0.0;
  for (; i <= n - 1 && knot(s.X, i) < b; ++i) {
    const double start = knot(s.X, i);
    const double from = std::max(a, start) - start;
    const double to = std::min(b, knot(s.X, i + 1)) - start;
    if (to > from) sum += antiderivative(i, to) - antiderivative(i, from);
  }
  return sum;
}

}  // namespace orva
