#pragma once
// Surface-to-borehole soundings of the survey of surface_borehole_reference.h, made in memory for
// the solver tests: the wire, the borehole, the 3-layer earth and the reference times, observed as 1.

#include <string_view>

#include "base/logical.h"
#include "data/sounding_record.h"
#include "tests/forward/surface_borehole_reference.h"

namespace orva::testing_support {

// A sounding of the type with its receiver at depth (m) in the borehole, "Amp/M" data.
inline SoundingRecord boreholeSounding(std::string_view type, float depth, std::string_view waveform = "STEP OFF") {
  SoundingRecord s;
  const int n = static_cast<int>(kBoreholeTimes.size());
  s.DataType.assign(type);
  s.SourceMode.assign(waveform);
  s.DataUnit.assign("Amp/M");
  s.NumPoints = n;
  s.NumComponents = 1;
  s.NumAbscissae = 1;
  s.NumLayers = 3;
  s.PropsPerLayer = 1;
  s.NumParams = 5;
  s.TIME.allocate(n, 1);
  s.VOLTS.allocate(n, 1, 1, 1.0f);
  s.SVOLT.allocate(n, 1);
  s.LMASK.allocate(n, 1, 1, kFalse);
  s.PAR.allocate(5);
  for (int i = 1; i <= n; ++i) s.TIME(i, 1) = kBoreholeTimes[static_cast<std::size_t>(i - 1)];
  for (int j = 1; j <= 3; ++j) s.PAR(j) = kBoreholeRho[static_cast<std::size_t>(j - 1)];
  for (int j = 1; j <= 2; ++j) s.PAR(3 + j) = kBoreholeThickness[static_cast<std::size_t>(j - 1)];
  s.TxEasting1 = kWireEast1;
  s.TxNorthing1 = kWireNorth1;
  s.TxEasting2 = kWireEast2;
  s.TxNorthing2 = kWireNorth2;
  s.Easting = kBoreholeEast;
  s.Northing = kBoreholeNorth;
  s.RxDepth = depth;
  return s;
}

}  // namespace orva::testing_support
