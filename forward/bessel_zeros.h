#pragma once
// Zeros of the Bessel functions of real order: the first n positive zeros of J_a, Y_a, J'_a or
// Y'_a, a >= 0.

#include <span>

namespace orva {

enum class BesselZeroKind {
  J = 1,       // J_a
  Y = 2,       // Y_a
  JPrime = 3,  // J'_a
  YPrime = 4,  // Y'_a
};

// Orders above this are refused: beyond it the function values behind the zeros lose digits at
// large arguments (their asymptotic expansion needs a^2 well below the argument).
inline constexpr double kBesselZerosHighestOrder = 30.0;

// The first n zeros of the function of order a, in increasing order, into z[0..n-1], each to a
// relative accuracy eps (at least a few units of the last place). For a = 0 and J'_0 the first
// zero is 0. False, and nothing written, for an order below 0 or above kBesselZerosHighestOrder
// (or not a number), a negative n, or fewer than n places in z.
bool BesselZeros(double a, int n, BesselZeroKind kind, double eps, std::span<double> z);

}  // namespace orva
