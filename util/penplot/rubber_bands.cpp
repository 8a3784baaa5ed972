/*
 * Draws every shape as one path in XOR mode: the public functions only list the corners, and a
 * shared helper converts them to page inches and strokes them between saving and restoring the
 * plot mode.
 */
#include "util/penplot/rubber_bands.h"

#include "toolkit/graphics/lines.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/window_units.h"

#include <initializer_list>
#include <utility>

namespace orva {
namespace {

using WindowPoint = std::pair<int, int>;

// Moves to the first point and draws through the others, in XOR mode.
void xorPath(std::initializer_list<WindowPoint> points) {
  // Must precede XorModeOn, so that the mode put back at the end is the caller's.
  SavePlotMode();
  XorModeOn();
  bool first = true;
  for (const auto& [ix, iy] : points) {
    const float x = windowToPageX(ix);
    // The y axis flips: window y 2500 becomes (10000 - 2500) * 8 / 10000 = 6 in.
    const float y = windowToPageY(iy);
    if (first) {
      IGrPenMove(x, y);
    } else {
      IGrPenDraw(x, y);
    }
    first = false;
  }
  RestorePlotMode();
}

}  // namespace

void XorRectangle(int ix1, int iy1, int ix2, int iy2) {
  xorPath({{ix1, iy1}, {ix1, iy2}, {ix2, iy2}, {ix2, iy1}, {ix1, iy1}});
}

void XorLine(int ix1, int iy1, int ix2, int iy2) { xorPath({{ix1, iy1}, {ix2, iy2}}); }

void XorVerticalLine(int ix, int iy1, int iy2) { xorPath({{ix, iy1}, {ix, iy2}}); }

void XorTwoSegments(int ix1, int iy1, int ix2, int iy2, int ix3, int iy3) {
  xorPath({{ix1, iy1}, {ix2, iy2}, {ix3, iy3}});
}

}  // namespace orva
