/*
 * Decides which outline belongs to a sounding's data type and computes its points in map
 * coordinates. A table gives each listed type two rules, one for the map's extent and one for
 * drawing, since a few types are scaled and drawn differently. The geometry functions take the
 * station's position and azimuth and serve both uses; drawStationOutline picks the drawing rule
 * and sends the points to the page. Lines and grounded wires run along the azimuth, while corners
 * and transmitter wires use their own stored coordinates.
 */
#include "plots/map/station_outlines.h"

#include "base/fixed_text.h"
#include "base/no_value.h"
#include "data/data_type.h"
#include "plots/trimmed_names.h"
#include "util/array_statistics.h"
#include "util/penplot/pen_ellipse.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {
namespace {

constexpr double kDegreesPerRadian = 57.293;  // the map's own conversion of the azimuth

struct TypeRules {
  std::string_view type;
  StationOutlineRules rules;
};

// The reach is (base + perDipole * DipoleLength) times the largest value in the column; leaving
// perDipole at 0 makes the dipole length irrelevant.
constexpr OutlineRule line(int column, float base, float perDipole = 0.0f) {
  return {OutlineShape::Line, {column, base, perDipole}};
}
constexpr OutlineRule shape(OutlineShape s) { return {s, {}}; }
constexpr StationOutlineRules same(OutlineRule rule) { return {rule, rule}; }

// Column 0 tells lineReach to use the base itself, so this line reaches 1 map unit each way
// whatever the data hold.
constexpr OutlineRule kUnitLine = line(0, 1.0f);
constexpr OutlineRule kStationOnly = shape(OutlineShape::None);

// The size is written out and has to follow the rows: too many rows do not compile, while too few
// leave value-initialised entries at the end. For a type listed twice the first row would win.
const std::array<TypeRules, 29> kRules = {{
    {kSchlumbergerArray, same(line(1, 1.0f))},
    {kWennerArray, same(line(1, 1.5f))},
    {kPolarDipoleArray, same(line(1, 0.5f))},
    {kDipoleDipoleArray, same(line(1, 1.0f, 1.0f))},
    {kPoleDipoleArray, same(line(1, 0.75f, 1.0f))},
    {kSeaBedDipoleDipole, same(line(1, 1.0f, 1.0f))},
    {kHorizontalCoplanar, same(line(2, 1.0f))},
    {kVerticalCoplanar, same(line(2, 1.0f))},
    {kVerticalCoaxial, same(line(2, 1.0f))},
    {kEmConductivityData, {line(2, 1.0f), kStationOnly}},
    {kMagnetotelluricData, {kUnitLine, kStationOnly}},
    {kMarineTEMInlineE, {kUnitLine, line(2, 1.0f)}},
    {kMarineTEMBroadsideE, {kUnitLine, line(2, 1.0f)}},
    {kMarineTEMCrosslineH, {kUnitLine, line(2, 1.0f)}},
    {kMarineFEMInlineE, {kUnitLine, line(2, 1.0f)}},
    {kMarineFEMBroadsideE, {kUnitLine, line(2, 1.0f)}},
    {kMarineTEMEHData, {kUnitLine, line(1, 1.0f)}},
    {kSegmentedWireLOTEM, same(shape(OutlineShape::Corners))},
    {kSegmentedWireTEM, same(shape(OutlineShape::Corners))},
    {kCentralLoopTEM, same(shape(OutlineShape::Loop))},
    {kCoincidentLoopTEM, same(shape(OutlineShape::Loop))},
    {kFixedLoopTEM, same(shape(OutlineShape::Loop))},
    {kControlledSourceMT, same(shape(OutlineShape::TransmitterWire))},
    {kVerticalHFieldTEM, same(shape(OutlineShape::TransmitterWire))},
    {kHorizontalHFieldTEM, same(shape(OutlineShape::TransmitterWire))},
    {kSurfaceBoreholeHz, same(shape(OutlineShape::TransmitterWire))},
    {kSurfaceBoreholeEz, same(shape(OutlineShape::TransmitterWire))},
    {kGroundedWireTEM, same(shape(OutlineShape::GroundedWire))},
    {kCircularLoopHz, same(shape(OutlineShape::Circle))},
}};

// For these two types loopCorners ignores RxX and RxY and centres the loop on the station.
bool receiverAtCentre(const SoundingRecord& sounding) {
  return sameDataType(sounding.DataType, kCentralLoopTEM) || sameDataType(sounding.DataType, kCoincidentLoopTEM);
}

void drawCorners(const SoundingRecord& sounding, const MapPage& page, PlotFrame& f) {
  const int n = usableCorners(sounding);
  if (n < 1) return;
  const auto east = sounding.ECORNER.values();
  const auto north = sounding.NCORNER.values();
  // Open corners give one segment fewer than there are corners; a closed source adds one from the
  // last back to the first. Four closed corners thus give 3 + 1 segments.
  for (int k = 1; k < n; ++k) {
    const auto a = static_cast<std::size_t>(k - 1);
    const auto b = static_cast<std::size_t>(k);
    plotMapPolyline(std::array<MapPoint, 2>{{{east[a], north[a]}, {east[b], north[b]}}}, page, f);
  }
  if (isTrue(sounding.ClosedSource)) {
    const auto last = static_cast<std::size_t>(n - 1);
    plotMapPolyline(std::array<MapPoint, 2>{{{east[last], north[last]}, {east[0], north[0]}}}, page, f);
  }
}

}  // namespace

