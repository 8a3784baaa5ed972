#pragma once
// The coincident loop's kernel of one half-space measured against another (forward/tem_step_response.h),
// without a Hankel transform: the kernel of the first layer's half-space against the reference
// half-space of x times its conductivity, at the dimensionless frequency b,
//   Delta(x, b) = -q integral lambda D(lambda) J1(lambda q)^2 dlambda,  q = sqrt(b),
//   D = Re[1/(lambda + u_x) - 1/(lambda + u_1)],  u_y = sqrt(lambda^2 + 2 i y).
// With lambda = sqrt(x) mu the reference's term is the first layer's at x b, so
//   Delta(x, b) = P(x b) - P(b) + ln(x) / (4 pi)
// for one function P of one variable (each term alone diverges as the log of the wavenumber reached,
// the difference does not). P is made once, on first use, on a grid of 40 points per unit of ln b
// from the transforms of half-space pairs themselves: P(inf) = 0 at the top of the grid (P falls to
// it as 1/sqrt(b)), anchors every 5 units of ln b down from there, each grid point from its anchor
// above; and read between the points by the cubic through the four nearest. It agrees with the
// transform of the pair to about 1e-7 of the kernel's limit, as the transform agrees with itself.
//
// The step response reads it where its layered kernel has come down to the two half-spaces'
// difference (the skin depth in the first layer below a tenth of its thickness): every frequency above
// the first layer's there cost a transform as long as the layered earth's.

#include <array>

namespace orva {

class CoincidentHalfSpacePair {
 public:
  // Makes the grid of P.
  CoincidentHalfSpacePair();

  // True when both x b and b lie inside the grid (x > 0, b > 0).
  bool covers(double x, double b) const;

  // Delta(x, b); only where `covers(x, b)`.
  double operator()(double x, double b) const;

 private:
  static constexpr double kLowest = -30.0;  // ln b of the first point
  static constexpr int kPointsPerUnit = 40;
  static constexpr int kPoints = 75 * kPointsPerUnit + 1;  // up to ln b = 45

  double p(double logArgument) const;  // P at ln b inside the grid

  std::array<double, kPoints> values_{};
};

// Delta(x, b) by the J1^2 transform of the pair itself (`CoincidentKernel` on one layer measured
// against the half-space of x times its conductivity), to the relative tolerance given: what the grid
// is made of.
double TransformedHalfSpacePair(double x, double b, double tolerance);

// The one grid, made on first use.
const CoincidentHalfSpacePair& coincidentHalfSpacePair();

}  // namespace orva
