#pragma once
// The HP-GL/2 driver behind a tap that keeps the geometry of the drawing requests it passes on,
// and the comparison of a file read back by the test decoder (hpgl_decoder.h) with them: every
// line and polyline piece as a pen-down stroke, every filled polygon, rectangle and ellipse, and
// every label's text, in order, within a user unit of the requested points.

#include "tests/support/hpgl_decoder.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/hpgl2_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace orva::testing_support {

// The driver behind a tap that keeps the geometry of the requests it passes on (device units).
class Hpgl2RequestTap final : public GraphicsDevice {
 public:
  struct Segment {
    float x0, y0, x1, y1;
  };
  struct Shape {
    std::vector<float> x, y;
  };

  void execute(int opcode) override {
    keep(opcode);
    YYHpgl2Driver(opcode);
  }

  std::vector<Segment> segments;      // lines and polyline pieces
  std::vector<Shape> polygons;        // filled trapeziums, triangles and polygons
  std::vector<Segment> rectangles;    // filled: corner and opposite corner
  std::vector<Segment> ellipses;      // centre and radii across and up
  std::vector<bool> ellipseFilled;
  std::vector<std::string> texts;

 private:
  void keep(int opcode) {
    const DeviceParams& p = deviceParams();
    const VertexBuffers& v = vertexBuffers();
    const GraphicsState& s = graphicsState();
    const auto n = static_cast<std::size_t>(std::max(p.count, 0));
    switch (opcode) {
      case kOpLine: segments.push_back({p.x[0], p.y[0], p.x[1], p.y[1]}); return;
      case kOpPolyline:
        for (std::size_t k = 1; k < n; ++k) segments.push_back({v.VertexX[k - 1], v.VertexY[k - 1], v.VertexX[k], v.VertexY[k]});
        return;
      case kOpText: texts.emplace_back(p.text.view().substr(0, static_cast<std::size_t>(p.ix[0]))); return;
      default: break;
    }
    const bool shape = opcode == kOpEllipseTwoColour || opcode == kOpRectangleTwoColour || opcode == kOpTriangleTwoColour ||
                       opcode == kOpParallelogramTwoColour || opcode == kOpPolygonTwoColour;
    if (!shape || p.code != 1) return;
    const bool filled = s.hatchStyle >= 3;
    if (opcode == kOpEllipseTwoColour) {
      ellipses.push_back({p.x[0], p.y[0], p.x[1], p.y[1]});
      ellipseFilled.push_back(filled);
    } else if (!filled) {
      return;
    } else if (opcode == kOpRectangleTwoColour) {
      rectangles.push_back({p.x[0], p.y[0], p.x[1], p.y[1]});
    } else {
      polygons.push_back({std::vector<float>(v.VertexX.begin(), v.VertexX.begin() + static_cast<long>(n)),
                          std::vector<float>(v.VertexY.begin(), v.VertexY.begin() + static_cast<long>(n))});
    }
  }
};

// The read-back picture against the requests; sx, sy: the hardcopy's ScaleX and ScaleY.
inline void expectReadBackIsRequested(const HpglPicture& read, const Hpgl2RequestTap& tap, float sx, float sy) {
  const auto near = [](double a, double b) { return std::abs(a - b) <= 1.0; };

  ASSERT_EQ(read.strokes.size(), tap.segments.size());
  std::size_t wrong = 0;
  for (std::size_t k = 0; k < tap.segments.size(); ++k) {
    const Hpgl2RequestTap::Segment& q = tap.segments[k];
    const HpglStroke& r = read.strokes[k];
    if (!near(r.from.x, q.x0 * sx) || !near(r.from.y, q.y0 * sy) || !near(r.to.x, q.x1 * sx) || !near(r.to.y, q.y1 * sy)) {
      ADD_FAILURE() << "stroke " << k << " " << r.from.x << "," << r.from.y << " - " << r.to.x << "," << r.to.y;
      if (++wrong > 5) break;
    }
  }

  ASSERT_EQ(read.polygons.size(), tap.polygons.size());
  for (std::size_t k = 0; k < tap.polygons.size(); ++k) {
    const Hpgl2RequestTap::Shape& q = tap.polygons[k];
    ASSERT_EQ(read.polygons[k].size(), q.x.size());
    for (std::size_t i = 0; i < q.x.size(); ++i) {
      EXPECT_TRUE(near(read.polygons[k][i].x, q.x[i] * sx) && near(read.polygons[k][i].y, q.y[i] * sy)) << k << " " << i;
    }
  }

  ASSERT_EQ(read.rectangles.size(), tap.rectangles.size());
  for (std::size_t k = 0; k < tap.rectangles.size(); ++k) {
    const Hpgl2RequestTap::Segment& q = tap.rectangles[k];
    EXPECT_TRUE(near(read.rectangles[k].first.x, q.x0 * sx) && near(read.rectangles[k].first.y, q.y0 * sy));
    EXPECT_TRUE(near(read.rectangles[k].second.x, q.x1 * sx) && near(read.rectangles[k].second.y, q.y1 * sy));
  }

  ASSERT_EQ(read.circles.size(), tap.ellipses.size());
  for (std::size_t k = 0; k < tap.ellipses.size(); ++k) {
    const Hpgl2RequestTap::Segment& q = tap.ellipses[k];
    const HpglCircle& c = read.circles[k];
    EXPECT_EQ(c.filled, tap.ellipseFilled[k]) << k;
    EXPECT_TRUE(near(c.centre.x, q.x0 * sx) && near(c.centre.y, q.y0 * sy)) << k;
    EXPECT_NEAR(c.across, q.x1 * sx, 2.0) << k;
    EXPECT_NEAR(c.up, q.y1 * sy, 0.01 * static_cast<double>(q.y1 * sy) + 2.0) << k;
  }

  std::vector<std::string> labels;
  for (const HpglText& t : read.labels) labels.push_back(t.text);
  EXPECT_EQ(labels, tap.texts);
}

}  // namespace orva::testing_support
