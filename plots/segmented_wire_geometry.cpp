/*
 * Reduces a segmented wire's corner lists to two side lengths and a receiver offset, written into
 * the sounding itself, with separate rules for an open wire and a closed loop.
 */
#include "plots/segmented_wire_geometry.h"

#include "base/logical.h"
#include "forward/tem_rhoa.h"
#include "plots/plot_data_types.h"
#include "util/array_statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr float kRootGuard = 1e-20f;

// Coincident points give 1e-10 rather than 0.
float guardedDistance(float dx, float dy) { return std::sqrt(std::fabs(dx * dx + dy * dy) + kRootGuard); }

}  // namespace

void refreshSegmentedWireGeometry(SoundingData& s) {
  if (!isAnyOf(s.DataType, {kSegmentedWireTEM, kSegmentedWireLOTEM})) return;
  // The smallest of the three bounds every corner read below, so a count larger than either array
  // is harmless.
  const int n = std::min({s.NumCorners, s.ECORNER.extent(1), s.NCORNER.extent(1)});
  if (n < 1) return;
  s.RxX = 0.0f;
  const std::span<const float> east = s.ECORNER.values();
  const std::span<const float> north = s.NCORNER.values();
  const auto last = static_cast<std::size_t>(n - 1);
  if (!isTrue(s.ClosedSource)) {
    s.LoopSizeX = guardedDistance(east[0] - east[last], north[0] - north[last]);
    s.LoopSizeY = 0.0f;
    s.RxY = guardedDistance(s.Easting - (east[0] + east[last]) / 2.0f, s.Northing - (north[0] + north[last]) / 2.0f);
    return;
  }
  const float area = PolygonArea(east, north, n);
  // A loop of 40 by 90 has area 3600 and becomes a square of side 60.
  s.LoopSizeX = s.LoopSizeY = std::sqrt(std::fabs(area) + kRootGuard);
  s.RxY = guardedDistance(s.Easting - MeanSkipDummy(east, n), s.Northing - MeanSkipDummy(north, n));
}

}  // namespace orva
