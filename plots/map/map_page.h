#pragma once
// Map coordinates (eastings and northings, in the soundings' length unit: often six or seven
// digits) to page inches through the map frame and back, in double precision. The frame's
// single-precision offset (start times scale) cannot place stations a few metres apart at
// northings of 1e7 m: it would shift the whole map by up to an inch. Here a position is formed as
// (value - start) times scale, which keeps such a map's shape; the map's axes are linear.

#include "util/plot_frame.h"

#include <span>

namespace orva {

// A point of the map, data units.
struct MapPoint {
  double easting = 0.0;
  double northing = 0.0;
};

class MapPage {
 public:
  explicit MapPage(const PlotFrame& frame);

  // Frame-relative page inches of a map coordinate.
  double x(double easting) const { return (easting - startX_) * scaleX_; }
  double y(double northing) const { return (northing - startY_) * scaleY_; }
  // The map coordinate at an absolute page position.
  double easting(double pageX) const { return startX_ + (pageX - originX_) / scaleX_; }
  double northing(double pageY) const { return startY_ + (pageY - originY_) / scaleY_; }

 private:
  double originX_;
  double originY_;
  double startX_;
  double startY_;
  double scaleX_;  // inches per data unit
  double scaleY_;
};

// True when a page position lies within low..high (a clip window's bounds), bounds included.
bool withinClip(double position, float low, float high);

// True when a map coordinate is a usable number: finite and within 1e15 in magnitude (the bounds
// of ArrayRange), so missing values (1e20) and NaN are left out.
bool usableMapCoordinate(double value);

// The polyline through the map points as a curve through the frame: clipped to the frame's clip
// window (which becomes the library clip window), the pen lifted at a point with a coordinate
// that is no usable number; nothing when the window has no area. The caller has made the frame's
// origin the plotting origin.
void plotMapPolyline(std::span<const MapPoint> points, const MapPage& page, PlotFrame& frame);

}  // namespace orva
