#pragma once
// The standard plot of the driver tests, drawn through the public graphics routines on the
// hardcopy tests' window (user units are its 400 x 300 pixels): lines and a joined polyline,
// polylines of 300 and 10000 points, the line types 0..7 and three widths, filled rectangles,
// triangles, trapeziums, polygons and ellipses in the styles 0, 3 and 4, texts in every
// justification at 0 and 30 degrees in the four families, and the texts "(a\b)", "a<b & c",
// "25°C" and "€ 5" (code page 1252).

#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"

#include <cmath>
#include <vector>

namespace orva::testing_support {

inline void drawStandardPlot() {
  IGrColourN(1);
  IGrLineDraw(10.0f, 10.0f, 390.0f, 10.0f);
  IGrPenMove(10.0f, 20.0f);
  IGrPenDraw(50.0f, 40.0f);
  IGrPenDraw(90.0f, 20.0f);
  std::vector<float> x(10000), y(10000);
  for (std::size_t k = 0; k < x.size(); ++k) {
    x[k] = 10.0f + 380.0f * static_cast<float>(k) / 9999.0f;
    y[k] = 60.0f + 15.0f * std::sin(static_cast<float>(k) * 0.01f);
  }
  IGrPolylineDraw(x, y, 300);
  IGrPolylineDraw(x, y, 10000);
  for (int type = 0; type <= 7; ++type) {
    YYLineTypeSet(type);
    IGrColourN(2 + type);
    IGrLineDraw(10.0f + 20.0f * static_cast<float>(type), 90.0f, 20.0f + 20.0f * static_cast<float>(type), 130.0f);
  }
  YYLineTypeSet(0);
  for (int width = 1; width <= 3; ++width) {
    IGrPenWidth(width, 5 * width);
    IGrLineDraw(180.0f + 10.0f * static_cast<float>(width), 90.0f, 180.0f + 10.0f * static_cast<float>(width), 130.0f);
  }
  IGrPenWidth(1, 5);
  const int styles[] = {0, 3, 4};
  for (int k = 0; k < 3; ++k) {
    IGrHatchStyle(styles[k]);
    IGrColourN(3 + k);
    const float dx = 130.0f * static_cast<float>(k);
    IGrRectangle(10.0f + dx, 140.0f, 40.0f + dx, 170.0f);
    IGrTriangle(50.0f + dx, 140.0f, 80.0f + dx, 140.0f, 65.0f + dx, 170.0f);
    IGrTrapezium(90.0f + dx, 140.0f, 110.0f + dx, 145.0f, 20.0f, 1);
    const float px[] = {10.0f + dx, 40.0f + dx, 50.0f + dx, 25.0f + dx, 12.0f + dx};
    const float py[] = {180.0f, 178.0f, 200.0f, 210.0f, 195.0f};
    IGrPolygonSimple(px, py, 5);
    IGrEllipse(90.0f + dx, 195.0f, 20.0f, 0.5f);
  }
  IGrHatchStyle(0);
  IGrColourN(1);
  for (int family = 1; family <= 4; ++family) {
    WGrTextFont(family);
    for (int justification = 0; justification <= 2; ++justification) {
      IGrTextJustify(justification, family == 2 ? 30.0f : 0.0f);
      IGrTextOut(60.0f + 120.0f * static_cast<float>(justification), 215.0f + 12.0f * static_cast<float>(family), "Text");
    }
  }
  WGrTextFont(1);
  IGrTextJustify(0, 0.0f);
  IGrTextOut(10.0f, 280.0f, "(a\\b)");
  IGrTextOut(80.0f, 280.0f, "a<b & c");
  IGrTextOut(180.0f, 280.0f, "25\xB0" "C");
  IGrTextOut(260.0f, 280.0f, "\x80 5");
}

}  // namespace orva::testing_support
