#include "forward/wire_factors.h"

#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr double kFactorScale = 1.047198e-9;  // c5 = pi/3 1e-9
constexpr double kOnTheLine = 0.002;          // |across/along| up to it: the receiver is on the wire's line
constexpr double kShortWire = 0.01;           // |L/d| below it: the wire counts as a point
constexpr double kSmallestAlong = 1e-30;
constexpr double kLengthGuard = 1e-20;  // under the square root of a wire's length

// The antiderivative of (x^2 + c^2)^(-5/2).
double inverseFifthPowerIntegral(double x, double c) {
  const double s = x * x + c * c;
  return x * (2.0 * s + c * c) / (3.0 * c * c * c * c * s * std::sqrt(s));
}

}  // namespace

float WireDistance(float along, float across, float L) {
  const double x = along;
  const double c = across;
  const double length = L;
  const double d = std::sqrt(x * x + c * c);
  if (c == 0.0 || length == 0.0 || (std::abs(x) > kSmallestAlong && std::abs(c / x) <= kOnTheLine) ||
      std::abs(length / d) < kShortWire) {
    return static_cast<float>(d);
  }
  const auto integral = static_cast<float>(inverseFifthPowerIntegral(x + length / 2, c) -
                                           inverseFifthPowerIntegral(x - length / 2, c));
  if (integral == 0.0f) return static_cast<float>(d);
  return static_cast<float>(std::pow(length / std::abs(static_cast<double>(integral)), 0.2));
}

void WireRhoA(float L, float along, float across, float& F, float& R) {
  R = WireDistance(along, across, L);
  const double r = R;
  // On the wire's line (across = 0) the wire adds nothing, also where R is 0.
  F = across == 0.0f ? 0.0f
                     : static_cast<float>(static_cast<double>(L) / 2.0 * static_cast<double>(across) / (r * r * r * r * r * kFactorScale));
}

bool WireRhoA2(float L, float along, float across, WireTable& table) {
  if (table.N < 0 || table.N >= kWireTableCapacity) return false;
  const auto entry = static_cast<std::size_t>(table.N);
  WireRhoA(L, along, across, table.W[entry], table.D[entry]);
  ++table.N;
  return true;
}

bool WireRhoA3(float L, float along, float across, WireTable& table) {
  if (table.N < 0 || table.N > kWireTableCapacity - 2) return false;
  // The receiver's foot seen from each piece's midpoint: the wire's midpoint lies L/3 beyond the
  // first third's and L/6 short of the other two thirds'.
  const double length = L;
  const double foot = along;
  WireRhoA2(static_cast<float>(length / 3), static_cast<float>(foot + length / 3), across, table);
  WireRhoA2(static_cast<float>(2 * length / 3), static_cast<float>(foot - length / 6), across, table);
  return true;
}

WireView wireViewOf(double e1, double n1, double e2, double n2, double e, double n) {
  const double dE = e2 - e1;
  const double dN = n2 - n1;
  const double length = std::sqrt(std::abs(dN * dN + dE * dE) + kLengthGuard);
  const double x = e - (e1 + e2) / 2;
  const double y = n - (n1 + n2) / 2;
  return {x * dE / length + y * dN / length, x * dN / length - y * dE / length, length};
}

}  // namespace orva
