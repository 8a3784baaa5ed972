#pragma once
// Marine TEM soundings made in memory for the solver tests and the benchmark.

#include <string_view>
#include <vector>

#include "data/sounding_record.h"
#include "base/logical.h"

namespace orva::testing_support {

// One marine TEM sounding: points (time, range), observed as 1 everywhere, under a sea of
// `seaDepth` and `seaResistivity`; the vertical resistivities, when given, make a model of two
// properties per layer.
struct MarineTemSpec {
  std::string_view type;
  std::vector<float> times;   // s
  std::vector<float> ranges;  // one per point, or one for all
  std::vector<float> rho;     // layer resistivities, ohm-m
  std::vector<float> boundaries;  // NL - 1 thicknesses, or depths with `depths`
  std::vector<float> vertical = {};
  std::string_view waveform = "STEP ON";
  float dipoleLength = 1.0f;
  float seaDepth = 1000.0f;
  float seaResistivity = 0.3f;
  bool depths = false;
  int components = 1;
};

inline SoundingRecord makeMarineTemSounding(const MarineTemSpec& spec) {
  SoundingRecord s;
  const int n = static_cast<int>(spec.times.size());
  const int layers = static_cast<int>(spec.rho.size());
  const int props = spec.vertical.empty() ? 1 : 2;
  s.DataType.assign(spec.type);
  s.SourceMode.assign(spec.waveform);
  s.NumPoints = n;
  s.NumComponents = spec.components;
  s.NumAbscissae = 2;
  s.SoundingMode = 1;
  s.NumLayers = layers;
  s.PropsPerLayer = props;
  s.NumParams = layers * props + layers - 1;
  s.UseDepths = toLogical(spec.depths);
  s.SeaDepth = spec.seaDepth;
  s.SeaResistivity = spec.seaResistivity;
  s.DipoleLength = spec.dipoleLength;
  s.TIME.allocate(n, 2);
  s.VOLTS.allocate(n, spec.components, 1, 1.0f);
  s.UVOLTS.allocate(n, spec.components);
  s.SVOLT.allocate(n, spec.components);
  s.LMASK.allocate(n, spec.components, 1, kFalse);
  s.LOGDAT.allocate(spec.components, 1, 1, kTrue);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= n; ++i) {
    const auto k = static_cast<std::size_t>(i - 1);
    s.TIME(i, 1) = spec.times[k];
    s.TIME(i, 2) = spec.ranges.size() == 1 ? spec.ranges.front() : spec.ranges[k];
  }
  for (int j = 1; j <= layers; ++j) {
    s.PAR(j) = spec.rho[static_cast<std::size_t>(j - 1)];
    if (props == 2) s.PAR(layers + j) = spec.vertical[static_cast<std::size_t>(j - 1)];
  }
  for (int j = 1; j < layers; ++j) s.PAR(layers * props + j) = spec.boundaries[static_cast<std::size_t>(j - 1)];
  return s;
}

}  // namespace orva::testing_support
