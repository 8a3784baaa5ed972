#pragma once
// Reading a record's points x columns arrays (TIME, VOLTS, SVOLT, ...) held to what they hold, so a
// sounding with fewer points or columns than its counts (or than another sounding's) reads as
// missing, never out of bounds.

#include "base/no_value.h"
#include "data/record_array.h"

#include <cstddef>
#include <span>

namespace orva {

// Element (p, c), or the missing value 1e20 outside the array.
inline float valueAt(const RecordArray<float>& a, int p, int c) {
  return p >= 1 && p <= a.extent(1) && c >= 1 && c <= a.extent(2) ? a(p, c) : kMissingValue;
}

// Column c from row `from` (1-based) on; empty outside the array.
inline std::span<const float> columnFrom(const RecordArray<float>& a, int c, int from) {
  const int rows = a.extent(1);
  if (c < 1 || c > a.extent(2) || from < 1 || from > rows) return {};
  return a.values().subspan(static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows) +
                                static_cast<std::size_t>(from - 1),
                            static_cast<std::size_t>(rows - from + 1));
}

}  // namespace orva
