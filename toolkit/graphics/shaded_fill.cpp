/*
 * Fills a polygon with colours blended between its vertices, one plotted pixel at a time.
 * vertexPolygon builds the polygon from the vertex buffers, using the caller's mapping to pixels.
 * YYScanFill then merges neighbouring vertices that share a pixel, cuts the rest into triangles by
 * their device coordinates, and passes these to the caller's filler or to YYShadeTriangle, which
 * works row by row on the pixel coordinates. The polygon's five arrays run in parallel and must
 * stay as long as its count; merging changes the caller's polygon in place. Triangles name
 * vertices from 1, the arrays from 0.
 */
#include "toolkit/graphics/shaded_fill.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <cstdint>

namespace orva {

namespace {

constexpr float kComponentScale = 255.99f;  // a fraction of 1 gives 255, of 0 gives 0

struct Components {
  int red = 0, green = 0, blue = 0;
};

Components componentsOf(int colour) {
  const auto value = static_cast<std::uint32_t>(colour);
  return {static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu), static_cast<int>((value >> 16) & 0xFFu)};
}

int colourOf(const Components& c) { return c.red + 256 * c.green + 65536 * c.blue; }

bool samePixel(const ShadedPolygon& p, std::size_t i, std::size_t j) {
  return p.pixelX[i] == p.pixelX[j] && p.pixelY[i] == p.pixelY[j];
}

// Later vertices move down by one, so index i afterwards names the vertex that followed the
// removed one.
void removeVertex(ShadedPolygon& p, std::size_t i) {
  const auto at = static_cast<std::ptrdiff_t>(i);
  p.deviceX.erase(p.deviceX.begin() + at);
  p.deviceY.erase(p.deviceY.begin() + at);
  p.pixelX.erase(p.pixelX.begin() + at);
  p.pixelY.erase(p.pixelY.begin() + at);
  p.colour.erase(p.colour.begin() + at);
  --p.count;
}

// Runs of consecutive vertices on one pixel become one vertex of their mean colour (integer
// division per component); false when fewer than three distinct vertices remain.
bool mergeRuns(ShadedPolygon& p) {
  // Component sums are kept over the whole run and divided once at its end, so three merged
  // vertices weigh a third each; averaging pair by pair would favour the later ones.
  Components sum;
  int run = 0;
  auto closeRun = [&](std::size_t i) {
    if (run == 0) return;
    p.colour[i] = colourOf({sum.red / run, sum.green / run, sum.blue / run});
    run = 0;
  };
  std::size_t i = 0;
  while (i + 1 < static_cast<std::size_t>(p.count)) {
    if (!samePixel(p, i, i + 1)) {
      closeRun(i);
      ++i;
      continue;
    }
    // Tested before the removal, so the count never falls from 3 to 2. The polygon may be partly
    // merged by then, but the caller draws nothing after false.
    if (p.count == 3) return false;
    if (run == 0) {
      sum = componentsOf(p.colour[i]);
      run = 1;
    }
    const Components next = componentsOf(p.colour[i + 1]);
    sum = {sum.red + next.red, sum.green + next.green, sum.blue + next.blue};
    ++run;
    // i stays where it is: it now names the next vertex, which is compared with its own successor.
    // A run's mean is written to its last vertex, the one that survives.
    removeVertex(p, i);
  }
  // The loop closes a run when a different pixel follows; a run reaching the last vertex is closed
  // here.
  closeRun(i);
  return true;
}

// A last vertex on the first one's pixel goes, the first taking the mean of their colours; false
// when fewer than three distinct vertices remain.
bool mergeClosingVertex(ShadedPolygon& p) {
  // One test is enough after mergeRuns: the vertex before the last lies on another pixel than the
  // last, so it cannot share the first one's either.
  const auto last = static_cast<std::size_t>(p.count - 1);
  if (!samePixel(p, 0, last)) return true;
  if (p.count == 3) return false;
  const Components a = componentsOf(p.colour[0]);
  const Components b = componentsOf(p.colour[last]);
  p.colour[0] = colourOf({(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2});
  removeVertex(p, last);
  return true;
}

// Whether the polygon is consistent: count vertices in every array.
bool wellFormed(const ShadedPolygon& p) {
  const auto n = static_cast<std::size_t>(p.count);
  return p.count >= 0 && p.deviceX.size() == n && p.deviceY.size() == n && p.pixelX.size() == n &&
         p.pixelY.size() == n && p.colour.size() == n;
}

struct Fraction {
  float red = 0.0f, green = 0.0f, blue = 0.0f;
};
Fraction operator+(Fraction a, Fraction b) { return {a.red + b.red, a.green + b.green, a.blue + b.blue}; }
Fraction operator-(Fraction a, Fraction b) { return {a.red - b.red, a.green - b.green, a.blue - b.blue}; }
Fraction operator*(float k, Fraction a) { return {k * a.red, k * a.green, k * a.blue}; }

Fraction fractionOf(int colour) {
  const Components c = componentsOf(colour);
  return {static_cast<float>(c.red) / 255.0f, static_cast<float>(c.green) / 255.0f, static_cast<float>(c.blue) / 255.0f};
}

// Scaling and truncating brings a stored component back unchanged: 128 / 255 * 255.99 is about
// 128.5 and gives 128. The clamp catches rounding that carries a stepped colour slightly outside 0
// to 1.
int component(float fraction) { return std::clamp(truncToInt(fraction * kComponentScale), 0, 255); }

int colourValue(const Fraction& f) { return colourOf({component(f.red), component(f.green), component(f.blue)}); }

}  // namespace

void YYShadeTriangle(const ShadedPolygon& polygon, const std::array<int, 3>& triangle, const PixelBounds& bounds,
                     PixelPlotter plot) {
  std::array<std::size_t, 3> v{};
  for (std::size_t k = 0; k < 3; ++k) {
    // A triangle naming a vertex outside 1..count is skipped whole, before any array is read.
    if (triangle[k] < 1 || triangle[k] > polygon.count) return;
    v[k] = static_cast<std::size_t>(triangle[k] - 1);
  }
  const std::array<int, 3> rows = {polygon.pixelY[v[0]], polygon.pixelY[v[1]], polygon.pixelY[v[2]]};
  const int lowest = std::min({rows[0], rows[1], rows[2]});
  const int highest = std::max({rows[0], rows[1], rows[2]});
  if (lowest > bounds.lastRow || highest < bounds.firstRow) return;
  const int firstRow = std::max(lowest, bounds.firstRow);
  const int lastRow = std::min(highest, bounds.lastRow);
  const std::array<Fraction, 3> colours = {fractionOf(polygon.colour[v[0]]), fractionOf(polygon.colour[v[1]]),
                                           fractionOf(polygon.colour[v[2]])};
  // Edges 3 -> 1, 1 -> 2, 2 -> 3.
  constexpr std::array<std::array<std::size_t, 2>, 3> kEdges = {{{2, 0}, {0, 1}, {1, 2}}};
  // Rows and columns are counted in 64 bits, so a bound at the largest int still ends the loop.
  for (std::int64_t y = firstRow; y <= lastRow; ++y) {
    // The span starts empty, just outside the bounds on both sides. A row without crossings, or
    // with all of them beyond one side, fails the test below.
    std::int64_t left = std::int64_t{bounds.lastColumn} + 1;
    std::int64_t right = std::int64_t{bounds.firstColumn} - 1;
    Fraction leftColour, rightColour;
    for (const auto& [a, b] : kEdges) {
      const int rowA = rows[a];
      const int rowB = rows[b];
      // A level edge would divide by zero, and its ends are found through the other two edges. A
      // triangle lying wholly in one row plots nothing.
      if (rowA == rowB || y < std::min(rowA, rowB) || y > std::max(rowA, rowB)) continue;
      const float t = static_cast<float>(y - rowA) / static_cast<float>(std::int64_t{rowB} - rowA);
      const float columnA = static_cast<float>(polygon.pixelX[v[a]]);
      const float columnB = static_cast<float>(polygon.pixelX[v[b]]);
      // The added 0.5 makes the truncation round to the nearest column for columns from 0 up. An
      // edge from column 100 in row 10 to column 110 in row 20 has t = 0.4 in row 14 and crosses
      // at 104.
      const std::int64_t crossing = truncToInt(columnA * (1.0f - t) + 0.5f + columnB * t);
      const Fraction colour = (1.0f - t) * colours[a] + t * colours[b];
      if (crossing < left) {
        left = crossing;
        leftColour = colour;
      }
      if (crossing > right) {
        right = crossing;
        rightColour = colour;
      }
    }
    if (left > bounds.lastColumn || right < bounds.firstColumn) continue;
    // A span of one pixel has no width to divide by, so its step stays zero.
    const Fraction step = left < right ? (1.0f / static_cast<float>(right - left)) * (rightColour - leftColour) : Fraction{};
    const std::int64_t first = std::max<std::int64_t>(left, bounds.firstColumn);
    const std::int64_t last = std::min<std::int64_t>(right, bounds.lastColumn);
    // The colour is advanced past the columns cut off on the left, so clipping does not shift the
    // blend: with left at -10 and the first column 0, it starts ten steps in.
    Fraction colour = leftColour + static_cast<float>(first - left) * step;
    for (std::int64_t x = first; x <= last; ++x) {
      plot(static_cast<int>(x), static_cast<int>(y), colourValue(colour));
      colour = colour + step;
    }
  }
}

void YYScanFill(int mode, const PixelBounds& bounds, ShadedPolygon& polygon, PixelPlotter plot,
                const ShadedPolygonFiller* fill) {
  if (!wellFormed(polygon) || polygon.count < 3) return;
  // Runs go first, since the closing test relies on neighbours being distinct.
  if (!mergeRuns(polygon) || !mergeClosingVertex(polygon)) return;
  const bool offered = mode == 2 && fill != nullptr;
  std::vector<std::array<int, 3>> triangles;
  if (polygon.count == 3) {
    triangles.push_back({1, 2, 3});
  } else {
    int count = 0;
    YYPolygonTriangulate(polygon.deviceX, polygon.deviceY, polygon.count, triangles, count);
    // The list is cut to the count reported, a negative one leaving it empty.
    triangles.resize(static_cast<std::size_t>(std::max(count, 0)));
    if (triangles.empty()) return;
  }
  if (offered) {
    // Preset to 1, so a filler that leaves it untouched counts as having declined and the scan
    // fill below does the work.
    int declined = 1;
    (*fill)(polygon, triangles, declined);
    if (declined == 0) return;
  }
  for (const std::array<int, 3>& triangle : triangles) YYShadeTriangle(polygon, triangle, bounds, plot);
}

int YYHasGradientFill() { return 1; }

ShadedPolygon vertexPolygon(VertexPixel pixel) {
  const VertexBuffers& v = vertexBuffers();
  // A negative count is taken as 0, and a count beyond the shortest buffer is cut to it.
  const std::size_t n = std::min({static_cast<std::size_t>(std::max(deviceParams().count, 0)), v.VertexX.size(),
                                  v.VertexY.size(), v.VertexColour.size()});
  const bool palette = graphicsState().colourModel == kPaletteModel;
  ShadedPolygon polygon;
  polygon.count = static_cast<int>(n);
  polygon.deviceX.assign(v.VertexX.begin(), v.VertexX.begin() + static_cast<std::ptrdiff_t>(n));
  polygon.deviceY.assign(v.VertexY.begin(), v.VertexY.begin() + static_cast<std::ptrdiff_t>(n));
  for (std::size_t i = 0; i < n; ++i) {
    const std::array<int, 2> at = pixel(v.VertexX[i], v.VertexY[i]);
    polygon.pixelX.push_back(at[0]);
    polygon.pixelY.push_back(at[1]);
    // Under the palette model the vertex holds a palette index, which is looked up here so that
    // blending works on colour components and not on indices.
    int rgb = palette ? 0 : v.VertexColour[i];
    if (palette) YYPaletteEntry(v.VertexColour[i], rgb);
    polygon.colour.push_back(rgb);
  }
  return polygon;
}

}  // namespace orva
