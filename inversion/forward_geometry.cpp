#include "inversion/forward_geometry.h"

#include "base/fixed_format.h"
#include "base/logical.h"
#include "data/data_type.h"
#include "forward/calc_mfem.h"
#include "forward/dc_arrays.h"
#include "forward/surface_borehole.h"
#include "inversion/forward_routine_table.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace orva {
namespace {

// Rows of the ForwardRoutineTable (forwardRoutineRows).
constexpr int kGeometryCoilRow = 1;
constexpr int kGeometryEmConductivityRow = 2;
constexpr int kGeometryCircularLoopRow = 3;
constexpr int kGeometryLandTemRow = 5;
constexpr int kGeometryMarineTemRow = 6;
constexpr int kGeometryMarineFemRow = 7;
constexpr int kGeometrySurfaceBoreholeRow = 8;
constexpr int kGeometryDcRow = 9;

constexpr int kGeometryOpenSourceCorners = 2;
constexpr int kJointComponents = 2;
constexpr int kOffsetSeries = 2;  // SoundingMode of a marine TEM sounding whose points differ in range
constexpr int kGeometryClosedSourceCorners = 3;

std::string notPositive(std::string_view field, float value) {
  return std::string(field) + " must be positive (it is " + shortestText(value) + ")";
}

// The first point whose value in the abscissa column is not positive, told; empty when none is.
std::string pointNotPositive(const SoundingRecord& s, int column, std::string_view field) {
  if (s.TIME.extent(2) < column) return notPositive(field, 0.0f);
  const int points = std::min(s.NumPoints, s.TIME.extent(1));
  for (int i = 1; i <= points; ++i) {
    const float value = s.TIME(i, column);
    if (!(value > 0.0f)) {
      return std::string(field) + " must be positive (it is " + shortestText(value) + " at point " + std::to_string(i) + ")";
    }
  }
  return {};
}

// The first fault of those found, or none.
std::string firstOf(std::string first, std::string second) { return first.empty() ? second : first; }

std::string landTemGeometry(const SoundingRecord& s) {
  const std::string_view type = s.DataType.view();
  if (sameDataType(type, kSegmentedWireTEM) || sameDataType(type, kSegmentedWireLOTEM)) {
    const int needed = isTrue(s.ClosedSource) ? kGeometryClosedSourceCorners : kGeometryOpenSourceCorners;
    if (s.NumCorners >= needed) return {};
    return "The source needs " + std::to_string(needed) + " corners (it has " + std::to_string(s.NumCorners) + ")";
  }
  if (sameDataType(type, kVerticalHFieldTEM)) return {};
  if (sameDataType(type, kGroundedWireTEM)) {
    return s.LoopSizeX > 0.0f ? std::string() : notPositive("Wire length (loop size X)", s.LoopSizeX);
  }
  if (!(s.LoopSizeX > 0.0f)) return notPositive("Loop size X", s.LoopSizeX);
  // The fixed loop is a rectangle; the central and coincident loops are squares of side X.
  const bool square = sameDataType(type, kCentralLoopTEM) || sameDataType(type, kCoincidentLoopTEM);
  if (!square && !(s.LoopSizeY > 0.0f)) return notPositive("Loop size Y", s.LoopSizeY);
  return {};
}

std::string dcGeometry(const SoundingRecord& s) {
  std::string spacing = pointNotPositive(s, 1, "Electrode spacing");
  if (!spacing.empty()) return spacing;
  if (usesDipoleLength(dcArrayOf(s.DataType.view())) && !(s.DipoleLength > 0.0f)) {
    return notPositive("Dipole length", s.DipoleLength);
  }
  return {};
}

// A marine offset: its magnitude the distance, which must be above 0.
bool isOffset(float value) { return std::fabs(value) > 0.0f && std::isfinite(value); }

// "E - Offset must be a finite number other than 0 (it is 0)", where tells which point ("at point 2").
std::string notAnOffset(std::string_view field, float value, const std::string& where = {}) {
  return std::string(field) + " must be a finite number other than 0 (it is " + shortestText(value) + where + ")";
}

// The joint E/H data: both components, each computed at its offset (an offset series at each
// point's own). The one-set types leave out, and tell, the points they cannot compute.
std::string marineTemGeometry(const SoundingRecord& s) {
  if (!sameDataType(s.DataType, kMarineTEMEHData)) return {};
  if (s.NumComponents < kJointComponents) {
    return "Joint E/H data need two components, the inline E and the crossline H data (it holds " +
           std::to_string(s.NumComponents) + ")";
  }
  if (s.SoundingMode == kOffsetSeries) {
    const int points = std::min(s.NumPoints, s.TIME.extent(1));
    for (int i = 1; i <= points && s.TIME.extent(2) >= 2; ++i) {
      if (!isOffset(s.TIME(i, 2))) return notAnOffset("Offset", s.TIME(i, 2), " at point " + std::to_string(i));
    }
    return {};
  }
  if (!isOffset(s.EOffset)) return notAnOffset("E - Offset", s.EOffset);
  if (!isOffset(s.HOffset)) return notAnOffset("H - Offset", s.HOffset);
  return {};
}

// A receiver broadside of the wire (Ez) or on it (Hz). A receiver depth of 0 the solver tells itself.
std::string surfaceBoreholeGeometry(const SoundingRecord& s) {
  if (s.RxDepth == 0.0f) return {};
  return boreholeGeometryFault(s, sameDataType(s.DataType, kSurfaceBoreholeHz));
}

}  // namespace

std::string unusableGeometry(const SoundingRecord& s) {
  if (s.NumPoints < 1) return {};
  switch (forwardRoutineRowOf(s.DataType.view())) {
    case kGeometryCoilRow:
    case kGeometryEmConductivityRow:
      return firstOf(pointNotPositive(s, 1, "Frequency"), pointNotPositive(s, 2, "Coil spacing"));
    case kGeometryCircularLoopRow:
      return firstOf(pointNotPositive(s, 1, "Frequency"),
                     s.RxX > 0.0f ? std::string() : notPositive("Tx-Rx offset", s.RxX));
    case kGeometryLandTemRow: return landTemGeometry(s);
    case kGeometryMarineTemRow: return marineTemGeometry(s);
    case kGeometryMarineFemRow: return uncomputableOffsets(s);
    case kGeometrySurfaceBoreholeRow: return surfaceBoreholeGeometry(s);
    case kGeometryDcRow: return dcGeometry(s);
    default: return {};
  }
}

}  // namespace orva
