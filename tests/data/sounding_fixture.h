#pragma once
// A small filled sounding pair for the record tests: a Schlumberger sounding with IP, 4 points,
// 2 components, 2 abscissa columns, 1 sweep and a 3-layer two-property model (8 parameters).

#include "data/sounding_pair.h"

namespace orva::testing_support {

inline constexpr int kFixturePoints = 4;
inline constexpr int kFixtureComponents = 2;
inline constexpr int kFixtureParams = 8;  // 3 layers x 2 properties + 2 thicknesses

// Fills a nullified pair; returns the status of its allocation.
inline int makeFixturePair(SoundingRecord& sounding, SmoothTwin& twin) {
  NullifySounding(sounding, twin);
  sounding.SoundingName = "Station 7";
  sounding.DataType = "Schlumberger Array  ";
  sounding.NumPoints = kFixturePoints;
  sounding.NumComponents = kFixtureComponents;
  sounding.NumAbscissae = 2;
  sounding.NumSweeps = 1;
  sounding.NumLayers = 3;
  sounding.PropsPerLayer = 2;
  sounding.NumParams = kFixtureParams;
  const int status = AllocSounding(sounding, twin);
  if (status != 0) return status;
  for (int i = 1; i <= kFixturePoints; ++i) {
    sounding.TIME(i, 1) = static_cast<float>(i);
    sounding.TIME(i, 2) = 0.5f;
    for (int j = 1; j <= kFixtureComponents; ++j) sounding.VOLTS(i, j) = static_cast<float>(100 * i + j);
  }
  for (int k = 1; k <= kFixtureParams; ++k) sounding.PAR(k) = static_cast<float>(k);
  sounding.LFIX(2) = kTrue;
  shareSoundingData(twin, sounding);
  return 0;
}

}  // namespace orva::testing_support
