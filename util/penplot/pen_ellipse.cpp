#include "util/penplot/pen_ellipse.h"

#include "util/penplot/pen_plotter.h"

#include <algorithm>
#include <cmath>

namespace orva {
namespace {

constexpr int kFewestPoints = 3;
constexpr int kMostPoints = 25;

// One quarter: signs of the x and y offsets, and whether u runs from 0 up to the half width.
struct Quarter {
  float xSign;
  float ySign;
  bool outwards;
};

}  // namespace

void PlotEllipse(float xc, float yc, float width, float height, int n) {
  const int m = std::clamp(n, kFewestPoints, kMostPoints);
  const float a = width / 2.0f;
  const float b = height / 2.0f;
  const float d = a / static_cast<float>(m - 1);
  const auto v = [&](float u) {
    const float ratio = u == 0.0f ? 0.0f : 4.0f * u * u / (width * width);
    return b * std::sqrt(std::fabs(1.0f - ratio) + 1e-20f);
  };
  constexpr Quarter kQuarters[] = {{1.0f, 1.0f, true}, {1.0f, -1.0f, false}, {-1.0f, -1.0f, true}, {-1.0f, 1.0f, false}};
  for (const Quarter& quarter : kQuarters) {
    for (int j = 0; j < m; ++j) {
      const float u = static_cast<float>(quarter.outwards ? j : m - 1 - j) * d;
      PlotPen(xc + quarter.xSign * u, yc + quarter.ySign * v(u), j == 0 ? kPenUp : kPenDown);
    }
  }
}

}  // namespace orva
