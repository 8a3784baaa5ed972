/*
 * Page points and pixels are converted by applying or undoing the plotter's origin, factor and
 * optional pixel scale around the toolkit's own unit conversion. All three come from the shared
 * plotter state, so a converted point holds only until one of them changes.
 */
#include "util/penplot/pen_pixels.h"

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/units.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/pen_plotter.h"

#include <cmath>

namespace orva {

void SetPixelScale(float sx, float sy) {
  PenPlotterState& plotter = penPlotter();
  // Scales that switch the flag off are still stored, but the conversions read them only while it
  // is on, which keeps zero out of PixelToPage's divisions.
  plotter.pixelScaleOn = sx > 0.0f && sy > 0.0f;
  plotter.pixelScaleX = sx;
  plotter.pixelScaleY = sy;
}

void PixelToPage(float& x, float& y, int ix, int iy) {
  const PenPlotterState& plotter = penPlotter();
  float ux = 0.0f;
  float uy = 0.0f;
  IGrPixelToUnits(ix, iy, ux, uy);
  // Undoes penDeviceX in reverse order: toolkit 6 with factor 2 and origin 1 gives 3 - 1 = 2.
  x = ux / plotter.factorX - plotter.originX;
  y = uy / plotter.factorY - plotter.originY;
  if (plotter.pixelScaleOn) {
    x /= plotter.pixelScaleX;
    y /= plotter.pixelScaleY;
  }
}

void PageToPixel(float x, float y, int& ix, int& iy) {
  const PenPlotterState& plotter = penPlotter();
  if (plotter.pixelScaleOn) {
    x *= plotter.pixelScaleX;
    y *= plotter.pixelScaleY;
  }
  IGrUnitsToPixel(penDeviceX(x), penDeviceY(y), ix, iy);
}

void PageToPixelAlt(float x, float y, int& ix, int& iy) {
  const PenPlotterState& plotter = penPlotter();
  IGrUnitsToPixel(x * plotter.factorX + plotter.originX, y * plotter.factorY + plotter.originY, ix, iy);
}

void FillPixelBox(int ix1, int iy1, int ix2, int iy2, int colour, bool xorMode) {
  IGrDrawMode(xorMode ? "E" : "N");
  float x1 = 0.0f;
  float y1 = 0.0f;
  float x2 = 0.0f;
  float y2 = 0.0f;
  PixelToPage(x1, y1, ix1, iy2);
  PixelToPage(x2, y2, ix2, iy1);
  FillBox(x1, y1, x2, y2, std::fabs(x2 - x1), colour);
  IGrDrawMode("N");
}

}  // namespace orva
