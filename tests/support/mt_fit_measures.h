#pragma once
// How the MT session tests judge a fit and start a layered one: the misfit in units of the data's
// error bars, and a uniform layered starting model.

#include "base/logical.h"
#include "data/model_record.h"
#include "data/sounding_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace orva::testing_support {

// The misfit in units of the error bars over the points not masked, sqrt(mean((residual / error)^2)):
// apparent resistivity (component 1, error in percent) as the log of the ratio against the log of
// (1 + error), phase (component 2, error in degrees) in degrees.
inline double normalisedMisfit(const SoundingRecord& s) {
  double sum = 0.0;
  int used = 0;
  for (int i = 1; i <= s.NumPoints; ++i) {
    if (s.LMASK(i, 1) == kTrue) continue;
    ++used;
    const double rho = std::log10(static_cast<double>(s.SVOLT(i, 1) / s.VOLTS(i, 1))) /
                       std::log10(1.0 + static_cast<double>(s.UVOLTS(i, 1)) / 100.0);
    const double phase = static_cast<double>((s.SVOLT(i, 2) - s.VOLTS(i, 2)) / s.UVOLTS(i, 2));
    sum += rho * rho + phase * phase;
  }
  return std::sqrt(sum / (2.0 * used));
}

// A model of one resistivity (ohm-m) in every layer, the boundaries at the given depths (m), one
// more layer than boundaries, every parameter free and without soft limits.
inline ModelRecord uniformLayeredModel(float resistivity, const std::vector<float>& boundaries) {
  const int layers = static_cast<int>(boundaries.size()) + 1;
  const int count = 2 * layers - 1;
  ModelRecord model;
  model.NumLayers = layers;
  model.PropsPerLayer = 1;
  model.NumParams = count;
  for (auto* array : {&model.PAR, &model.PARU, &model.PARD}) array->allocate(count);
  for (auto* array : {&model.LFIX, &model.LMTP}) array->allocate(count, 1, 1, kFalse);
  for (int p = 1; p <= layers; ++p) model.PAR(p) = resistivity;
  for (int p = 1; p < layers; ++p) model.PAR(layers + p) = boundaries[static_cast<std::size_t>(p - 1)];
  return model;
}

// The geometric mean of the apparent resistivities (component 1), ohm-m.
inline float meanApparentResistivity(const SoundingRecord& s) {
  double logSum = 0.0;
  for (int i = 1; i <= s.NumPoints; ++i) logSum += std::log10(static_cast<double>(s.VOLTS(i, 1)));
  return static_cast<float>(std::pow(10.0, logSum / s.NumPoints));
}

}  // namespace orva::testing_support
