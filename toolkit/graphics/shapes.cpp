/*
 * Thin entry points that pass ellipses, polylines and polygons on to the drawing engines, with all
 * coordinates in user units.
 */
#include "toolkit/graphics/shapes.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/ellipse_fill.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/graphics/polyline.h"

namespace orva {

namespace {
constexpr int kUserUnits = 0;
}  // namespace

void IGrEllipse(float x, float y, float radius, float ratio) {
  // Set before the engine runs, so that an error found there is reported under this routine's
  // name.
  setRoutineName("IGrEllipse");
  YYEllipse(x, y, radius, ratio);
}

void IGrEllipseRel(float radius, float ratio) {
  setRoutineName("IGrEllipseRel");
  YYEllipse(graphicsState().penX, graphicsState().penY, radius, ratio);
}

void IGrPolylineDraw(std::span<const float> x, std::span<const float> y, int n) { YYPolyline(x, y, n, kUserUnits); }

void IGrPolygonComplex(std::span<const float> x, std::span<const float> y, int n) { YYPolygon(x, y, n, kUserUnits); }

}  // namespace orva
