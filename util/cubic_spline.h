#pragma once
// The one cubic spline of the process. A routine samples a response at up to 1000 increasing
// abscissae, writes them to the process-wide store, builds the spline and then calls other
// routines (kernels, waveform integrals, convolutions) that evaluate the same spline without
// seeing the samples. A second build replaces the spline for every later evaluation.
//
// Usage: fill splineStore().X, .Y and .n, call SplineSetup, then SplineValue from anywhere until
// the next build. Single precision throughout; used from the application thread only.

#include <array>
#include <span>

namespace orva {

inline constexpr int kSplineCapacity = 1000;  // most knots a spline can have

// The process-wide spline. On the interval from X(i) to X(i+1) the spline is
// Y(i) + B(i)·t + C(i)·t² + D(i)·t³ with t = x - X(i). Arrays are 0-based here: X[0] is X(1).
struct SplineStore {
  int n = 0;  // knot count, written by the caller; made negative by a build that refuses its input
  std::array<float, kSplineCapacity> X{};  // knots (abscissae), strictly increasing, written by the caller
  std::array<float, kSplineCapacity> Y{};  // ordinates at the knots, written by the caller
  std::array<float, kSplineCapacity> B{};  // first derivative at each knot (linear coefficient)
  std::array<float, kSplineCapacity> C{};  // quadratic coefficient of the piece starting at each knot
  std::array<float, kSplineCapacity> D{};  // cubic coefficient of the piece starting at each knot
};

// The store, zero at program start (n = 0: every evaluation gives 0).
SplineStore& splineStore();

// Builds the coefficients from X, Y and n of the store.
//   spacing  0: interval widths come from X; > 0: the knots are taken as equally spaced by it
//            (X must still hold them, for evaluation).
//   mode     0: ends are the second derivatives at X(1) and X(n) (0, 0 gives the natural spline);
//            1: ends are the first derivatives there (the clamped spline).
//   rhs, widths  the caller's scratch arrays of at least n reals; on return widths[k - 1] holds
//            X(k) - X(k-1) for k = 2..n (the spacing itself when spacing > 0).
// Refuses, silently, by making n negative (and leaving the old coefficients, which are then not
// used): a mode other than 0 or 1, a spacing that is negative or NaN, fewer than 3 knots, more than
// kSplineCapacity knots, and scratch arrays shorter than n.
// Knots that are equal or decreasing are not detected: a zero width gives infinite or NaN
// coefficients (never a trap). The build is linear in n and allocates nothing.
void SplineSetup(float spacing, int mode, const std::array<float, 2>& ends, std::span<float> rhs,
                 std::span<float> widths);

// The spline at x; 0 when fewer than 2 knots are built (n < 2, a refused build included) or x lies
// outside [X(1), X(n)]. A knot belongs to the piece that ends there (X(1) to the first piece).
float SplineValue(float x);

// The same two on a spline the caller owns, for numerical code that must not share the
// process-wide one (two soundings may be computed at once).
void SplineSetup(SplineStore& spline, float spacing, int mode, const std::array<float, 2>& ends,
                 std::span<float> rhs, std::span<float> widths);
float SplineValue(const SplineStore& spline, float x);

// The integral of the caller's spline from a to b (a <= b), the spline taken as 0 outside
// [X(1), X(n)] as SplineValue takes it: its pieces' polynomials integrated exactly, in double
// precision. 0 when fewer than 2 knots are built or b <= a.
double SplineIntegral(const SplineStore& spline, double a, double b);

}  // namespace orva
