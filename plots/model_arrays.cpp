/*
 * Decides from the data type and the number of data components how many properties each layer
 * should have, and rebuilds the parameter vector when that differs from the present count. The new
 * vector is filled completely in a separate ModelRecord before it is installed, so a failed
 * allocation leaves the sounding untouched. Frames are laid out after a rebuild, or else only when
 * the first model frame shows no layout yet.
 */
#include "plots/model_arrays.h"

#include "data/parameter_arrays.h"
#include "plots/plot_data_types.h"
#include "plots/sounding_frames.h"
#include "util/array_statistics.h"
#include "util/library_messages.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

bool isOnePropertyType(std::string_view type) {
  return isCoilType(type) ||
         isAnyOf(type, {kEmConductivityData, kCircularLoopHz, kMagnetotelluricData, kControlledSourceMT});
}

// Mean of the second data component over the points, dummies left out; 0 without one.
float secondComponentMean(const SoundingRecord& s) {
  const int rows = s.VOLTS.extent(1);
  if (s.VOLTS.extent(2) < 2 || rows < 1) return 0.0f;
  // The values lie component after component, so the second component starts after one full column
  // of rows, even when NumPoints is smaller.
  const std::span<const float> second = s.VOLTS.values().subspan(static_cast<std::size_t>(rows),
                                                                   static_cast<std::size_t>(rows));
  return MeanSkipDummy(second, std::min(s.NumPoints, rows));
}

// Gives the model npl properties per layer: its resistivities, for a second property nl times the
// value given, then its boundaries; limits and flags cleared. False, with the model as it was,
// when the arrays cannot be had.
bool reshapeModel(SoundingRecord& s, int npl, float secondProperty) {
  const int nl = s.NumLayers;
  ModelRecord model;
  model.NumLayers = nl;
  model.PropsPerLayer = npl;
  // npl * nl property values and nl - 1 boundaries: 3 layers with 2 properties give 6 + 2 = 8.
  model.NumParams = (npl + 1) * nl - 1;
  model.UseDepths = s.UseDepths;
  if (!allocateParameterArrays(model, model.NumParams)) return false;
  const std::span<const float> old = s.PAR.values();
  const auto oldValue = [&old](int i) { return i >= 1 && static_cast<std::size_t>(i) <= old.size() ? old[static_cast<std::size_t>(i - 1)] : 0.0f; };
  // A property count of 0 is taken as 1, so the boundaries are looked for after the first nl
  // entries.
  const int oldBoundaries = std::max(s.PropsPerLayer, 1) * nl;
  for (int i = 1; i <= nl; ++i) model.PAR(i) = oldValue(i);
  for (int i = nl + 1; i <= npl * nl; ++i) model.PAR(i) = secondProperty;
  // Boundaries move with the property block: for 3 layers going from 1 to 2 properties, old
  // entries 4 and 5 become 7 and 8.
  for (int j = 1; j < nl; ++j) model.PAR(npl * nl + j) = oldValue(oldBoundaries + j);
  installParameters(s, model);
  return true;
}

}  // namespace

void SetModelArrays(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                    std::span<PlotFrame> modelFrames) {
  const std::string_view type = sounding.DataType;
  const int npl = sounding.PropsPerLayer;
  const bool layers = sounding.NumLayers >= 1;
  int newProperties = npl;
  bool divisionTest = true;
  if (isMarineType(type)) {
    // kept
  } else if (isOnePropertyType(type)) {
    if (npl >= 2) newProperties = 1;
  } else if (sounding.NumComponents == 2 && npl <= 1) {
    newProperties = 2;
  } else if (sounding.NumComponents == 1 && npl >= 2) {
    newProperties = 1;
  } else {
    divisionTest = false;
  }
  // Without layers nothing is rebuilt, but the layout test below still runs.
  if (layers && newProperties != npl) {
    const float mean = newProperties == 2 ? secondComponentMean(sounding) : 0.0f;
    if (!reshapeModel(sounding, newProperties, mean)) {
      LibMessage("Allocation error in SetModelArrays");
      return;
    }
    SetModelFrames(sounding, twin, dataFrames, modelFrames);
    return;
  }
  if (modelFrames.empty()) return;
  const PlotFrame& first = modelFrames[0];
  const bool laidOut = divisionTest ? first.XDivisions != 0 : std::fabs(first.XInchesPerUnit) != 0.0f;
  if (!laidOut) SetModelFrames(sounding, twin, dataFrames, modelFrames);
}

}  // namespace orva
