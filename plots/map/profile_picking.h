#pragma once
// Making a profile on the station map: a straight line near which the soundings lie, or a polygon
// around them. The soundings picked are ordered along a least-squares line through their stations;
// the Profile Line Finish dialog (handed down by the caller: it lies above the plots) names the
// profile and chooses its distances; BuildProfile fills it. The shell's mouse handling starts,
// follows and ends a drawing with the routines below; the map frame's origin is the plotting origin.

#include "base/function_ref.h"
#include "data/profile_record.h"
#include "data/sounding_database.h"
#include "util/plot_frame.h"

#include <array>
#include <span>

namespace orva {

// FinishProfileLine(name, database, cancel, direction hint): +1 offers "Easting", -1 "Northing",
// above 100 fixes "Profile starting at:"; cancel set on Cancel.
using ProfileLineFinish = FunctionRef<void(Text20& name, const SoundingDatabase& database, bool& cancel, int hint)>;

inline constexpr int kMostPolygonVertices = 1000;
inline constexpr int kPolygonHint = 999;

// The vertices of the polygon being drawn, absolute page inches. The shell sets `count` to 0 when a
// polygon is begun.
struct ProfilePolygon {
  std::array<float, kMostPolygonVertices> x{};
  std::array<float, kMostPolygonVertices> y{};
  int count = 0;
};
ProfilePolygon& profilePolygon();

// Appends a vertex; a full list (1000) has its last vertex replaced instead.
void addPolygonVertex(float x, float y);

// The least-squares line through the first n stations (coordinates beyond 1e15 in magnitude left
// out): easting on northing when the eastings spread no wider than the northings, else northing on
// easting. The ends become the feet of the stations on that line with the least and the greatest
// northing (easting in the second case), the first of equal ones; a line that cannot be fitted
// (no spread) leaves them unchanged.
void FitLine(std::span<const float> eastings, std::span<const float> northings, int n, float& x1, float& y1, float& x2,
             float& y2);

// Picks the soundings whose stations lie within a tenth of the line's length of the line from
// window position (ix1, iy1) to (ix2, iy2), with feet between its ends; draws the line and ties in
// the profile pen (KPLIN) and the fitted line in the axis pen (KGRID). cancel stays true unless a
// profile of two or more soundings was built (the profile's map line is the fitted line).
void PickProfileLine(int ix1, int iy1, int ix2, int iy2, PlotFrame& mapFrame, SoundingDatabase& database,
                     ProfileRecord& profile, bool& cancel, ProfileLineFinish finish);

// Ends the polygon with the two positions as its last vertices and picks the soundings inside it
// (even-odd rule), ordered along the line fitted through them; otherwise as PickProfileLine, the
// distances measured along the profile from a start value (the dialog's hint 999).
void PickProfilePolyline(int ix1, int iy1, int ix2, int iy2, PlotFrame& mapFrame, SoundingDatabase& database,
                         ProfileRecord& profile, bool& cancel, ProfileLineFinish finish);

// The exclusive-or segment from the anchor to the pointer (window units); when they are more than
// 0.2 in apart on the page the anchor becomes a vertex and the pointer the new anchor.
void RubberBandSegment(int& anchorX, int& anchorY, int x, int y);

// The exclusive-or polyline through the vertices and on to the pointer.
void RubberBandPolyline(int x, int y);

}  // namespace orva
