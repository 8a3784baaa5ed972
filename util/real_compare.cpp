/*
 * Settles NaN, equal, zero and opposite values first, then compares the remaining pairs by their
 * difference relative to their mean; NaN is recognised from the bit pattern.
 */
#include "util/real_compare.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace orva {

namespace {

constexpr double kRelativeTolerance = static_cast<double>(1e-6f);

// Bit fields of an IEEE single-precision number.
constexpr std::uint32_t kExponentBits = 0x7F800000u;
constexpr std::uint32_t kFractionBits = 0x007FFFFFu;

}  // namespace

bool RealsEqual(float a, float b) {
  if (IsNaN(a) || IsNaN(b)) return false;
  const double x = a;
  const double y = b;
  // Also catches equal infinities, whose difference would be NaN.
  if (x == y) return true;
  if (x == 0.0) return std::fabs(y) < kRelativeTolerance;
  if (y == 0.0) return std::fabs(x) < kRelativeTolerance;
  // Keeps the sum below from being a zero divisor.
  if (x == -y) return false;
  return std::fabs(2.0 * (x - y) / (x + y)) <= kRelativeTolerance;
}

bool IsNaN(float x) {
  const auto bits = std::bit_cast<std::uint32_t>(x);
  return (bits & kExponentBits) == kExponentBits && (bits & kFractionBits) != 0;
}

bool IsNaNComplex(std::complex<float> z) { return IsNaN(z.real()) || IsNaN(z.imag()); }

int ReturnZero() { return 0; }

}  // namespace orva
