#pragma once
// A circular transmitter loop on the surface as a sheet of vertical magnetic dipoles over its
// area, seen by a vertical-field receiver on the surface outside it: the area sum of the dipole
// responses S(d) / d^3, d the distance from a cell to the receiver (for fields outside it, a
// uniform dipole sheet over the loop's area is the loop).
//
// The area: a central disc of radius c0 = 0.025 r0 (a dipole at the centre, at distance r0),
// then nr rings of width dr from c0 to the radius a and nt sectors of the half circle (the other
// half by symmetry), nr = floor(a / (0.05 rmin)) + 1, nt = floor(pi a / (0.05 rmin)) + 1,
// rmin = r0 - a + 0.025 a: cells of about 5 % of the nearest distance across.
//
// S is known at a geometric grid of radii (ratio e^0.05, four to a step of the Hankel filter, so
// the transforms at the radii share kernel values) covering every cell's distance, and
// interpolated by the natural cubic spline through them. Since the spline is linear in its
// coefficients, the cells' weights A / d^3 times the powers t^0..t^3 of their offset t within
// their spline interval are summed once per loop (`moments`); each frequency then needs only the
// grid's S values and their spline coefficients.

#include <complex>
#include <span>
#include <vector>

namespace orva {

struct CircularLoopQuadrature {
  std::vector<double> radii;    // the grid, m (at least 3)
  std::vector<double> moments;  // 4 per interval: sum over its cells of (A / d^3) t^p, p = 0..3
  double discWeight = 0.0;      // pi c0^2 / r0^3, the central disc as a dipole at distance r0
  double freeSpace = 0.0;       // the area sum with S = 1: the loop's own free-space field
  // Spline scratch, one per radius.
  std::vector<std::complex<double>> b, c, d;
  std::vector<double> work;
};

// The grid ratio of the radii.
inline constexpr double kLoopRadiusStep = 0.05;  // in ln r

// Sets up the quadrature of a loop of radius a seen at offset r0 (m, 0.025 r0 < a <= 0.9 r0).
// Returns false when the memory cannot be had.
bool prepareCircularLoop(CircularLoopQuadrature& loop, double a, double r0);

// The loop's field relative to its own free-space field: (discWeight S(r0) + area sum of S / d^3)
// / (discWeight + freeSpace), S at the grid radii in s (one per radius).
std::complex<double> circularLoopField(CircularLoopQuadrature& loop, std::complex<double> atOffset,
                                       std::span<const std::complex<double>> s);

}  // namespace orva
