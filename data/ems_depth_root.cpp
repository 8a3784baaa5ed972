#include "data/ems_depth_root.h"

#include "base/no_value.h"

#include <cmath>

namespace orva {

float EmsDepthRoot(float spacing, float height, char orientation) {
  constexpr float kC = 0.367879f;  // the fraction of the reading at the instrument, near 1/e
  if (!(spacing > 0.0f)) return kMissingValue;
  constexpr float c2 = kC * kC;
  const float x = height / spacing;
  if (orientation == 'V') return spacing * std::sqrt((1.0f - c2 + 4.0f * x * x) / (4.0f * c2)) - height;
  const float c = kC * (std::sqrt(1.0f + 4.0f * x * x) - 2.0f * x);
  return spacing * (1.0f - c * c) / (4.0f * c) - height;
}

}  // namespace orva
