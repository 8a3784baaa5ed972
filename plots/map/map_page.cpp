/*
 * Moves between map coordinates and page inches, and draws polylines by converting each point in
 * double precision and narrowing to float only for the plotter.
 */
#include "plots/map/map_page.h"

#include "util/penplot/clipped_plot.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>

namespace orva {
namespace {

constexpr double kLargestCoordinate = 1e15;  // beyond this a coordinate is missing (ArrayRange's bound)

}  // namespace

// Widening before the division keeps the scale in double precision. Both steps must be nonzero;
// with 2 inches per 100 units, easting 350 from a start of 100 lands at 5 inches.
MapPage::MapPage(const PlotFrame& frame)
    : originX_(frame.XOrigin),
      originY_(frame.YOrigin),
      startX_(frame.XStart),
      startY_(frame.YStart),
      scaleX_(static_cast<double>(frame.XInchesPerUnit) / static_cast<double>(frame.XStep)),
      scaleY_(static_cast<double>(frame.YInchesPerUnit) / static_cast<double>(frame.YStep)) {}

bool withinClip(double position, float low, float high) {
  return position >= static_cast<double>(low) && position <= static_cast<double>(high);
}

bool usableMapCoordinate(double value) { return std::isfinite(value) && std::fabs(value) <= kLargestCoordinate; }

void plotMapPolyline(std::span<const MapPoint> points, const MapPage& page, PlotFrame& frame) {
  const float area = (frame.ClipHighX - frame.ClipLowX) * (frame.ClipHighY - frame.ClipLowY);
  // Written as a negation so that a NaN area also ends the call.
  if (!(area > 0.0f)) return;
  SetClipWindow(frame.ClipLowX, frame.ClipHighX, frame.ClipLowY, frame.ClipHighY);
  // Points A, B, missing, C, D give the strokes A-B and C-D.
  int pen = kPenUp;
  for (const MapPoint& point : points) {
    if (!usableMapCoordinate(point.easting) || !usableMapCoordinate(point.northing)) {
      pen = kPenUp;
      continue;
    }
    ClippedPlot(static_cast<float>(page.x(point.easting)), static_cast<float>(page.y(point.northing)), pen, frame);
    pen = kPenDown;
  }
}

}  // namespace orva
