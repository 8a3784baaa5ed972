/*
 * Fills given by the caller's points select their colour first, convert the points to toolkit
 * points and give up when one is not finite, so a rejected fill has still changed the selected
 * colour. FillBox and ClearPage go through fillDeviceBox, which sets the solid style; the other
 * fills draw in whatever style is current.
 */
#include "util/penplot/pen_fills.h"

#include "base/allocation.h"
#include "base/counted_span.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {
namespace {

constexpr int kParallelToX = 2;  // IGrTrapezium: two sides parallel to the x axis

struct DevicePoint {
  float x = 0.0f;
  float y = 0.0f;
};

// The toolkit point of a pen or fill point; false when it is not finite.
bool toDevice(float x, float y, DevicePoint& p) {
  p = {penDeviceX(x), penDeviceY(y)};
  return finitePoint(p.x, p.y);
}

// The box between two toolkit points, ordered, filled solid in the colour selected.
void fillDeviceBox(DevicePoint a, DevicePoint b, float width) {
  IGrHatchStyle(kPenSolidFillStyle, 1, 1);
  // Corners (5, 1) and (2, 4) go out as (2, 1) and (5, 4), so callers may give either diagonal.
  IGrTrapezium(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), std::fabs(width),
               kParallelToX);
}

}  // namespace

void FillBox(float x1, float y1, float x2, float y2, float width, int colour) {
  IGrColourN(colour);
  DevicePoint a;
  DevicePoint b;
  if (!toDevice(x1, y1, a) || !toDevice(x2, y2, b)) return;
  // The width is a length, so it takes the x factor but not the origin: 2 inches at factor 1.5
  // become 3.
  fillDeviceBox(a, b, width * penPlotter().factorX);
}

void EraseBox(float x1, float y1, float x2, float y2, float width) {
  IGrColourN(kWhitePen);
  // No factor here: x = 2 with origin 1 and factor 2 lands at 3, where FillBox would land at 6.
  const DevicePoint a{deviceX(x1), deviceY(y1)};
  const DevicePoint b{deviceX(x2), deviceY(y2)};
  if (!finitePoint(a.x, a.y) || !finitePoint(b.x, b.y)) return;
  IGrTrapezium(a.x, a.y, b.x, b.y, width, kParallelToX);
}

void ClearPage() {
  IGrColourN(kWhitePen);
  // These are toolkit points already, so they bypass toDevice and its origin and factor.
  fillDeviceBox({0.0f, 0.0f}, {kPageWidth, kPageHeight}, kPageWidth);
}

void FillTriangle(float x1, float y1, float x2, float y2, float x3, float y3, int colour) {
  IGrColourN(colour);
  DevicePoint a;
  DevicePoint b;
  DevicePoint c;
  if (!toDevice(x1, y1, a) || !toDevice(x2, y2, b) || !toDevice(x3, y3, c)) return;
  IGrTriangle(a.x, a.y, b.x, b.y, c.x, c.y);
}

void FillPolygon(std::span<const float> x, std::span<const float> y, int n, int colour) {
  IGrColourN(colour);
  const int count = commonCount(n, x, y);
  std::vector<float> px;
  std::vector<float> py;
  if (!tryResize(px, static_cast<std::size_t>(count)) || !tryResize(py, static_cast<std::size_t>(count))) return;
  for (std::size_t i = 0; i < px.size(); ++i) {
    px[i] = penDeviceX(x[i]);
    py[i] = penDeviceY(y[i]);
    // One bad point drops the whole polygon, as leaving out a vertex would change its shape.
    if (!finitePoint(px[i], py[i])) return;
  }
  IGrPolygonSimple(px, py, count);
}

}  // namespace orva
