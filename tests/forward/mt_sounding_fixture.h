#pragma once
// MT soundings made in memory for the solver tests and benchmarks.

#include <string_view>
#include <vector>

#include "data/sounding_record.h"
#include "base/logical.h"

namespace orva::testing_support {

// A plane-wave, sea-floor or controlled-source MT sounding of one layered model, observed as the
// top layer's resistivity and 45 degrees at every frequency; the sea-floor types lie under 1000 m
// of 0.3 ohm-m sea.
struct MtSpec {
  std::string_view type;
  std::vector<float> frequencies;  // Hz
  std::vector<float> rho;          // layer resistivities, ohm-m
  std::vector<float> thickness;    // NL - 1 boundaries (thicknesses, or depths with `depths`)
  bool depths = false;
};

inline SoundingRecord makeMtSounding(const MtSpec& spec) {
  SoundingRecord s;
  const int n = static_cast<int>(spec.frequencies.size());
  const int layers = static_cast<int>(spec.rho.size());
  s.DataType.assign(spec.type);
  s.NumPoints = n;
  s.NumComponents = 2;
  s.NumAbscissae = 1;
  s.NumLayers = layers;
  s.PropsPerLayer = 1;
  s.NumParams = 2 * layers - 1;
  s.UseDepths = toLogical(spec.depths);
  s.SeaDepth = 1000.0f;
  s.SeaResistivity = 0.3f;
  s.TIME.allocate(n, 1);
  s.VOLTS.allocate(n, 2);
  s.UVOLTS.allocate(n, 2);
  s.SVOLT.allocate(n, 2);
  s.LMASK.allocate(n, 2, 1, kFalse);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= n; ++i) {
    s.TIME(i, 1) = spec.frequencies[static_cast<std::size_t>(i - 1)];
    s.VOLTS(i, 1) = spec.rho.front();
    s.VOLTS(i, 2) = 45.0f;
  }
  for (int j = 1; j <= layers; ++j) s.PAR(j) = spec.rho[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < layers; ++j) s.PAR(layers + j) = spec.thickness[static_cast<std::size_t>(j - 1)];
  // A receiver 20 km broadside of a 1 km wire along north (used by the controlled-source type).
  s.TxNorthing1 = -500.0f;
  s.TxNorthing2 = 500.0f;
  s.Easting = 20000.0f;
  return s;
}

}  // namespace orva::testing_support
