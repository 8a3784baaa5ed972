/*
 * Checks a spline through complex values at equally spaced nodes, numbered from 0.
 * ComplexSplineSetup must run first, turning node values into one coefficient set per node, which
 * both evaluators then read. One evaluator takes a fractional node index, the other an abscissa
 * between given end values: with six nodes from 10 to 20 the spacing is 2, so 13 is index 1.5.
 */
#include "forward/complex_index_spline.h"

#include <gtest/gtest.h>

#include <array>
#include <complex>

namespace orva {
namespace {

using Complex = std::complex<double>;

TEST(ComplexSpline, PassesThroughItsNodesAndReproducesStraightLines) {
  std::array<Complex, 6> line{}, curve{};
  for (int i = 0; i < 6; ++i) {
    line[static_cast<std::size_t>(i)] = Complex(2.0 * i - 1.0, -0.5 * i);
    curve[static_cast<std::size_t>(i)] = Complex(i * i * i, std::exp(0.3 * i));
  }
  std::array<ComplexSplineCoefficients, 6> s{}, c{};
  ComplexSplineSetup(6, line, s);
  ComplexSplineSetup(6, curve, c);
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(std::abs(complexSplineAtIndex(6, i, c) - curve[static_cast<std::size_t>(i)]), 0.0, 1e-12);
  // A line is its own natural spline, and the end tangents continue it.
  for (const double q : {-2.0, -0.3, 0.5, 2.25, 4.9, 5.0, 7.5}) {
    // The values -2, -0.3 and 7.5 lie outside the nodes 0 to 5, so they test the extrapolation at
    // both ends.
    EXPECT_NEAR(std::abs(complexSplineAtIndex(6, q, s) - Complex(2.0 * q - 1.0, -0.5 * q)), 0.0, 1e-12) << q;
  }
  // In its own abscissa: nodes from 10 to 20.
  EXPECT_NEAR(std::abs(ComplexSplineValue(6, 13.0, 10.0, 20.0, s) - Complex(2.0 * 1.5 - 1.0, -0.75)), 0.0, 1e-12);
}

TEST(ComplexSpline, HasContinuousSlopeAndCurvatureAtItsNodes) {
  std::array<Complex, 7> y{};
  for (int i = 0; i < 7; ++i) y[static_cast<std::size_t>(i)] = Complex(std::sin(i), std::cos(0.5 * i));
  std::array<ComplexSplineCoefficients, 7> s{};
  ComplexSplineSetup(7, y, s);
  const double h = 1e-5;
  // Only interior nodes have a cubic piece on both sides. The one-sided slopes differ by about h
  // times the curvature, near 1e-5 here, so the 1e-4 tolerance still catches a real jump.
  for (int i = 1; i <= 5; ++i) {
    const Complex left = (complexSplineAtIndex(7, i, s) - complexSplineAtIndex(7, i - h, s)) / h;
    const Complex right = (complexSplineAtIndex(7, i + h, s) - complexSplineAtIndex(7, i, s)) / h;
    EXPECT_NEAR(std::abs(left - right), 0.0, 1e-4) << i;
  }
  // Natural ends: no curvature at the first and last node.
  EXPECT_EQ(s[0].a, Complex());
  EXPECT_EQ(s[6].a, Complex());
}

}  // namespace
}  // namespace orva
