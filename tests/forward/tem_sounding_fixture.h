#pragma once
// Land TEM soundings made in memory for the solver tests and benchmarks: one sweep of gates (ms),
// unit current, turn and receiver area, no ramp and no repetition frequency, data in
// "(nV/A-m^2)" observed as 1 at every gate, fitted on a log scale.

#include <cmath>
#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "data/sounding_record.h"

namespace orva::testing_support {

struct TemSpec {
  std::string_view type = kCentralLoopTEM;
  std::vector<float> gatesMs;
  std::vector<float> rho;        // layer resistivities, ohm-m
  std::vector<float> thickness;  // NL - 1 thicknesses, m
  float loopSize = 100.0f;       // LoopSizeX = LoopSizeY, m
  float rxX = 0.0f;              // receiver east of the loop's centre, m
  float rxY = 0.0f;              // north
};

inline SoundingRecord makeTemSounding(const TemSpec& spec) {
  SoundingRecord s;
  const int n = static_cast<int>(spec.gatesMs.size());
  const int layers = static_cast<int>(spec.rho.size());
  s.DataType.assign(spec.type);
  s.DataUnit.assign("(nV/A-m^2)");
  s.NumPoints = n;
  s.NumComponents = 1;
  s.NumAbscissae = 1;
  s.NumSweeps = 1;
  s.LoopSizeX = s.LoopSizeY = spec.loopSize;
  s.RxX = spec.rxX;
  s.RxY = spec.rxY;
  s.TIME.allocate(n, 1);
  s.VOLTS.allocate(n, 1, 1, 1.0f);
  s.UVOLTS.allocate(n, 1);
  s.SVOLT.allocate(n, 1);
  s.LMASK.allocate(n, 1, 1, kFalse);
  s.LOGDAT.allocate(1, 1, 1, kTrue);
  for (int i = 1; i <= n; ++i) s.TIME(i, 1) = spec.gatesMs[static_cast<std::size_t>(i - 1)];
  s.NSET.allocate(1, 1, 1, n);
  s.FREQ.allocate(1);
  s.RAMP.allocate(1);
  s.TSHIFT.allocate(1);
  s.AREA.allocate(1, 1, 1, 1.0f);
  s.AMPS.allocate(1, 1, 1, 1.0f);
  s.NTURNS.allocate(1, 1, 1, 1);
  s.NumLayers = layers;
  s.PropsPerLayer = 1;
  s.NumParams = 2 * layers - 1;
  s.PAR.allocate(s.NumParams);
  for (int j = 1; j <= layers; ++j) s.PAR(j) = spec.rho[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < layers; ++j) s.PAR(layers + j) = spec.thickness[static_cast<std::size_t>(j - 1)];
  return s;
}

// Gates from first to last (ms), count of them, evenly in log time.
inline std::vector<float> logGates(double first, double last, int count) {
  std::vector<float> gates;
  for (int i = 0; i < count; ++i) {
    gates.push_back(static_cast<float>(first * std::pow(last / first, static_cast<double>(i) / (count - 1))));
  }
  return gates;
}

}  // namespace orva::testing_support
