/*
 * Turns the boundary list into checked sample pairs and derives each layer's resistivity from
 * differences of depth and cumulative values at its two ends. A staircase is built by running one
 * of the two resistivity functions, passed as a pointer, over those layers.
 */
#include "plots/welllog/well_log_layers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orva {
namespace {

// The samples every sample array of the log holds.
int wellLogUsableSamples(const WellLogRecord& log) {
  // RCUM is not counted here, so code that reads it must check its size, as
  // layerVerticalResistivity does.
  return std::min({log.SampleCount, log.DEPTH.size(), log.RHO.size(), log.SCUM.size()});
}

// A resistivity of a layer: finite and above 0, else NaN.
float layerRatioOrNaN(float numerator, float denominator) {
  const float ratio = numerator / denominator;
  return std::isfinite(ratio) && ratio > 0.0f ? ratio : std::numeric_limits<float>::quiet_NaN();
}

}  // namespace

std::vector<WellLogLayer> wellLogLayers(const WellLogRecord& log) {
  const int samples = wellLogUsableSamples(log);
  const int boundaries = std::min(log.BoundaryCount, log.IBOUND.size());
  std::vector<WellLogLayer> layers;
  for (int k = 1; k < boundaries; ++k) {
    // Neighbouring layers share their boundary sample: boundaries 1, 11 and 30 give layers 1 to 11
    // and 11 to 30.
    const WellLogLayer layer{log.IBOUND(k), log.IBOUND(k + 1)};
    if (layer.top >= 1 && layer.top < layer.bottom && layer.bottom <= samples) layers.push_back(layer);
  }
  return layers;
}

float layerResistivity(const WellLogRecord& log, const WellLogLayer& layer) {
  // From 10 m to 20 m with SCUM rising from 0.5 S to 1.0 S, this gives 10 / 0.5 = 20 ohm-m.
  return layerRatioOrNaN(log.DEPTH(layer.bottom) - log.DEPTH(layer.top), log.SCUM(layer.bottom) - log.SCUM(layer.top));
}

float layerVerticalResistivity(const WellLogRecord& log, const WellLogLayer& layer) {
  if (layer.bottom > log.RCUM.size()) return std::numeric_limits<float>::quiet_NaN();
  return layerRatioOrNaN(log.RCUM(layer.bottom) - log.RCUM(layer.top), log.DEPTH(layer.bottom) - log.DEPTH(layer.top));
}

LayerStaircase layerStaircase(const WellLogRecord& log, float (*quantity)(const WellLogRecord&, const WellLogLayer&)) {
  LayerStaircase stairs;
  for (const WellLogLayer& layer : wellLogLayers(log)) {
    const float value = quantity(log, layer);
    if (!std::isfinite(value)) continue;
    stairs.values.insert(stairs.values.end(), {value, value});
    stairs.depths.insert(stairs.depths.end(), {log.DEPTH(layer.top), log.DEPTH(layer.bottom)});
  }
  // Carries the last value down to the last usable sample. A kept layer implies at least two
  // samples, so the index is valid.
  if (!stairs.values.empty()) {
    stairs.values.push_back(stairs.values.back());
    stairs.depths.push_back(log.DEPTH(wellLogUsableSamples(log)));
  }
  return stairs;
}

}  // namespace orva
