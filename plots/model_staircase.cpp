#include "plots/model_staircase.h"

#include "data/state_common.h"
#include "data/units.h"

#include <algorithm>
#include <cstddef>

namespace orva {

void ModelStaircase(float top, float bottom, std::span<float> values, std::span<float> depths, int& count,
                    std::span<const float> properties, std::span<const float> boundaries, int nl, bool depthForm) {
  count = 0;
  if (nl < 1) return;
  const auto layers = static_cast<std::size_t>(nl);
  if (values.size() < 2 * layers || depths.size() < 2 * layers || properties.size() < layers ||
      boundaries.size() < layers - 1) {
    return;
  }
  float z = 0.0f;
  for (std::size_t i = 0; i + 1 < layers; ++i) {
    values[2 * i] = values[2 * i + 1] = properties[i];
    depths[2 * i] = std::max(top, z);
    z = depthForm && i > 0 ? boundaries[i] : z + boundaries[i];
    z = std::min(bottom, z);
    depths[2 * i + 1] = std::max(top, z);
  }
  const std::size_t last = 2 * layers - 1;
  values[last - 1] = values[last] = properties[layers - 1];
  depths[last - 1] = std::max(top, z);
  depths[last] = std::max(top, bottom);
  if (stateCommon().LDInFeet) {
    for (std::size_t i = 1; i <= last; ++i) depths[i] /= kMetresPerFoot;
  }
  count = 2 * nl;
}

}  // namespace orva
