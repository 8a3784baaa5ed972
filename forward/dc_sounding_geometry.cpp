#include "forward/dc_sounding_geometry.h"

#include <algorithm>

namespace orva {
namespace {

// The MN column is used when there are two abscissa columns and every MN is positive.
bool hasUsableMNColumn(const SoundingRecord& sounding, int points) {
  if (sounding.NumAbscissae < 2 || sounding.TIME.extent(2) < 2) return false;
  for (int i = 1; i <= points; ++i) {
    if (!(sounding.TIME(i, 2) > 0.0f)) return false;
  }
  return true;
}

}  // namespace

int dcPointsHeld(const SoundingRecord& sounding) {
  return std::min({sounding.NumPoints, sounding.TIME.extent(1), sounding.VOLTS.extent(1), sounding.SVOLT.extent(1)});
}

DcSoundingGeometry dcSoundingGeometry(const SoundingRecord& sounding, int points) {
  DcSoundingGeometry geometry;
  geometry.array = dcArrayOf(sounding.DataType.view());
  geometry.mnColumn = geometry.array == DcArray::Schlumberger && hasUsableMNColumn(sounding, points);
  return geometry;
}

}  // namespace orva
