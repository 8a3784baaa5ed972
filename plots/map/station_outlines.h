#pragma once
// What a sounding shows on the station map besides its marker, by data type: the line of its
// electrode array or coil pair turned by its azimuth, the polygon of its source corners, its
// transmitter loop, its transmitter wire or its circular loop. Each type has one rule for the
// drawing and one for the map's extent (mostly the same outline; for some types the extent takes
// the station only, or a longer line). The geometry of each shape is here once, so that drawing
// and extent always agree.

#include "data/sounding_record.h"
#include "plots/map/map_page.h"

#include <array>
#include <span>
#include <string_view>

namespace orva {

enum class OutlineShape {
  None,             // the marker only
  Line,             // a line through the station along the azimuth, reach r each way
  Corners,          // the source corners (ECORNER, NCORNER), closed when ClosedSource
  Loop,             // the transmitter loop rectangle
  TransmitterWire,  // the segment between the transmitter wire's two end points
  GroundedWire,     // a wire of the loop size's length along the azimuth, offset by the receiver
  Circle,           // a circle of the loop size's diameter, offset by the receiver
};

// The reach of a line: (base + perDipole * dipole length) times the largest value of abscissa
// column `column`, or base itself for column 0.
struct LineReach {
  int column = 0;
  float base = 1.0f;
  float perDipole = 0.0f;
};

struct OutlineRule {
  OutlineShape shape = OutlineShape::None;
  LineReach reach;  // lines only
};

struct StationOutlineRules {
  OutlineRule drawn;   // what the map draws
  OutlineRule extent;  // what the map's extent covers besides the station
};

// The rules of a data type; a type without an outline has shape None in both.
StationOutlineRules stationOutlineRules(std::string_view dataType);

// True when the map draws the shape only while the source is shown (LVSource).
bool drawnOnlyWithSource(OutlineShape shape);
// True when the extent covers the shape only while the source is shown.
bool extentOnlyWithSource(OutlineShape shape);

// Geometry of one sounding's outline, map coordinates. Azimuth a (degrees clockwise from north)
// gives the direction (S, C) = (sin a, cos a) on the map.
struct StationGeometry {
  double easting = 0.0;
  double northing = 0.0;
  double sinAzimuth = 0.0;
  double cosAzimuth = 1.0;
};
StationGeometry stationGeometry(const SoundingRecord& sounding);

// The reach of a line; false when the abscissa column holds no usable value.
bool lineReach(const SoundingRecord& sounding, const LineReach& reach, double& r);
// The line's ends (E + S r, N + C r) and (E - S r, N - C r).
std::array<MapPoint, 2> lineEnds(const StationGeometry& station, double r);
// The loop's corners, closed (the fifth is the first). Its sides are LoopSizeX long along
// (C, S) and LoopSizeY along (S, -C): at azimuth 0 the loop is LoopSizeX east-west. The receiver
// (RxX, RxY) sits that far along those sides from the loop's centre (at azimuth 0: east and
// north of it), and is at the centre for central and coincident loops whatever the record holds.
std::array<MapPoint, 5> loopCorners(const SoundingRecord& sounding, const StationGeometry& station);
// The transmitter wire's end points.
std::array<MapPoint, 2> transmitterWireEnds(const SoundingRecord& sounding);
// The grounded wire's ends: LoopSizeX long along the azimuth, centred at
// (E - S RxX - C RxY, N - C RxX + S RxY).
std::array<MapPoint, 2> groundedWireEnds(const SoundingRecord& sounding, const StationGeometry& station);
// The circular loop's centre (E - S RxX, N - C RxX); its diameter is LoopSizeX.
MapPoint circleCentre(const SoundingRecord& sounding, const StationGeometry& station);
// The source corners in use: NumCorners held to both arrays.
int usableCorners(const SoundingRecord& sounding);

inline constexpr int kCircleQuarterPoints = 15;  // points per quarter of a circular loop

// Draws the sounding's outline by its drawing rule through the map frame (whose origin the caller
// has made the plotting origin) in the current pen: lines clipped to the frame's clip window, the
// circle as an ellipse of kCircleQuarterPoints points per quarter. The source's outlines (corners,
// loops, wires) only while sourceShown.
void drawStationOutline(const SoundingRecord& sounding, const MapPage& page, bool sourceShown, PlotFrame& frame);

}  // namespace orva
