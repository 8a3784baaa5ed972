#pragma once
// The shapes and line types the reader tests draw on the screen and into a hardcopy alike, user units the
// 400 x 300 pixels of the tests' window.

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/ellipse_fill.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"

#include <cmath>
#include <vector>

namespace orva::testing_support {

// Lines, polylines (one of 10,000 points), widths and filled shapes in three styles.
inline void drawReaderShapes() {
  IGrPenWidth(1, 5);
  IGrColourN(0x000000);
  IGrHatchStyle(0);
  IGrRectangle(5.0f, 5.0f, 395.0f, 295.0f);
  IGrLineDraw(20.0f, 20.0f, 200.0f, 120.0f);
  IGrLineDraw(200.0f, 120.0f, 380.0f, 20.0f);
  std::vector<float> x(300), y(300);
  for (std::size_t k = 0; k < x.size(); ++k) {
    x[k] = 20.0f + 1.2f * static_cast<float>(k);
    y[k] = 250.0f + 30.0f * std::sin(static_cast<float>(k) / 20.0f);
  }
  IGrColourN(0x0000FF);
  IGrPolylineDraw(x, y, 300);
  std::vector<float> zx(10000), zy(10000);
  for (std::size_t k = 0; k < zx.size(); ++k) {
    zx[k] = 20.0f + 0.036f * static_cast<float>(k);
    zy[k] = 170.0f + (k % 2 == 0 ? 0.0f : 6.0f);
  }
  IGrColourN(0x008000);
  IGrPolylineDraw(zx, zy, 10000);
  IGrPenWidth(3, 30);
  IGrLineDraw(20.0f, 140.0f, 380.0f, 140.0f);
  IGrPenWidth(1, 5);
  IGrColourN(0xFF0000);
  IGrHatchStyle(4);
  IGrRectangle(30.0f, 30.0f, 80.0f, 70.0f);
  IGrTriangle(100.0f, 30.0f, 150.0f, 30.0f, 125.0f, 80.0f);
  IGrCircle(300.0f, 60.0f, 25.0f);
  IGrColourN(0x00FFFF);
  IGrColourN(0xFF00FF);
  IGrHatchStyle(3);
  const std::vector<float> px{330.0f, 380.0f, 370.0f, 340.0f};
  const std::vector<float> py{200.0f, 210.0f, 260.0f, 250.0f};
  IGrPolygonComplex(px, py, 4);
  IGrHatchStyle(0);
  IGrColourN(0x000000);
  IGrCircle(250.0f, 220.0f, 20.0f);
}

// The eight line types, one line each, one above the other.
inline void drawReaderLineTypes() {
  for (int type = 0; type < 8; ++type) {
    YYLineTypeSet(type);
    IGrLineDraw(220.0f, 100.0f + 4.0f * static_cast<float>(type), 380.0f, 100.0f + 4.0f * static_cast<float>(type));
  }
  YYLineTypeSet(0);
}

}  // namespace orva::testing_support
