/*
 * Computes the steps per grid column and row, shrinks them to fit the plot's width, then positions
 * the base. The order matters: the vertical extent and both origins are taken from the steps after
 * shrinking.
 */
#include "toolkit/graphics/surface_layout.h"

#include <algorithm>

namespace orva {

namespace {
constexpr float kSquareRootOfTwo = 1.4142f;
}  // namespace

void YYSurfaceLayout(const SurfaceView& view, SurfaceLayout& layout) {
  if (view.columnsLessOne < 1 || view.rowsLessOne < 1 || view.verticalDivisor == 0.0f) return;
  const auto nx = static_cast<float>(view.columnsLessOne);
  const auto ny = static_cast<float>(view.rowsLessOne);
  const float s = kSquareRootOfTwo;
  const float h = view.plotHeight / 2.0f;
  const float e = view.baseFraction;
  const float r = view.depthSplit;
  const float t = ((view.plotTop + view.plotBottom) - (1.0f - e) * view.plotHeight) / 2.0f - view.plotBottom;
  float a1 = r * s * view.viewCosine * view.plotWidth / nx;
  float a2 = view.plotWidth * (1.0f - r) * view.viewSine * s / ny;
  float a3 = t * s * view.viewCosine / ny;
  float a4 = h * e * view.viewSine * s / nx;
  float px = nx * a1;
  float py = ny * a2;
  // 0, px, py and px + py are the base corners' horizontal offsets; steps may be negative, so all
  // four are compared.
  const float low = std::min({0.0f, px, py, px + py});
  const float high = std::max({0.0f, px, py, px + py});
  if (high - low > view.plotWidth) {
    const float shrink = view.plotWidth / (high - low);
    a1 *= shrink;
    a2 *= shrink;
    a3 *= shrink;
    a4 *= shrink;
    px *= shrink;
    py *= shrink;
  }
  const float q = nx * a4;
  const float down = -ny * a3;
  const float low2 = std::min({0.0f, q, down, q + down});
  const float high2 = std::max({0.0f, q, down, q + down});
  const float span = h - low2 + high2;
  layout.A1 = a1;
  layout.A2 = a2;
  layout.A3 = a3;
  layout.A4 = a4;
  // The full value range rises half the plot height.
  layout.A5 = h / view.verticalDivisor;
  layout.A6 = (view.plotWidth - px - py) / 2.0f + view.plotLeft;
  const float raise = span >= view.plotHeight ? 0.0f : (view.plotHeight - span) / 2.0f;
  // Subtracting low2 puts the lowest corner at plotBottom + raise; height 100 and span 80 give a
  // raise of 10.
  layout.A7 = raise + view.plotBottom - low2;
}

}  // namespace orva
