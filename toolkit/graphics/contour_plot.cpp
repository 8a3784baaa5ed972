/*
 * Draws grid contours as separate short segments, and passes a general plot request either to that
 * method or to the line-following one. IPgContourPlot fills in missing levels and coordinates
 * before it chooses. IPgContour2Irreg checks plot type, levels and array sizes, saves the
 * presentation state, and has IrregularContours go through each cell and level. The checks come
 * before the save because their early returns do not restore anything.
 */
#include "toolkit/graphics/contour_plot.h"

#include "toolkit/graphics/contour_levels.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/presentation_grid.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

// The segment drawn in a triangle (corner m, centre, corner m3) for the sign classes of its
// corners (0 below, 1 on, 2 above the level), indexed s1 + 3 s2 + 9 s3 (the CONREC case table).
constexpr std::array<int, 27> kTriangleCases = {0, 0, 9, 0, 1, 5, 7, 4, 8, 0, 3, 6, 2, 3,
                                                2, 6, 3, 0, 8, 4, 7, 5, 1, 0, 9, 0, 0};

struct Point {
  float x = 0.0f, y = 0.0f;
};

// Holds the grid and style by reference and the arrays as views, so they must outlive it. Levels
// have to increase, as the quick test in cell looks only at the first and last.
class IrregularContours {
 public:
  IrregularContours(const PresentationGrid<float>& grid, std::span<const float> levels, std::span<const float> xs,
                    std::span<const float> ys, const ContourLineStyle& style)
      : grid_(grid), levels_(levels), xs_(xs), ys_(ys), style_(style), sets_(presentationState().setCount) {}

  void run() {
    for (int j = grid_.rows() - 1; j >= 1; --j) {
      for (int i = 1; i < grid_.columns(); ++i) cell(i, j);
    }
  }

 private:
  // Corners run round the cell: (i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1). Neighbours in this
  // order share a side, which the triangles depend on.
  static constexpr std::array<int, 4> kColumnOffset = {0, 1, 1, 0};
  static constexpr std::array<int, 4> kRowOffset = {0, 0, 1, 1};

  float level(int n) const { return levels_[static_cast<std::size_t>(n - 1)]; }

  void cell(int i, int j) {
    // Corner m = 1..4 at index m; index 0 is the centre.
    std::array<Point, 5> at{};
    std::array<float, 5> value{};
    std::array<bool, 5> usable{};
    int count = 0;
    float low = 0.0f, high = 0.0f;
    for (std::size_t m = 1; m <= 4; ++m) {
      const int ci = i + kColumnOffset[m - 1], cj = j + kRowOffset[m - 1];
      at[m] = {xs_[static_cast<std::size_t>(ci - 1)], ys_[static_cast<std::size_t>(cj - 1)]};
      value[m] = grid_.at(ci, cj);
      usable[m] = YYPgValueDefined(value[m]);
      if (!usable[m]) continue;
      low = count == 0 ? value[m] : std::min(low, value[m]);
      high = count == 0 ? value[m] : std::max(high, value[m]);
      ++count;
    }
    // Fewer than two defined corners cannot form a side, and a cell wholly below the first level
    // or above the last has nothing to draw.
    if (count < 2 || level(1) > high || level(sets_) < low) return;
    at[0] = {(xs_[static_cast<std::size_t>(i - 1)] + xs_[static_cast<std::size_t>(i)]) / 2.0f,
             (ys_[static_cast<std::size_t>(j - 1)] + ys_[static_cast<std::size_t>(j)]) / 2.0f};
    for (int n = 1; n <= sets_; ++n) {
      const float c = level(n);
      if (!(low <= c && c <= high)) continue;
      std::array<float, 5> h{};
      float sum = 0.0f;
      for (std::size_t m = 1; m <= 4; ++m) {
        if (!usable[m]) continue;
        h[m] = value[m] - c;
        sum += h[m];
      }
      // The centre takes the mean of the defined corners only. Corners 1, 2, 3 and 6 at level 2
      // give -1, 0, 1 and 4, so the centre is 1.
      h[0] = sum / static_cast<float>(count);
      const auto sign = [&](std::size_t m) { return h[m] > 0.0f ? 2 : (h[m] == 0.0f ? 1 : 0); };
      // Linear interpolation to where the height is 0: heights of -1 at a and 3 at b give a point
      // a quarter of the way from a. The case table uses it only for ends of opposite sign, so the
      // divisor is not 0.
      const auto zero = [&](std::size_t a, std::size_t b) {
        return Point{(h[b] * at[a].x - h[a] * at[b].x) / (h[b] - h[a]), (h[b] * at[a].y - h[a] * at[b].y) / (h[b] - h[a])};
      };
      for (std::size_t m = 1; m <= 4; ++m) {
        // Corner 4 pairs with corner 1, closing the round of four triangles.
        const std::size_t m3 = m % 4 + 1;
        if (!usable[m] || !usable[m3]) continue;
        // With corner m above the level and the centre and m3 below, the index is 2 and the case
        // 9: the segment cuts the two sides that meet at m.
        switch (kTriangleCases[static_cast<std::size_t>(sign(m) + 3 * sign(0) + 9 * sign(m3))]) {
          case 1: draw(n, at[m], at[0]); break;
          case 2: draw(n, at[0], at[m3]); break;
          case 3: draw(n, at[m3], at[m]); break;
          case 4: draw(n, at[m], zero(0, m3)); break;
          case 5: draw(n, at[0], zero(m3, m)); break;
          case 6: draw(n, at[m3], zero(m, 0)); break;
          case 7: draw(n, zero(m, 0), zero(0, m3)); break;
          case 8: draw(n, zero(0, m3), zero(m3, m)); break;
          case 9: draw(n, zero(m3, m), zero(m, 0)); break;
          default: break;
        }
      }
    }
  }

