#include "util/penplot/clipped_plot.h"

#include "util/penplot/pen_plotter.h"

#include <cmath>

namespace orva {
namespace {

bool insideWindow(float x, float y, const LibraryClipWindow& window) {
  return window.xLow <= x && x <= window.xHigh && window.yLow <= y && y <= window.yHigh;
}

struct Segment {
  float x1, y1, x2, y2;
};

// Cuts the segment at one boundary, keeping the side where keep(coordinate) holds; false when
// both ends lie on the other side. (u, v): the coordinate tested and the other one of each end.
template <class Keep>
bool cutAt(float bound, float& u1, float& v1, float& u2, float& v2, Keep keep) {
  const bool keep1 = keep(u1);
  const bool keep2 = keep(u2);
  if (!keep1 && !keep2) return false;
  if (keep1 && keep2) return true;
  const float t = (bound - u1) / (u2 - u1);
  const float v = v1 + t * (v2 - v1);
  if (keep1) {
    u2 = bound;
    v2 = v;
  } else {
    u1 = bound;
    v1 = v;
  }
  return true;
}

// Clips the segment against x low, x high, y low and y high in turn; false when nothing is left.
bool clipSegment(Segment& s, const LibraryClipWindow& w) {
  if (!finitePoint(s.x1, s.y1) || !finitePoint(s.x2, s.y2)) return false;
  return cutAt(w.xLow, s.x1, s.y1, s.x2, s.y2, [&](float x) { return x >= w.xLow; }) &&
         cutAt(w.xHigh, s.x1, s.y1, s.x2, s.y2, [&](float x) { return x <= w.xHigh; }) &&
         cutAt(w.yLow, s.y1, s.x1, s.y2, s.x2, [&](float y) { return y >= w.yLow; }) &&
         cutAt(w.yHigh, s.y1, s.x1, s.y2, s.x2, [&](float y) { return y <= w.yHigh; });
}

}  // namespace

LibraryClipWindow& libraryClipWindow() {
  static LibraryClipWindow window;
  return window;
}

void SetClipWindow(float xLow, float xHigh, float yLow, float yHigh) {
  LibraryClipWindow& window = libraryClipWindow();
  window.xLow = xLow;
  window.xHigh = xHigh;
  window.yLow = yLow;
  window.yHigh = yHigh;
  window.active = true;
  window.disabled = false;
}

void ClearClipWindow() {
  libraryClipWindow().active = false;
  libraryClipWindow().disabled = true;
}

void ClippedPlot(float x, float y, int pen, PlotFrame& frame) {
  LibraryClipWindow& window = libraryClipWindow();
  if (pen == kPenInitialise) window.active = false;
  if (!window.active || (pen != kPenDown && pen != kPenUp)) {
    PlotPen(x, y, pen, frame.XOrigin, frame.YOrigin);
    return;
  }
  const bool inside = insideWindow(x, y, window);
  if (pen == kPenUp) {
    if (inside) PlotPen(x, y, kPenUp);
  } else if (window.lastInside && inside) {
    PlotPen(x, y, kPenDown);
  } else {
    Segment segment{window.lastX, window.lastY, x, y};
    if (clipSegment(segment, window)) {
      if (!window.lastInside) PlotPen(segment.x1, segment.y1, kPenUp);
      PlotPen(segment.x2, segment.y2, kPenDown);
    }
  }
  window.lastX = x;
  window.lastY = y;
  window.lastInside = inside;
}

}  // namespace orva
