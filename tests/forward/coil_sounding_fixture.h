#pragma once
// Coil soundings (frequency EM, EM conductivity, circular loop) made in memory for the solver
// tests, benchmarks and the inversion test.

#include <cmath>
#include <string_view>
#include <vector>

#include "data/sounding_record.h"
#include "base/logical.h"

namespace orva::testing_support {

// One reading: frequency (Hz), spacing and height (length unit); a fourth abscissa when the
// sounding has four columns.
struct CoilReadingSpec {
  float frequency = 0.0f;
  float spacing = 0.0f;
  float height = 0.0f;
  float secondHeight = 0.0f;
};

struct CoilSoundingSpec {
  std::string_view type;
  std::vector<CoilReadingSpec> readings;
  std::vector<float> layerValues;  // resistivities (ohm-m) or conductivities (mS/m)
  std::vector<float> boundaries;   // NL - 1 thicknesses, or depths with `depths` (m)
  bool depths = false;
  int abscissae = 3;
  float observed = 1.0f;  // every VOLTS value
};

// `count` readings at frequencies log-spaced from `lowest` to `highest` (Hz), all at one spacing and
// height.
inline std::vector<CoilReadingSpec> logSpacedCoilReadings(int count, double lowest, double highest, float spacing,
                                                          float height) {
  std::vector<CoilReadingSpec> readings;
  const double decades = std::log10(highest / lowest);
  for (int k = 0; k < count; ++k) {
    const double frequency = lowest * std::pow(10.0, decades * k / (count - 1));
    readings.push_back({static_cast<float>(frequency), spacing, height});
  }
  return readings;
}

inline SoundingRecord makeCoilSounding(const CoilSoundingSpec& spec) {
  SoundingRecord s;
  const int n = static_cast<int>(spec.readings.size());
  const int layers = static_cast<int>(spec.layerValues.size());
  s.DataType.assign(spec.type);
  s.NumPoints = n;
  s.NumComponents = 2;
  s.NumAbscissae = spec.abscissae;
  s.SoundingMode = 1;
  s.NumLayers = layers;
  s.PropsPerLayer = 1;
  s.NumParams = 2 * layers - 1;
  s.UseDepths = toLogical(spec.depths);
  s.TIME.allocate(n, spec.abscissae);
  s.VOLTS.allocate(n, 2, 1, spec.observed);
  s.UVOLTS.allocate(n, 2);
  s.SVOLT.allocate(n, 2);
  s.LMASK.allocate(n, 2, 1, kFalse);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= n; ++i) {
    const CoilReadingSpec& r = spec.readings[static_cast<std::size_t>(i - 1)];
    const float columns[4] = {r.frequency, r.spacing, r.height, r.secondHeight};
    for (int c = 1; c <= spec.abscissae && c <= 4; ++c) s.TIME(i, c) = columns[c - 1];
  }
  for (int j = 1; j <= layers; ++j) s.PAR(j) = spec.layerValues[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < layers; ++j) s.PAR(layers + j) = spec.boundaries[static_cast<std::size_t>(j - 1)];
  return s;
}

}  // namespace orva::testing_support
