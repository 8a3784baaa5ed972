#pragma once
// Small DC soundings made in memory for the solver tests.

#include <cmath>
#include <string_view>
#include <vector>

#include "data/sounding_record.h"
#include "forward/calc_dc.h"
#include "forward/dc_arrays.h"
#include "tests/support/collecting_context.h"
#include "tests/support/inversion_ready.h"
#include "base/logical.h"

namespace orva::testing_support {

struct DcSoundingSpec {
  std::string_view type;
  std::vector<float> spacings;  // TIME(i, 1): AB/2, a, distance or n
  std::vector<float> par;       // resistivities (then IP values), then boundaries
  int layers = 1;
  int props = 1;
  bool depths = false;
  int components = 1;
  float observed = 100.0f;      // every VOLTS(i, 1)
  float observedIp = 10.0f;     // every VOLTS(i, 2) when components >= 2
};

inline SoundingRecord makeDcSounding(const DcSoundingSpec& spec) {
  SoundingRecord s;
  const int n = static_cast<int>(spec.spacings.size());
  s.DataType.assign(spec.type);
  s.NumPoints = n;
  s.NumComponents = spec.components;
  s.NumAbscissae = 1;
  s.NumLayers = spec.layers;
  s.PropsPerLayer = spec.props;
  s.NumParams = static_cast<int>(spec.par.size());
  s.UseDepths = toLogical(spec.depths);
  s.ShiftMode = 1;
  s.ShiftSwitch = 2;
  s.DipoleLength = 10.0f;
  s.TIME.allocate(n, 2);
  s.VOLTS.allocate(n, spec.components);
  s.UVOLTS.allocate(n, spec.components);
  s.SVOLT.allocate(n, spec.components);
  s.LMASK.allocate(n, spec.components, 1, kFalse);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= n; ++i) {
    s.TIME(i, 1) = spec.spacings[static_cast<std::size_t>(i - 1)];
    s.VOLTS(i, 1) = spec.observed;
    if (spec.components >= 2) s.VOLTS(i, 2) = spec.observedIp;
  }
  for (int k = 1; k <= s.NumParams; ++k) s.PAR(k) = spec.par[static_cast<std::size_t>(k - 1)];
  return s;
}

// The earth the arrays read for a model, repaired and with the transform's constants, as CalcDC
// prepares it.
inline DcEarth dcEarthOf(const DcWorkModel& model) {
  repairDcWorkModel(model);
  DcEarth earth{model, {}};
  earth.layers.assign(model);
  return earth;
}

// n spacings from 1 m, evenly spaced in log10 with pointsPerDecade to a decade.
inline std::vector<float> logSpacings(int n, double pointsPerDecade) {
  std::vector<float> spacings;
  for (int i = 1; i <= n; ++i) spacings.push_back(static_cast<float>(std::pow(10.0, (i - 1) / pointsPerDecade)));
  return spacings;
}

// A noise-free sounding ready for inversion: the data are CalcDC's response to truth, the
// parameters as the DcSoundingSpec gives them (free, no soft limits), every component on a log scale.
inline SoundingRecord makeSyntheticDcSounding(const DcSoundingSpec& spec, const std::vector<float>& truth) {
  const CollectingContext context;
  DcSoundingSpec truthSpec = spec;
  truthSpec.par = truth;
  SoundingRecord truthSounding = makeDcSounding(truthSpec);
  CalcDC(truthSounding, context);
  SoundingRecord s = makeDcSounding(spec);
  makeReadyForInversion(s, /*logComponents=*/true);
  for (int c = 1; c <= s.NumComponents; ++c) {
    for (int i = 1; i <= s.NumPoints; ++i) s.VOLTS(i, c) = truthSounding.SVOLT(i, c);
  }
  return s;
}

// SVOLT column c as a vector.
inline std::vector<float> responseColumn(const SoundingRecord& s, int c) {
  std::vector<float> column;
  for (int i = 1; i <= s.NumPoints; ++i) column.push_back(s.SVOLT(i, c));
  return column;
}

}  // namespace orva::testing_support
