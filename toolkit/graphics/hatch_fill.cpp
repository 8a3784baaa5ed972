#include "toolkit/graphics/hatch_fill.h"

#include "base/allocation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_lines.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace orva {

namespace {

constexpr int kShortestHeapSort = 7;

enum HatchDirection : int { kRising = 1, kFalling = 2, kHorizontal = 3, kVertical = 4 };

struct HatchBox {
  double x0, y0, x1, y1;
};

// One family of hatch lines: the lines where value(x, y) = y - slope x (x for vertical lines)
// takes the values c. Successive lines of the family (index i = 0, 1, ...) have values
// sense * (origin + i * spacing): the lines move up, or right for the other directions.
struct Family {
  bool vertical = false;
  double slope = 0.0;   // of the lines: 0, or +-y step / x step
  double sense = 1.0;   // +1 when the values grow with i, -1 when they fall
  double origin = 0.0;  // sense * value of line 0
  double spacing = 0.0;
  double lastIndexOffset = 0.0;  // sense * value of the last line the direction gives, less origin

  double value(double x, double y) const { return vertical ? x : y - slope * x; }
};

// The partner of a direction in the second family of a cross hatch.
int partner(int direction) { return direction % 2 == 1 ? direction + 1 : direction - 1; }

// The family of the given direction for the box, as the hatch's first line and its advance give
// it: horizontal lines from ys = sy (trunc(y low) div sy) up by the y spacing while not above
// y high; vertical lines from the greatest multiple of sx not above trunc(x low) right by the x
// spacing; rising lines through (xs, ys) = (sx (x0 div sx), sy (y1 div sy)), falling lines through
// (sx (x0 div sx), sy (y0 div sy)), each moved right by the x spacing while its first x, xs less
// m x steps (m = h div sy + 1 rising, + 2 falling), is not beyond x high (div truncating).
Family familyOf(int direction, const HatchBox& box, double xSpacing, double ySpacing, double sx, double sy) {
  const double x0 = std::trunc(box.x0);
  const double y0 = std::trunc(box.y0);
  const double y1 = std::trunc(box.y1);
  Family family;
  switch (direction) {
    case kVertical:
      family.vertical = true;
      family.origin = sx * std::floor(x0 / sx);
      family.spacing = xSpacing;
      family.lastIndexOffset = box.x1 - family.origin;
      return family;
    case kRising:
    case kFalling: {
      const bool rising = direction == kRising;
      const double xs = sx * std::trunc(x0 / sx);
      const double ys = sy * std::trunc((rising ? y1 : y0) / sy);
      const double m = std::trunc((y1 - y0) / sy) + (rising ? 1.0 : 2.0);
      family.slope = rising ? sy / sx : -sy / sx;
      family.sense = rising ? -1.0 : 1.0;
      family.origin = family.sense * (ys - family.slope * xs);
      family.spacing = std::fabs(family.slope) * xSpacing;
      const double lines = std::floor((box.x1 - (xs - sx * m)) / xSpacing);
      family.lastIndexOffset = lines * family.spacing;
      return family;
    }
    default:
      family.origin = sy * std::trunc(y0 / sy);
      family.spacing = ySpacing;
      family.lastIndexOffset = box.y1 - family.origin;
      return family;
  }
}

// The lowest and highest value of the family over the box's corners.
std::pair<double, double> valueRange(const Family& family, const HatchBox& box) {
  const double corners[4] = {family.value(box.x0, box.y0), family.value(box.x1, box.y0), family.value(box.x0, box.y1),
                             family.value(box.x1, box.y1)};
  return {*std::min_element(corners, corners + 4), *std::max_element(corners, corners + 4)};
}

// Cuts the piece of the family's line c between two crossings (in ascending order along the line)
// to the region, moving its ends along the line: where the line lies in the region's x range (and
// y range, for a sloping line), or its y range for a vertical line. The ends keep their values
// where they lie within it. False when nothing of the piece remains.
bool cutAlongLine(const Family& family, double c, double& x1, double& y1, double& x2, double& y2, const HatchBox& region) {
  if (family.vertical) {
    if (y1 > region.y1 || y2 < region.y0) return false;
    y1 = std::max(y1, region.y0);
    y2 = std::min(y2, region.y1);
    return true;
  }
  double low = region.x0;
  double high = region.x1;
  if (family.slope != 0.0) {
    const double atBottom = (region.y0 - c) / family.slope;
    const double atTop = (region.y1 - c) / family.slope;
    low = std::max(low, std::min(atBottom, atTop));
    high = std::min(high, std::max(atBottom, atTop));
  }
  if (x1 > high || x2 < low || low > high) return false;
  if (x1 < low) {
    x1 = low;
    y1 = c + family.slope * low;
  }
  if (x2 > high) {
    x2 = high;
    y2 = c + family.slope * high;
  }
  return true;
}

// The crossings of one hatch line with the polygon's edges, sorted along the line.
class Crossings {
 public:
  bool allocate(std::size_t n) { return tryResize(x_, n) && tryResize(y_, n); }

