#pragma once
// What the coil solvers (`CalcMaxMin`, `CalcEMS`, `CalcDualEM`, `CalcClbz`) share: the points and
// components they compute, the layered model as they read it, the geometry of a reading, and the
// checks whose failure gives the invalid-model marks instead of a division by zero or a NaN.

#include <span>

#include "data/sounding_record.h"
#include "forward/em_layered_earth.h"
#include "forward/solver_frame.h"

namespace orva {

// The coil solvers' own 2 pi and mu0.
inline constexpr double kCoilTwoPi = 6.283186;
inline constexpr double kCoilMu0 = 1.256637e-6;  // H/m

// The points computed: `NumPoints`, within the rows of TIME, VOLTS and SVOLT.
int coilSolverPoints(const SoundingRecord& sounding);

// The components computed, at most `computed`: `NumComponents`, within the columns of VOLTS and SVOLT.
int coilSolverComponents(const SoundingRecord& sounding, int computed);

// The layered model: NL layer values (resistivities in ohm-m or conductivities in mS/m), then the
// NL - 1 thicknesses or depths (m) after the NL * `PropsPerLayer` properties.
struct CoilModel {
  std::span<const float> layerValues;
  std::span<const float> boundaries;
  bool useDepths = false;
};

// Reads the model; false when the parameter vector is shorter than its counts say, when the
// boundary depths do not increase strictly (the invalid-layering rule), or when the layer values
// cannot be used: every resistivity must be positive, and the top conductivity (the others are
// ratios to it, raised to 1e-5); all of them finite.
bool readCoilModel(const SoundingRecord& sounding, LayerValues kind, CoilModel& model);

// One reading: TIME(i, 1) frequency (Hz), TIME(i, 2) spacing and TIME(i, heightColumn) height (m,
// converted from feet with the sounding's length unit; 0 without that column; <= 0 on the ground).
struct CoilReading {
  double frequency = 0.0;
  double spacing = 0.0;
  double height = 0.0;
};
CoilReading coilReading(const SoundingRecord& sounding, int i, int heightColumn);

// Whether the first `points` readings all have a positive, finite frequency (and, with
// `withSpacing`, a positive, finite spacing and finite heights in the columns up to `heightColumns`).
bool coilReadingsUsable(const SoundingRecord& sounding, int points, bool withSpacing, int heightColumns);

// The invalid-model marks of the first `points` values.
void markCoilModelInvalid(SoundingRecord& sounding, int points);

}  // namespace orva
