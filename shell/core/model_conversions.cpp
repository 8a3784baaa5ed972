#include "shell/core/model_conversions.h"

#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "plots/map/station_outlines.h"

#include <algorithm>
#include <utility>

namespace orva {

namespace {

// A complete model of `from` properties per layer laid out with `to`: its first properties (a
// second property repeats them) and its boundaries; every soft limit 0, none in force, nothing fixed,
// the depth flag kept. False, with the result untouched, for a model that is not complete with
// `from` properties or when the arrays cannot be had.
bool relaidModel(const ModelRecord& model, int from, int to, ModelRecord& result) {
  const int n = model.NumLayers;
  if (n < 1 || model.PropsPerLayer != from || model.NumParams != (from + 1) * n - 1 ||
      model.PAR.size() < model.NumParams) {
    return false;
  }
  const int parameters = (to + 1) * n - 1;
  ModelRecord layout;
  if (!allocateParameterArrays(layout, parameters)) return false;
  layout.NumLayers = n;
  layout.PropsPerLayer = to;
  layout.NumParams = parameters;
  layout.UseDepths = model.UseDepths;
  for (int i = 1; i <= n; ++i) {
    for (int property = 0; property < to; ++property) layout.PAR(property * n + i) = model.PAR(i);
  }
  for (int j = 1; j < n; ++j) layout.PAR(to * n + j) = model.PAR(from * n + j);
  result = std::move(layout);
  return true;
}

}  // namespace

bool anisotropicLayout(const ModelRecord& isotropic, ModelRecord& result) {
  ModelRecord layout;
  if (!relaidModel(isotropic, 1, 2, layout)) return false;
  layout.ModelInt1 = layout.NumLayers;
  layout.ModelInt2 = 0;
  result = std::move(layout);
  return true;
}

bool isotropicLayout(const ModelRecord& twoProperties, ModelRecord& result) {
  return relaidModel(twoProperties, 2, 1, result);
}

bool convertibleToSegmentedSource(const SoundingData& data) {
  const bool loop = sameDataType(data.DataType, kCentralLoopTEM) || sameDataType(data.DataType, kCoincidentLoopTEM) ||
                    sameDataType(data.DataType, kFixedLoopTEM);
  return loop && data.LoopSizeX > 0.0f && data.LoopSizeY > 0.0f;
}

std::array<MapPoint, 4> segmentedSourceCorners(const SoundingRecord& sounding) {
  const std::array<MapPoint, 5> closed = loopCorners(sounding, stationGeometry(sounding));
  std::array<MapPoint, 4> corners;
  std::copy_n(closed.begin(), corners.size(), corners.begin());
  return corners;
}

}  // namespace orva