  void find(const Family& family, double c, std::size_t n) {
    const VertexBuffers& v = vertexBuffers();
    count_ = 0;
    for (std::size_t a = 0; a < n; ++a) {
      const std::size_t b = a + 1 < n ? a + 1 : 0;
      const double ax = v.VertexX[a], ay = v.VertexY[a], bx = v.VertexX[b], by = v.VertexY[b];
      const double sa = family.value(ax, ay) - c;
      const double sb = family.value(bx, by) - c;
      if ((sa > 0.0) == (sb > 0.0)) continue;
      const double t = sa / (sa - sb);
      x_[count_] = family.vertical ? static_cast<float>(c) : static_cast<float>(ax + t * (bx - ax));
      const bool horizontal = !family.vertical && family.slope == 0.0;
      y_[count_] = horizontal ? static_cast<float>(c) : static_cast<float>(ay + t * (by - ay));
      ++count_;
    }
    const int last = static_cast<int>(count_);
    if (family.vertical) {
      YYSortCrossings(y_, x_, 1, last);
    } else {
      YYSortCrossings(x_, y_, 1, last);
    }
  }

  std::size_t pairs() const { return count_ / 2; }
  // The ends of pair p (from 0): its lower and its higher crossing.
  void pair(std::size_t p, double& x1, double& y1, double& x2, double& y2) const {
    x1 = x_[2 * p];
    y1 = y_[2 * p];
    x2 = x_[2 * p + 1];
    y2 = y_[2 * p + 1];
  }

