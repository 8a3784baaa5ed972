#include "forward/dc_layer_stack.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/allocation.h"

namespace orva {

bool DcLayerStack::assign(const DcWorkModel& model) {
  const auto interfaces = static_cast<std::size_t>(model.layers > 1 ? model.layers - 1 : 0);
  if (!tryResize(interfaces_, interfaces)) return false;
  topResistivity_ = model.rho(1);
  double growthBits = 0.0;  // log2 of the bound of N and D
  for (std::size_t k = 0; k < interfaces; ++k) {
    const int j = model.layers - 1 - static_cast<int>(k);
    const Interface layer{model.rho(j + 1) / model.rho(j), -2.0 * model.thickness(j)};
    interfaces_[k] = layer;
    const double exponentBits = layer.minusTwiceThickness > 0.0 ? kDcExponentClip / std::numbers::ln2 : 0.0;
    growthBits += std::max(0.0, std::log2(std::abs(layer.resistivityRatio))) + exponentBits;
  }
  // Not a number (a resistivity of 0 or less, which the solver repairs first) counts as large.
  mayGrowLarge_ = !(growthBits < kRescaleExponent);
  return true;
}

}  // namespace orva