  void draw(int n, Point a, Point b) {
    // Selects only when the level changes; lastLevel_ starts at 0, which is no level, so the first
    // segment selects too.
    if (n != lastLevel_) style_.select(n);
    lastLevel_ = n;
    IGrLineDraw(YYPgUnitsX(a.x), YYPgUnitsY(a.y), YYPgUnitsX(b.x), YYPgUnitsY(b.y));
  }

  const PresentationGrid<float>& grid_;
  std::span<const float> levels_;
  std::span<const float> xs_;
  std::span<const float> ys_;
  const ContourLineStyle& style_;
  int sets_;
  int lastLevel_ = 0;
};

}  // namespace

void IPgContour2Irreg(std::span<const float> z, int leading, int /*rows*/, std::span<const float> levels,
                      std::span<const float> xs, std::span<const float> ys) {
  const PresentationState& p = presentationState();
  if (p.plotType != kGridPlot || p.is3D != 0) return;
  // Has to precede the next check, which reads setCount levels without testing the span's size.
  if (levels.size() < static_cast<std::size_t>(p.setCount)) return;
  if (!contourLevelsIncrease(levels, p.setCount, "IPgContour2Irreg")) return;
  const PresentationGrid<float> grid(z, leading);
  if (!grid.fits() || xs.size() < static_cast<std::size_t>(p.nx) || ys.size() < static_cast<std::size_t>(p.ny)) return;
  YYPgStateSave();
  {
    // The style lives until the inner block closes, so its colour model is put back after the
    // presentation state is restored.
    const ContourLineStyle style("IPgContour2Irreg", levels);
    IrregularContours(grid, levels, xs, ys, style).run();
    YYPgStateRestore();
  }
}

void IPgContourPlot(std::span<const float> z, int leading, int rows, std::span<const float> levels,
                    std::span<const float> xs, std::span<const float> ys) {
  const PresentationState& p = presentationState();
  // Declared outside the branch because levels becomes a view of it and is used to the end of the
  // call.
  std::vector<float> equalLevels;
  if (levels.empty()) {
    for (int n = 1; n <= p.setCount; ++n) {
      // Four sets with z1 = 0 and zSpan = 10 give 2.5, 5, 7.5 and 10.
      equalLevels.push_back(p.z1 + static_cast<float>(n) * p.zSpan / static_cast<float>(p.setCount));
    }
    levels = equalLevels;
  }
  // One coordinate array is enough to take the cell-by-cell route, which draws no labels.
  if (xs.empty() && ys.empty()) {
    IPgContour2Reg(z, leading, rows, levels);
    return;
  }
  const NodePlaces places({}, {});
  // One vector suffices, since at least one array was given and so only one is made. A second fill
  // could move the storage under the first view.
  std::vector<float> made;
  const auto makeRegular = [&](int count, auto place) {
    for (int k = 1; k <= count; ++k) made.push_back(place(k));
    return std::span<const float>(made);
  };
  if (xs.empty()) xs = makeRegular(p.nx, [&](int i) { return places.x(i); });
  if (ys.empty()) ys = makeRegular(p.ny, [&](int j) { return places.y(j); });
  IPgContour2Irreg(z, leading, rows, levels, xs, ys);
}

}  // namespace orva
