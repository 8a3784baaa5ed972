#pragma once
// Shared set-up of the presentation-graphics tests: the graphics test's 400 x 300 window with user
// units of one per pixel, the plot frame over the whole area, so that data units map onto device
// pixels through the data ranges alone; and readers that turn what the recording screen device
// received back into data units.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/units.h"

#include <vector>

namespace orva::testing_support {

struct DataPoint {
  float x = 0.0f, y = 0.0f;
};

// A filled rectangle in data units with the colour it was filled in (palette index and RGB value).
struct DataBox {
  float x0 = 0.0f, y0 = 0.0f, x1 = 0.0f, y1 = 0.0f;
  int index = 0, rgb = 0;
  float area() const { return (x1 - x0) * (y1 - y0); }
};

class PresentationTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    IGrUnits(0, 0, kWidth - 0.01F, kHeight - 0.01F);
    IPgPlotMargins(0, 0, 1, 1);
    devices.clear();
  }

  static PresentationState& plot() { return presentationState(); }

  // Device text of the requested cell, so that text reaches the screen as text requests.
  static void deviceText() {
    GraphicsState& s = state();
    s.cellsAcross = kWidth / (s.charWidth * (kWidth - 0.01F));
    s.cellsDown = kHeight / (s.charHeight * (kHeight - 0.01F));
  }

  // A 2-D grid plot (type 8) of nx x ny nodes over the data ranges, with the sets and option word.
  static void gridPlot(int nx, int ny, int sets, int options, float x1, float y1, float x2, float y2) {
    const int counts[] = {nx, ny};
    IPgPlotSetup(8, sets, counts, options);
    IPgArea(x1, y1, x2, y2);
  }

  // A device point in data units (the frame covers the clip rectangle).
  static DataPoint toData(float dx, float dy) {
    const GraphicsState& s = state();
    const PresentationState& p = presentationState();
    return {p.x1 + (dx - s.clipX0) / s.clipWidth * p.xSpan, p.y1 + (dy - s.clipY0) / s.clipHeight * p.ySpan};
  }

  // The lines (opcode 2) and polylines (opcode 32) the screen received, each in data units.
  std::vector<std::vector<DataPoint>> drawnLines() const {
    std::vector<std::vector<DataPoint>> lines;
    for (const RecordedCommand& c : devices.screen.commands) {
      if (c.opcode == kOpLine) lines.push_back({toData(c.params.x[0], c.params.y[0]), toData(c.params.x[1], c.params.y[1])});
      if (c.opcode != kOpPolyline) continue;
      std::vector<DataPoint> line;
      for (std::size_t k = 0; k < c.vertexX.size(); ++k) line.push_back(toData(c.vertexX[k], c.vertexY[k]));
      lines.push_back(line);
    }
    return lines;
  }

  // The solid rectangles (opcode 10) the screen received, in data units.
  std::vector<DataBox> drawnBoxes() const {
    std::vector<DataBox> boxes;
    for (const RecordedCommand& c : devices.screen.withOpcode(kOpRectangleSolid)) {
      const DataPoint low = toData(c.params.x[0], c.params.y[0]);
      const DataPoint high = toData(c.params.x[1], c.params.y[1]);
      boxes.push_back({low.x, low.y, high.x, high.y, c.curIndex, c.curRgb});
    }
    return boxes;
  }
};

}  // namespace orva::testing_support
