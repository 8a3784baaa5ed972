#pragma once
// Reals become integers by truncation toward zero throughout the toolkit (device pixels, clip
// boxes, colour components, numbers typed into fields and grid cells). The C++ conversion is
// undefined for a NaN, an infinity or a value beyond the int range; this one is defined for every
// input: a NaN gives 0 and a value beyond the range gives the nearer end of the range.

#include <cstdint>
#include <limits>

namespace orva {

constexpr std::int32_t truncToInt(double value) {
  constexpr double kAboveLargest = 2147483648.0;    // 2^31
  constexpr double kBelowSmallest = -2147483649.0;  // -2^31 - 1
  if (value != value) return 0;                     // NaN
  if (value >= kAboveLargest) return std::numeric_limits<std::int32_t>::max();
  if (value <= kBelowSmallest) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// A wide integer within the int range: values beyond it take the nearer end.
constexpr std::int32_t clampToInt(std::int64_t value) {
  if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
  if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

}  // namespace orva
