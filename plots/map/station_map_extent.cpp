/*
 * Finds the map area that the stations and their outlines need and turns it into axis starts,
 * steps and division counts. The stations are folded one by one into an easting and a northing
 * range, using the same geometry functions that draw the outlines, so a change there moves both
 * the drawing and the scaling. The order of the later steps matters: margins are computed from the
 * raw ranges, thin maps are widened by multiples of those margins, and the elongation test looks
 * at the widened result. Only then are the axes scaled.
 */
#include "plots/map/station_map_extent.h"

#include "base/no_value.h"
#include "data/settings_common.h"
#include "plots/map/station_outlines.h"
#include "util/penplot/axis_scales.h"

#include <algorithm>
#include <span>

namespace orva {
namespace {

constexpr float kMapOrigin = 1.25f;          // in, both axes
constexpr float kMarginFraction = 0.01f;     // of each range, on each side
constexpr float kFlatMarginFraction = 1e-4f;  // of the other axis's margin, for a range of no size
constexpr float kThinRatio = 0.1f;           // margins below this ratio make a thin map
constexpr float kThinWidening = 5.0f;        // margins of the other axis added to a thin map's width
constexpr float kMostElongation = 5.0f;

// Starts inverted, low above high, so that the first usable value becomes both ends.
struct Range {
  float low = kRangeStart;
  float high = -kRangeStart;

  void take(double value) {
    // Skipping missing values here keeps a single 1e20 or NaN in an outline from blowing up the
    // whole map.
    if (!usableMapCoordinate(value)) return;
    low = std::min(low, static_cast<float>(value));
    high = std::max(high, static_cast<float>(value));
  }
  float span() const { return high - low; }
  void widen(float by) {
    low -= by;
    high += by;
  }
  // Replaces the length but keeps the middle: 0 to 10 centred on a length of 50 becomes -20 to 30.
  void centreOn(float length) {
    const float middle = (low + high) / 2.0f;
    low = middle - length / 2.0f;
    high = middle + length / 2.0f;
  }
};

// The two ranges grow independently, so a point with an unusable easting still contributes its
// northing.
struct Extent {
  Range easting;
  Range northing;

  void take(const MapPoint& point) {
    easting.take(point.easting);
    northing.take(point.northing);
  }
  template <std::size_t N>
  void take(const std::array<MapPoint, N>& points) {
    for (const MapPoint& point : points) take(point);
  }
};

void takeOutline(const SoundingRecord& sounding, const StationGeometry& station, bool sourceShown, Extent& extent) {
  const OutlineRule rule = stationOutlineRules(sounding.DataType).extent;
  // Only the two wire shapes are left out when the source is hidden. Corners and loops still count
  // although they are not drawn then, so showing or hiding the source does not rescale the map for
  // them.
  if (extentOnlyWithSource(rule.shape) && !sourceShown) return;
  switch (rule.shape) {
    case OutlineShape::None:
      return;
    case OutlineShape::Line: {
      double r = 0.0;
      // Without a reach, the station itself is all this sounding adds.
      if (lineReach(sounding, rule.reach, r)) extent.take(lineEnds(station, r));
      return;
    }
    case OutlineShape::Corners: {
      // usableCorners is limited by both arrays, so taking the first n values is valid for each of
      // them.
      const auto n = static_cast<std::size_t>(usableCorners(sounding));
      for (const float e : sounding.ECORNER.values().first(n)) extent.easting.take(e);
      for (const float north : sounding.NCORNER.values().first(n)) extent.northing.take(north);
      return;
    }
    case OutlineShape::Loop:
      extent.take(loopCorners(sounding, station));
      return;
    case OutlineShape::TransmitterWire:
      extent.take(transmitterWireEnds(sounding));
      return;
    case OutlineShape::GroundedWire:
      extent.take(groundedWireEnds(sounding, station));
      return;
    case OutlineShape::Circle: {
      const MapPoint centre = circleCentre(sounding, station);
      const double d = sounding.LoopSizeX;
      // Two opposite corners are enough to bound the circle. The full LoopSizeX is taken on each
      // side: a value of 100 gives a square 200 wide.
      extent.take(std::array<MapPoint, 2>{{{centre.easting - d, centre.northing - d}, {centre.easting + d, centre.northing + d}}});
      return;
    }
  }
}

void scaleAxis(const Range& range, float& start, float& step, std::int32_t& count, std::int32_t& minor) {
  int divisions = 0;
  int subdivisions = 0;
  NiceScale(range.low, range.high, start, step, divisions, subdivisions);
  count = divisions;
  minor = subdivisions;
}

}  // namespace

void StationMapExtent(SoundingDatabase& database, PlotFrame& f) {
  f.XOrigin = kMapOrigin;
  f.YOrigin = kMapOrigin;
  f.XLogarithmic = kFalse;
  f.YLogarithmic = kFalse;
  const bool sourceShown = settingsCommon().LVSource;
  Extent extent;
  const int count = std::min(database.NumSoundings, database.Soundings.size());
  for (int k = 1; k <= count; ++k) {
    const SoundingRecord& sounding = database.Soundings(k);
    const StationGeometry station = stationGeometry(sounding);
    // The check covers the outline as well, even for shapes such as the transmitter wire that have
    // coordinates of their own.
    if (!usableMapCoordinate(station.easting) || !usableMapCoordinate(station.northing)) continue;
    extent.take(MapPoint{station.easting, station.northing});
    takeOutline(sounding, station, sourceShown, extent);
  }

  Range& east = extent.easting;
  Range& north = extent.northing;
  float dE = kMarginFraction * east.span();
  float dN = kMarginFraction * north.span();
  // Both margins must end up positive because they divide each other below. The negated test also
  // catches a negative or NaN margin. With all stations on one easting and a northing range of
  // 1000, dN is 10 and dE becomes 0.001.
  if (!(dE > 0.0f)) {
    if (dN > 0.0f) {
      dE = dN * kFlatMarginFraction;
    } else {
      dE = 1.0f;
      dN = 1.0f;
    }
  } else if (!(dN > 0.0f)) {
    dN = dE * kFlatMarginFraction;
  }
  // The ratio of the margins equals the ratio of the ranges, apart from the substituted values. In
  // the example above 0.001 / 10 is below 0.1, so easting grows by 50 on each side to a width of
  // 100.
  if (dE / dN < kThinRatio) {
    east.widen(kThinWidening * dN);
  } else if (dN / dE < kThinRatio) {
    north.widen(kThinWidening * dE);
  }
  east.widen(dE);
  north.widen(dN);
  const float width = east.span();
  const float height = north.span();
  // Continuing the example, the margins make the map about 100 wide and 1020 high, a ratio of
  // 10.2, so easting is reset to 510 around its middle. This can only lengthen the shorter side,
  // because the test passes only when that side is under a fifth of the other.
  if (height / width > kMostElongation) {
    east.centreOn(height / 2.0f);
  } else if (width / height > kMostElongation) {
    north.centreOn(width / 2.0f);
  }
  scaleAxis(north, f.YStart, f.YStep, f.YDivisions, f.YDecadeOrMinor);
  scaleAxis(east, f.XStart, f.XStep, f.XDivisions, f.XDecadeOrMinor);
}

}  // namespace orva
