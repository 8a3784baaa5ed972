/*
 * Checks a sounding's layered model and copies it into the caller's arrays as doubles, with
 * thicknesses scaled by the given length factor. PAR holds one block of layer values per property,
 * then the layer boundaries. A false return can leave the arrays partly filled.
 */
#include "forward/marine_model.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "base/logical.h"
#include "data/units.h"

namespace orva {
namespace {

// The float literal is widened, so the factor lies about 3.8e-9 above 0.3048.
constexpr double kFeet = 0.3048f;

bool positive(double v) { return v > 0.0 && std::isfinite(v); }

}  // namespace

double marineLengthFactor(const SoundingRecord& sounding) {
  return lengthUnitIsFeet(sounding.LengthUnit) ? kFeet : 1.0;
}

bool readLayeredModel(const SoundingRecord& s, double lengthFactor, bool anisotropic, std::span<double> rho,
                     std::span<double> rhoV, std::span<double> thickness) {
  const int layers = s.NumLayers;
  const int props = std::max(s.PropsPerLayer, 1);
  const std::span<const float> par = s.PAR.values();
  // Three layers with two properties put the boundaries at 1-based positions 7 and 8.
  const long boundaryStart = static_cast<long>(layers) * props;
  if (layers < 1 || static_cast<long>(par.size()) < boundaryStart + layers - 1 ||
      rho.size() < static_cast<std::size_t>(layers) || rhoV.size() < static_cast<std::size_t>(layers) ||
      thickness.size() + 1 < static_cast<std::size_t>(layers)) {
    return false;
  }
  const auto at = [&](long k) { return static_cast<double>(par[static_cast<std::size_t>(k - 1)]); };
  const bool vertical = anisotropic && props == 2;
  for (int j = 1; j <= layers; ++j) {
    const auto k = static_cast<std::size_t>(j - 1);
    rho[k] = at(j);
    rhoV[k] = vertical ? at(layers + j) : rho[k];
    if (!positive(rho[k]) || !positive(rhoV[k])) return false;
  }
  const bool useDepths = isTrue(s.UseDepths);
  for (int j = 1; j < layers; ++j) {
    double h = at(boundaryStart + j);
    // Depths 10 and 25 become thicknesses 10 and 15; equal depths give 0, which passes, and
    // decreasing ones are rejected below.
    if (useDepths && j >= 2) h -= at(boundaryStart + j - 1);
    if (!(h >= 0.0) || !std::isfinite(h)) return false;
    thickness[static_cast<std::size_t>(j - 1)] = h * lengthFactor;
  }
  return true;
}

bool seaIsUsable(const SoundingRecord& s) {
  // A sea depth of zero passes, while NaN fails either comparison.
  return positive(s.SeaResistivity) && s.SeaDepth >= 0.0f && std::isfinite(s.SeaDepth);
}

}  // namespace orva
