#pragma once
// The requests the toolkit never sends to a hardcopy (a point, a pie, an arc) sent straight to a
// plotter driver, and hp2xx's picture of the page placed by a frame drawn at known device points,
// so that a test can ask whether there is ink at a device point whatever margins hp2xx adds.

#include "tests/support/vector_readers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <utility>

namespace orva::testing_support {

using PlotterDriver = void (*)(int opcode);

// A pie or arc request: centre, radii (device units), start angle and sweep (degrees); a pie sent
// to a driver is closed by its second call (closePie), one sent to an arc routine is not.
inline void sendArcRequest(PlotterDriver driver, int opcode, float cx, float cy, float rx, float ry, float start,
                           float sweep, bool closePie = true) {
  constexpr float kRadiansPerDegree = 0.0174533f;
  DeviceParams& p = deviceParams();
  p.code = 1;
  p.x = {cx, rx, start * kRadiansPerDegree, start};
  p.y = {cy, ry, (start + sweep) * kRadiansPerDegree, sweep};
  driver(opcode);
  if (opcode == kOpPieTwoColour && closePie) {
    p.code = -1;  // the closing call
    driver(opcode);
  }
}

// A point request at (x, y), device units.
inline void sendPointRequest(PlotterDriver driver, float x, float y) {
  DeviceParams& p = deviceParams();
  p.x[0] = x;
  p.y[0] = y;
  driver(kOpPixel);
}

// hp2xx's picture of a page of w x t device units whose frame was drawn by drawFrame.
struct PlotterPage {
  static constexpr float kFrame = 0.02f;  // the frame's distance from the page's edges, a fraction
  GreyPage picture;
  double left = 0, right = 0, top = 0, bottom = 0;  // the frame's pixels
  float w = 0, t = 0;                               // the page in device units

  // The frame, from (f w, f t) to ((1 - f) w, (1 - f) t).
  static void drawFrame(float w, float t) {
    const float f = kFrame;
    IGrLineDraw(f * w, f * t, (1 - f) * w, f * t);
    IGrLineDraw((1 - f) * w, f * t, (1 - f) * w, (1 - f) * t);
    IGrLineDraw((1 - f) * w, (1 - f) * t, f * w, (1 - f) * t);
    IGrLineDraw(f * w, (1 - f) * t, f * w, f * t);
  }

  // hp2xx's picture of the file; the plotter-unit box is the driver's scaling points.
  static PlotterPage read(const std::filesystem::path& file, const std::array<int, 4>& box, float w, float t) {
    PlotterPage page;
    page.picture = hp2xxPicture(file, box, 500, 350);
    page.w = w;
    page.t = t;
    page.locateFrame();
    return page;
  }

  void locateFrame() {
    left = picture.width, right = -1, top = picture.height, bottom = -1;
    for (int j = 0; j < picture.height; ++j) {
      for (int i = 0; i < picture.width; ++i) {
        if (!picture.dark(i, j)) continue;
        left = std::min<double>(left, i), right = std::max<double>(right, i);
        top = std::min<double>(top, j), bottom = std::max<double>(bottom, j);
      }
    }
  }

  // Ink within two pixels of the device point.
  bool inkAt(double x, double y) const {
    const double frame = kFrame;
    const double span = 1.0 - 2.0 * frame;
    const double px = left + (x / static_cast<double>(w) - frame) / span * (right - left);
    const double py = bottom - (y / static_cast<double>(t) - frame) / span * (bottom - top);
    for (int dx = -2; dx <= 2; ++dx) {
      for (int dy = -2; dy <= 2; ++dy) {
        const int i = static_cast<int>(std::lround(px)) + dx, j = static_cast<int>(std::lround(py)) + dy;
        if (i >= 0 && j >= 0 && i < picture.width && j < picture.height && picture.dark(i, j)) return true;
      }
    }
    return false;
  }

  // Ink at the point reached from the centre (cx, cy) a fraction of the radius r away at an angle.
  bool inkAround(float cx, float cy, float r, float degrees, float fraction) const {
    const double a = static_cast<double>(degrees) * 3.14159265358979 / 180.0;
    const double reach = static_cast<double>(fraction * r);
    return inkAt(static_cast<double>(cx) + reach * std::cos(a), static_cast<double>(cy) + reach * std::sin(a));
  }

  // A dot at the device point (x, y): ink there, none a tenth of the page above or right of it.
  void expectDot(float x, float y) const {
    EXPECT_TRUE(inkAt(x, y));
    EXPECT_FALSE(inkAt(x, y + 0.1f * t));
    EXPECT_FALSE(inkAt(x + 0.1f * w, y));
  }

  // An open arc of radius r about (cx, cy) from its start angle over its sweep (degrees): ink at its
  // start, middle and end, none at the centre nor half way along its starting chord.
  void expectOpenArc(float cx, float cy, float r, float start, float sweep) const {
    EXPECT_TRUE(inkAround(cx, cy, r, start, 1.0f));
    EXPECT_TRUE(inkAround(cx, cy, r, start + 0.5f * sweep, 1.0f));
    EXPECT_TRUE(inkAround(cx, cy, r, start + sweep, 1.0f));
    EXPECT_FALSE(inkAround(cx, cy, r, 0.0f, 0.0f));
    EXPECT_FALSE(inkAround(cx, cy, r, start, 0.5f));
  }

  // A wedge's outline: ink along both chords and on its arc, none inside.
  void expectWedgeOutline(float cx, float cy, float r, float start, float sweep) const {
    EXPECT_TRUE(inkAround(cx, cy, r, start, 0.6f));
    EXPECT_TRUE(inkAround(cx, cy, r, start + sweep, 0.6f));
    EXPECT_TRUE(inkAround(cx, cy, r, start + 0.5f * sweep, 1.0f));
    EXPECT_FALSE(inkAround(cx, cy, r, start + 0.5f * sweep, 0.5f));
  }
};

}  // namespace orva::testing_support
