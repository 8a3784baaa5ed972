#pragma once
// Marine FEM soundings of the survey of marine_csem_reference.h, made in memory for the solver tests
// and the benchmark.

#include <string_view>
#include <vector>

#include "base/logical.h"
#include "data/sounding_record.h"
#include "tests/forward/marine_csem_reference.h"

namespace orva::testing_support {

// The reference survey of marine_csem_reference.h as a sounding: one point per offset, observed 1.
inline SoundingRecord makeCsemSounding(std::string_view type, float frequency, const std::vector<float>& offsets) {
  SoundingRecord s;
  const int n = static_cast<int>(offsets.size());
  const auto& rho = kCsemSeabedResistivities;
  const auto& thick = kCsemSeabedThicknesses;
  const int layers = static_cast<int>(rho.size());
  s.DataType.assign(type);
  s.NumPoints = n;
  s.NumComponents = 2;
  s.NumAbscissae = 2;
  s.NumLayers = layers;
  s.PropsPerLayer = 1;
  s.NumParams = 2 * layers - 1;
  s.SeaDepth = static_cast<float>(kCsemSeaDepth);
  s.SeaResistivity = static_cast<float>(kCsemSeaResistivity);
  s.TxDepth = static_cast<float>(kCsemSourceDepth);
  s.DipoleLength = 1.0f;
  s.TIME.allocate(n, 2);
  s.VOLTS.allocate(n, 2, 1, 1.0f);
  s.UVOLTS.allocate(n, 2);
  s.SVOLT.allocate(n, 2);
  s.LMASK.allocate(n, 2, 1, kFalse);
  s.LOGDAT.allocate(2, 1, 1, kTrue);
  s.PAR.allocate(s.NumParams);
  for (int i = 1; i <= n; ++i) {
    s.TIME(i, 1) = frequency;
    s.TIME(i, 2) = offsets[static_cast<std::size_t>(i - 1)];
  }
  for (int j = 1; j <= layers; ++j) s.PAR(j) = rho[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j < layers; ++j) s.PAR(layers + j) = thick[static_cast<std::size_t>(j - 1)];
  return s;
}

}  // namespace orva::testing_support
