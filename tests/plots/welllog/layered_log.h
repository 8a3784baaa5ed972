#pragma once
// Well logs made to order from layers, with their cumulative conductance and resistance and their
// boundaries at the interfaces.

#include "data/sounding_record.h"
#include "data/well_log_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace orva::testing_support {

// One layer of a log made to order: resistivity and vertical resistivity down to its bottom.
struct LogLayer {
  float rho;
  float rhoVertical;
  float bottom;  // depth, m
};

// A log sampled every `step` from 0 to the last layer's bottom: each sample takes the layer it lies
// in (a sample on an interface, within a quarter step, the one above), the cumulative conductance and resistance grow
// by the step over (times) the sample's resistivity, and the boundaries are the samples at the
// interfaces, the first and the last sample.
inline WellLogRecord layeredLog(const std::vector<LogLayer>& layers, float step, bool vertical = false) {
  WellLogRecord log;
  log.Name.assign("Synthetic");
  log.LengthUnit.assign("(meters)");
  const int n = static_cast<int>(std::lround(layers.back().bottom / step)) + 1;
  log.SampleCount = n;
  for (RecordArray<float>* a : {&log.DEPTH, &log.RHO, &log.SCUM}) a->allocate(n);
  if (vertical) {
    log.RHOV.allocate(n);
    log.RCUM.allocate(n);
  }
  log.BoundaryCapacity = 100;
  log.IBOUND.allocate(log.BoundaryCapacity);
  log.BoundaryCount = 1;
  log.IBOUND(1) = 1;
  double conductance = 0.0;
  double resistance = 0.0;
  std::size_t layer = 0;
  const double dz = step;
  for (int i = 1; i <= n; ++i) {
    const double depth = dz * (i - 1);
    const double bottom = layers[layer].bottom;
    if (depth > bottom + 0.25 * dz && layer + 1 < layers.size()) ++layer;
    if (i > 1) {
      conductance += dz / static_cast<double>(layers[layer].rho);
      resistance += dz * static_cast<double>(layers[layer].rhoVertical);
    }
    log.DEPTH(i) = static_cast<float>(depth);
    log.RHO(i) = layers[layer].rho;
    log.SCUM(i) = static_cast<float>(conductance);
    if (vertical) {
      log.RHOV(i) = layers[layer].rhoVertical;
      log.RCUM(i) = static_cast<float>(resistance);
    }
    const bool atInterface = std::fabs(depth - static_cast<double>(layers[layer].bottom)) < 0.25 * dz;
    if (i > 1 && (atInterface || i == n)) log.IBOUND(++log.BoundaryCount) = i;
  }
  return log;
}

// The layers of a sounding's layered model of one property per layer (its resistivities, then its
// thicknesses or depths), its interfaces rounded to 0.25 m (each at least 0.25 m below the one
// above), the half-space down to 20 m below the last interface.
inline std::vector<LogLayer> modelLayers(const SoundingRecord& s) {
  std::vector<LogLayer> layers;
  double depth = 0.0;    // of the model
  double interface = 0.0;  // rounded
  for (int k = 1; k <= s.NumLayers; ++k) {
    if (k < s.NumLayers) {
      const double boundary = s.PAR(s.NumLayers + k);
      depth = isTrue(s.UseDepths) ? boundary : depth + boundary;
      interface = std::max(std::round(depth * 4.0) / 4.0, interface + 0.25);
    } else {
      interface += 20.0;
    }
    layers.push_back({s.PAR(k), s.PAR(k), static_cast<float>(interface)});
  }
  return layers;
}

}  // namespace orva::testing_support
