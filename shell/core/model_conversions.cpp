#include "shell/core/model_conversions.h"

#include "data/data_type.h"
#include "data/parameter_arrays.h"
#include "plots/map/station_outlines.h"

#include <algorithm>
#include <utility>

namespace orva {

bool anisotropicLayout(const ModelRecord& isotropic, ModelRecord& result) {
  const int n = isotropic.NumLayers;
  const int parameters = 2 * n - 1;
  if (n < 1 || isotropic.PropsPerLayer != 1 || isotropic.NumParams != parameters ||
      isotropic.PAR.size() < parameters) {
    return false;
  }
  ModelRecord layout;
  if (!allocateParameterArrays(layout, 3 * n - 1)) return false;
  layout.NumLayers = n;
  layout.PropsPerLayer = 2;
  layout.NumParams = 3 * n - 1;
  layout.UseDepths = isotropic.UseDepths;
  layout.ModelInt1 = n;
  layout.ModelInt2 = 0;
  for (int i = 1; i <= n; ++i) {
    layout.PAR(i) = isotropic.PAR(i);
    layout.PAR(n + i) = isotropic.PAR(i);
  }
  for (int j = 1; j < n; ++j) layout.PAR(2 * n + j) = isotropic.PAR(n + j);
  result = std::move(layout);
  return true;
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