 private:
  std::vector<float> x_;
  std::vector<float> y_;
  std::size_t count_ = 0;
};

void drawPair(const Family& family, double c, const Crossings& crossings, std::size_t p, bool backward,
              const HatchBox& region) {
  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
  crossings.pair(p, x1, y1, x2, y2);
  if (!cutAlongLine(family, c, x1, y1, x2, y2, region)) return;
  if (backward) {
    YYLineDrawDevice(static_cast<float>(x2), static_cast<float>(y2), static_cast<float>(x1), static_cast<float>(y1));
  } else {
    YYLineDrawDevice(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
  }
}

// Draws the lines of one family that can be seen: those crossing the box within the clip window,
// each cut to the box and the clip rectangle.
void hatchFamily(const Family& family, const HatchBox& box, bool alternate, Crossings& crossings, std::size_t n) {
  const GraphicsState& s = graphicsState();
  const HatchBox seen{std::max(box.x0, double{s.clipTestX0}), std::max(box.y0, double{s.clipTestY0}),
                 std::min(box.x1, double{s.clipTestX1}), std::min(box.y1, double{s.clipTestY1})};
  const HatchBox region{std::max(box.x0, double{s.clipX0}), std::max(box.y0, double{s.clipY0}),
                   std::min(box.x1, double{s.clipX1}), std::min(box.y1, double{s.clipY1})};
  if (!(seen.x0 <= seen.x1 && seen.y0 <= seen.y1)) return;
  const auto [low, high] = valueRange(family, seen);
  // In the family's own sense, so that the wanted lines come in the order of their index.
  const double first = family.sense > 0.0 ? low : -high;
  const double last = std::min(family.sense > 0.0 ? high : -low, family.origin + family.lastIndexOffset);
  const FillLines lines(family.origin, family.spacing, first, last);
  for (std::int64_t k = 0; k < lines.count(); ++k) {
    const double c = family.sense * lines.position(k);
    crossings.find(family, c, n);
    const bool backward = alternate && lines.hasOddIndex(k);
    const std::size_t pairs = crossings.pairs();
    for (std::size_t p = 0; p < pairs; ++p) {
      drawPair(family, c, crossings, backward ? pairs - 1 - p : p, backward, region);
    }
  }
}

bool allFinite(const std::vector<float>& values, std::size_t n) {
  return std::all_of(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(n),
                     [](float v) { return std::isfinite(v); });
}

void swapEntries(std::span<float> key, std::span<float> companion, std::size_t a, std::size_t b) {
  std::swap(key[a], key[b]);
  std::swap(companion[a], companion[b]);
}

// Moves entry `root` of the heap at base..base+size-1 down to its place (a heap with the largest key at its root).
void siftDown(std::span<float> key, std::span<float> companion, std::size_t base, std::size_t root, std::size_t size) {
  while (2 * root + 1 < size) {
    std::size_t child = 2 * root + 1;
    if (child + 1 < size && key[base + child] < key[base + child + 1]) ++child;
    if (!(key[base + root] < key[base + child])) return;
    swapEntries(key, companion, base + root, base + child);
    root = child;
  }
}

}  // namespace

void YYHatchFill(int destination, float xLow, float yLow, float xHigh, float yHigh, int n) {
  const GraphicsState& s = graphicsState();
  if (s.hatchStyle <= 0) return;
  const VertexBuffers& v = vertexBuffers();
  const std::size_t count = std::min({static_cast<std::size_t>(n < 0 ? 0 : n), v.VertexX.size(), v.VertexY.size()});
  if (count < 1 || !allFinite(v.VertexX, count) || !allFinite(v.VertexY, count)) return;
  const HatchBox box{xLow, yLow, xHigh, yHigh};
  if (!std::isfinite(box.x0) || !std::isfinite(box.y0) || !std::isfinite(box.x1) || !std::isfinite(box.y1)) return;
  float xSpacing = 0.0f, ySpacing = 0.0f, inset = 0.0f;
  int xStep = 1, yStep = 1;
  bool alternate = false;
  YYHatchSpacing(destination, s.hatchDensity, xSpacing, ySpacing, xStep, yStep, inset, alternate);
  Crossings crossings;
  if (!crossings.allocate(count)) return;
  const int direction = s.hatchDirection >= kRising && s.hatchDirection <= kVertical ? s.hatchDirection : kHorizontal;
  const int families = s.hatchStyle == kCrossHatch ? 2 : 1;
  for (int f = 0; f < families; ++f) {
    const Family family = familyOf(f == 0 ? direction : partner(direction), box, xSpacing, ySpacing, xStep, yStep);
    hatchFamily(family, box, alternate, crossings, count);
  }
}

void YYSortCrossings(std::span<float> key, std::span<float> companion, int first, int last) {
  const int size = static_cast<int>(std::min(key.size(), companion.size()));
  first = std::max(first, 1);
  last = std::min(last, size);
  if (last <= first) return;
  const auto base = static_cast<std::size_t>(first - 1);
  const auto entries = static_cast<std::size_t>(last - first + 1);
  if (entries < kShortestHeapSort) {
    for (std::size_t i = base; i + 1 < base + entries; ++i) {
      for (std::size_t j = i + 1; j < base + entries; ++j) {
        if (key[j] < key[i]) swapEntries(key, companion, i, j);
      }
    }
    return;
  }
  for (std::size_t root = entries / 2; root-- > 0;) siftDown(key, companion, base, root, entries);
  for (std::size_t end = entries - 1; end > 0; --end) {
    swapEntries(key, companion, base, base + end);
    siftDown(key, companion, base, 0, end);
  }
}

}  // namespace orva
