/*
 * Prepares a sounding record for the coil solvers. The point and component counts are cut to the
 * extents of the arrays, so that loops run over them stay inside. The model and the readings are
 * each checked as a whole, one bad value failing the lot, and `markCoilModelInvalid` writes the
 * marks for a record that fails.
 */
#include "forward/coil_sounding.h"

#include <algorithm>
#include <cmath>

#include "data/units.h"

namespace orva {

int coilSolverPoints(const SoundingRecord& s) {
  return std::min({s.NumPoints, s.TIME.extent(1), s.VOLTS.extent(1), s.SVOLT.extent(1)});
}

int coilSolverComponents(const SoundingRecord& s, int computed) {
  return std::min({s.NumComponents, computed, s.VOLTS.extent(2), s.SVOLT.extent(2)});
}

bool readCoilModel(const SoundingRecord& s, LayerValues kind, CoilModel& model) {
  const int layers = s.NumLayers;
  const long properties = static_cast<long>(layers) * std::max(s.PropsPerLayer, 1);
  const std::span<const float> par = s.PAR.values();
  const bool useDepths = isTrue(s.UseDepths);
  // The length test must come first: `first` and `subspan` below are undefined past the end of the
  // vector. With 3 layers of 2 properties it needs 6 + 2 = 8 values, the layer values at 0 to 2
  // and the boundaries at 6 and 7.
  if (static_cast<long>(par.size()) < properties + layers - 1 ||
      isInvalidLayering(par, layers, s.PropsPerLayer, useDepths)) {
    return false;
  }
  // Both spans view the record's parameters without copying them, so the model must not outlive
  // that storage.
  model.layerValues = par.first(static_cast<std::size_t>(layers));
  model.boundaries = par.subspan(static_cast<std::size_t>(properties), static_cast<std::size_t>(layers - 1));
  model.useDepths = useDepths;
  const auto usable = [kind](float value) {
    return std::isfinite(value) && (kind == LayerValues::Conductivities || value > 0.0f);
  };
  return model.layerValues[0] > 0.0f && std::all_of(model.layerValues.begin(), model.layerValues.end(), usable);
}

CoilReading coilReading(const SoundingRecord& s, int i, int heightColumn) {
  const double lengthFactor = lengthUnitIsFeet(s.LengthUnit) ? double{kMetresPerFoot} : 1.0;
  const int columns = s.TIME.extent(2);
  CoilReading reading;
  reading.frequency = s.TIME(i, 1);
  if (columns >= 2) reading.spacing = lengthFactor * double{s.TIME(i, 2)};
  if (columns >= heightColumn) reading.height = lengthFactor * double{s.TIME(i, heightColumn)};
  return reading;
}

bool coilReadingsUsable(const SoundingRecord& s, int points, bool withSpacing, int heightColumns) {
  const auto positive = [](float value) { return std::isfinite(value) && value > 0.0f; };
  const int columns = std::min(s.TIME.extent(2), heightColumns);
  if (withSpacing && columns < 2) return false;
  for (int i = 1; i <= points; ++i) {
    if (!positive(s.TIME(i, 1))) return false;
    if (!withSpacing) continue;
    if (!positive(s.TIME(i, 2))) return false;
    // Heights need only be finite, as 0 or less stands for the ground.
    for (int c = 3; c <= columns; ++c) {
      if (!std::isfinite(s.TIME(i, c))) return false;
    }
  }
  return true;
}

void markCoilModelInvalid(SoundingRecord& s, int points) {
  markInvalidModel(s, s.SVOLT.values().first(static_cast<std::size_t>(points)));
}

}  // namespace orva
