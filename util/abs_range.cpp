#include "util/abs_range.h"

#include <algorithm>
#include <cmath>

#include "base/counted_span.h"

namespace orva {
namespace {

// Magnitudes outside (1e-15, 1e15) are treated as unusable for a range.
constexpr float kSmallestMagnitude = 1e-15f;
constexpr float kLargestMagnitude = 1e15f;

}  // namespace

void AbsRange(std::span<const float> values, int n, float& vmin, float& vmax) {
  const int count = usableCount(n, values.size());
  for (int i = 0; i < count; ++i) {
    const float magnitude = std::abs(values[static_cast<std::size_t>(i)]);
    // NaN fails both comparisons and so never qualifies.
    if (!(magnitude > kSmallestMagnitude && magnitude < kLargestMagnitude)) continue;
    if (magnitude > vmax) vmax = magnitude;
    if (magnitude < vmin) vmin = magnitude;
  }
}

void IntRange(std::span<const int> values, int n, int& vmin, int& vmax) {
  for (const int v : countedElements(values, n)) {
    vmin = std::min(vmin, v);
    vmax = std::max(vmax, v);
  }
}

}  // namespace orva