StationOutlineRules stationOutlineRules(std::string_view dataType) {
  // Called for every station of a redraw: the name trimmed once, not once a comparison.
  const std::string_view wanted = trimmedText(dataType);
  for (const TypeRules& entry : kRules) {
    if (sameAsTrimmed(wanted, entry.type)) return entry.rules;
  }
  // A type that is not in the table gets the default-constructed rules instead of an error.
  return {};
}

bool drawnOnlyWithSource(OutlineShape shape) {
  return shape == OutlineShape::Corners || shape == OutlineShape::Loop || shape == OutlineShape::TransmitterWire ||
         shape == OutlineShape::GroundedWire;
}

// Narrower than drawnOnlyWithSource: corners and loops count towards the extent even while they
// are hidden.
bool extentOnlyWithSource(OutlineShape shape) {
  return shape == OutlineShape::TransmitterWire || shape == OutlineShape::GroundedWire;
}

// The azimuth is in degrees clockwise from north, so the sine is the easting part and the cosine
// the northing part of its direction. The coordinates are passed on unchecked; StationMapExtent
// tests them itself.
StationGeometry stationGeometry(const SoundingRecord& sounding) {
  const double azimuth = static_cast<double>(sounding.Azimuth) / kDegreesPerRadian;
  return {sounding.Easting, sounding.Northing, std::sin(azimuth), std::cos(azimuth)};
}

// On false, r is left untouched and the caller must not use it.
bool lineReach(const SoundingRecord& sounding, const LineReach& reach, double& r) {
  if (reach.column == 0) {
    r = reach.base;
    return true;
  }
  const int rows = sounding.TIME.extent(1);
  if (reach.column > sounding.TIME.extent(2) || rows <= 0) return false;
  // The values are stored column after column, so with 50 rows column 2 is the 50 values from
  // index 50.
  const auto column = sounding.TIME.values().subspan(static_cast<std::size_t>(reach.column - 1) *
                                                         static_cast<std::size_t>(rows),
                                                     static_cast<std::size_t>(rows));
  float low = kRangeStart;
  float high = -kRangeStart;
  ArrayRange(column, sounding.NumPoints, low, high);
  // The limits started inverted; if they still are, no value was found in the column and there is
  // no reach.
  if (high < low) return false;
  const double dipole = sounding.DipoleLength;
  const double largest = high;
  // With base 1, perDipole 1, a dipole length of 3 and a largest value of 50, the reach is (1 + 3)
  // * 50 = 200. The Wenner row's base of 1.5 turns a largest value of 100 into 150 each way.
  r = (static_cast<double>(reach.base) + static_cast<double>(reach.perDipole) * dipole) * largest;
  return true;
}

// r is the distance from the middle to either end, so the line is 2r long. A station at (100, 200)
// with azimuth 0 and r = 50 gives (100, 250) and (100, 150).
std::array<MapPoint, 2> lineEnds(const StationGeometry& station, double r) {
  return {{{station.easting + station.sinAzimuth * r, station.northing + station.cosAzimuth * r},
           {station.easting - station.sinAzimuth * r, station.northing - station.cosAzimuth * r}}};
}

std::array<MapPoint, 5> loopCorners(const SoundingRecord& sounding, const StationGeometry& station) {
  const double s = station.sinAzimuth;
  const double c = station.cosAzimuth;
  const bool centred = receiverAtCentre(sounding);
  const double rx = centred ? 0.0 : static_cast<double>(sounding.RxX);
  const double ry = centred ? 0.0 : static_cast<double>(sounding.RxY);
  // The receiver is at the station, so the loop's centre lies back by the receiver's offset. The
  // loop's x axis points along (c, s) and its y axis along (-s, c) in easting and northing.
  const double ec = station.easting - c * rx + s * ry;
  const double nc = station.northing - s * rx - c * ry;
  const double lx = sounding.LoopSizeX;
  const double ly = sounding.LoopSizeY;
  const double a = lx * c / 2.0;
  const double b = lx * s / 2.0;
  const double cc = ly * c / 2.0;
  const double d = ly * s / 2.0;
  const MapPoint first{ec + a + d, nc + b - cc};
  // The first corner is repeated to close the polyline. At azimuth 0, with sizes 100 and 40 around
  // (0, 0), the corners are (50, -20), (-50, -20), (-50, 20) and (50, 20).
  return {{first, {ec - a + d, nc - b - cc}, {ec - a - d, nc - b + cc}, {ec + a - d, nc + b + cc}, first}};
}

std::array<MapPoint, 2> transmitterWireEnds(const SoundingRecord& sounding) {
  return {{{sounding.TxEasting1, sounding.TxNorthing1}, {sounding.TxEasting2, sounding.TxNorthing2}}};
}

std::array<MapPoint, 2> groundedWireEnds(const SoundingRecord& sounding, const StationGeometry& station) {
  const double s = station.sinAzimuth;
  const double c = station.cosAzimuth;
  const double rx = sounding.RxX;
  const double ry = sounding.RxY;
  const double length = sounding.LoopSizeX;
  // Here RxX is measured along the wire and RxY to its right, unlike the axes of loopCorners. For
  // a station at (0, 0), azimuth 0 and offsets 10 and 20, the centre is (-20, -10); a length of
  // 100 then gives ends at (-20, 40) and (-20, -60).
  const StationGeometry centre{station.easting - s * rx - c * ry, station.northing - c * rx + s * ry, s, c};
  return lineEnds(centre, length / 2.0);
}

// Only RxX shifts the centre, back along the azimuth; RxY plays no part.
MapPoint circleCentre(const SoundingRecord& sounding, const StationGeometry& station) {
  const double offset = sounding.RxX;
  return {station.easting - station.sinAzimuth * offset, station.northing - station.cosAzimuth * offset};
}

int usableCorners(const SoundingRecord& sounding) {
  // A negative count becomes 0 and a large one stops at the shorter array, so callers may index
  // both arrays up to the result.
  return std::clamp(sounding.NumCorners, 0, std::min(sounding.ECORNER.size(), sounding.NCORNER.size()));
}

void drawStationOutline(const SoundingRecord& sounding, const MapPage& page, bool sourceShown, PlotFrame& f) {
  const OutlineRule rule = stationOutlineRules(sounding.DataType).drawn;
  if (drawnOnlyWithSource(rule.shape) && !sourceShown) return;
  const StationGeometry station = stationGeometry(sounding);
  switch (rule.shape) {
    case OutlineShape::None:
      return;
    case OutlineShape::Line: {
      double r = 0.0;
      // When the data give no reach, the station keeps just its marker.
      if (lineReach(sounding, rule.reach, r)) plotMapPolyline(lineEnds(station, r), page, f);
      return;
    }
    case OutlineShape::Corners:
      drawCorners(sounding, page, f);
      return;
    case OutlineShape::Loop:
      plotMapPolyline(loopCorners(sounding, station), page, f);
      return;
    case OutlineShape::TransmitterWire:
      plotMapPolyline(transmitterWireEnds(sounding), page, f);
      return;
    case OutlineShape::GroundedWire:
      plotMapPolyline(groundedWireEnds(sounding, station), page, f);
      return;
    case OutlineShape::Circle: {
      const MapPoint centre = circleCentre(sounding, station);
      const float diameter = sounding.LoopSizeX;
      // An ellipse is used because inches per map unit can differ between the axes when the
      // window's pixels per page inch do. XScale and YScale must already be set, which
      // DrawStationMap does before the stations.
      PlotEllipse(static_cast<float>(page.x(centre.easting)), static_cast<float>(page.y(centre.northing)),
                  diameter * f.XScale, diameter * f.YScale, kCircleQuarterPoints);
      return;
    }
  }
}

}  // namespace orva
