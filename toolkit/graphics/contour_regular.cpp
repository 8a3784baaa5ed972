// IPgContour2Reg, IPgContourTrace and IPgContourDraw: contour lines followed through a regular
// grid (the line-following method of ACM Algorithm 531), then drawn. A spiral search finds the
// start of each line: in a first pass only segments on the field's boundary (a grid border, or
// next to a missing cell), in a second pass all; a bit per segment and level records what has been
// followed or found not to cross.

#include "toolkit/graphics/contour_plot.h"
#include "toolkit/graphics/contour_trace.h"

#include "base/allocation.h"
#include "toolkit/graphics/contour_line_labeller.h"
#include "toolkit/graphics/contour_levels.h"
#include "toolkit/graphics/contour_spiral.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/presentation_grid.h"
#include "toolkit/graphics/presentation_state.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/text_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace orva {

namespace {

constexpr std::size_t kMostPoints = 500;  // a longer line is drawn in pieces

// Edge k of the cell whose lower-left node is (i, j) joins node (i + I3[k], j + I3[k + 1]) to
// node (i + I3[k + 1], j + I3[k + 2]): 0 bottom, 1 left, 2 top, 3 right.
constexpr std::array<int, 6> I3 = {1, 0, 0, 1, 1, 0};

enum SideCode : int { kInterior = 0, kLowerMissing = 1, kUpperMissing = 2, kBothMissing = 3 };

// The grid segment from node (i, j) along axis 0 (to (i + 1, j)) or 1 (to (i, j + 1)).
struct Segment {
  int i = 0, j = 0, axis = 0;
};

// The segment of edge k of the cell (i, j); crossings on it count from its node.
Segment segmentOfEdge(int i, int j, int k) {
  if (k < 2) return {i, j, k};
  return {i + I3[static_cast<std::size_t>(k)], j + I3[static_cast<std::size_t>(k + 2)], k - 2};
}

// Follows every line through the grid into a list, in grid steps.
class RegularContours {
 public:
  RegularContours(const PresentationGrid<float>& grid, std::span<const float> levels, std::vector<TracedContour>& lines)
      : grid_(grid), levels_(levels), lines_(lines), nx_(grid.columns()), ny_(grid.rows()),
        sets_(presentationState().setCount) {}

  // The work storage; false when it cannot be had.
  bool allocate() {
    const auto nodes = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(ny_);
    if (!tryResize(bits_, 2 * nodes * static_cast<std::size_t>(sets_) / 32 + 1) || !tryResize(usable_, nodes)) {
      return false;
    }
    for (int j = 1; j <= ny_; ++j) {
      for (int i = 1; i <= nx_; ++i) usable_[node(i, j)] = YYPgValueDefined(grid_.at(i, j)) ? 1 : 0;
    }
    return true;
  }

  void run() {
    int startI = 1, startJ = 1;
    for (const int pass : {1, 2}) {
      for (;;) {
        ContourSpiral spiral(nx_, ny_, startI, startJ);
        int i = 0, j = 0;
        bool traced = false;
        while (!traced && spiral.next(i, j)) traced = searchAt(i, j, pass, startI, startJ);
        if (!traced) break;
      }
    }
  }

 private:
  std::size_t node(int i, int j) const {
    return static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(nx_) + static_cast<std::size_t>(i - 1);
  }
  bool usable(int i, int j) const { return i >= 1 && i <= nx_ && j >= 1 && j <= ny_ && usable_[node(i, j)] != 0; }
  float level(int n) const { return levels_[static_cast<std::size_t>(n - 1)]; }

  std::size_t bitIndex(const Segment& s, int n) const {
    const auto nx = static_cast<std::size_t>(nx_), ny = static_cast<std::size_t>(ny_);
    return 2 * (nx * (ny * static_cast<std::size_t>(n - 1) + static_cast<std::size_t>(s.j - 1)) +
                static_cast<std::size_t>(s.i - 1)) +
           static_cast<std::size_t>(s.axis);
  }
  bool bit(const Segment& s, int n) const {
    const std::size_t k = bitIndex(s, n);
    return ((bits_[k / 32] >> (k % 32)) & 1u) != 0;
  }
  void setBit(const Segment& s, int n) {
    const std::size_t k = bitIndex(s, n);
    bits_[k / 32] |= std::uint32_t{1} << (k % 32);
  }

  // A cell (by its lower-left node) inside the grid with four usable nodes.
  bool cellPresent(int i, int j) const {
    return i >= 1 && i < nx_ && j >= 1 && j < ny_ && usable(i, j) && usable(i + 1, j) && usable(i, j + 1) &&
           usable(i + 1, j + 1);
  }
  int sideCode(const Segment& s) const {
    const bool lowerMissing = s.axis == 0 ? !cellPresent(s.i, s.j - 1) : !cellPresent(s.i - 1, s.j);
    const bool upperMissing = !cellPresent(s.i, s.j);
    return (lowerMissing ? kLowerMissing : 0) + (upperMissing ? kUpperMissing : 0);
  }
  float startValue(const Segment& s) const { return grid_.at(s.i, s.j); }
  float endValue(const Segment& s) const { return grid_.at(s.i + 1 - s.axis, s.j + s.axis); }

  // Whether level c crosses the segment (min < c <= max) and where, from its node.
  bool crossing(const Segment& s, float c, float& fraction) const {
    const float a = startValue(s), b = endValue(s);
    if (!(std::min(a, b) < c && c <= std::max(a, b))) return false;
    fraction = (c - a) / (b - a);
    return true;
  }

  // Searches the segments of node (i, j) for a line to follow; true after one was drawn, with the
  // lower-left node of the cell where it ended.
  bool searchAt(int i, int j, int pass, int& endI, int& endJ) {
    if (!usable(i, j)) return false;
    for (const Segment s : {Segment{i, j, 0}, Segment{i, j, 1}}) {
      if (!usable(s.i + 1 - s.axis, s.j + s.axis)) continue;
      const int side = sideCode(s);
      if (side == kBothMissing || (side == kInterior && pass == 1)) continue;
      for (int n = 1; n <= sets_; ++n) {
        if (bit(s, n)) continue;
        float fraction = 0.0f;
        if (!crossing(s, level(n), fraction)) {
          setBit(s, n);
          continue;
        }
        follow(s, side, n, fraction, endI, endJ);
        return true;
      }
    }
    return false;
  }

  void addPoint(TracedContour& line, const Segment& s, float fraction, int n) {
    setBit(s, n);
    line.column.push_back(static_cast<float>(s.i - 1) + (s.axis == 0 ? fraction : 0.0f));
    line.row.push_back(static_cast<float>(s.j - 1) + (s.axis == 1 ? fraction : 0.0f));
  }

  // Follows level n from segment s (side code side) cell by cell until the line closes, reaches
  // the boundary or fills a line's points, then keeps it.
  void follow(const Segment& first, int side, int n, float fraction, int& endI, int& endJ) {
    const float c = level(n);
    TracedContour line;
    line.level = n;
    int entry = first.axis;
    int ci = first.i, cj = first.j;
    if (side != kLowerMissing) {
      entry = first.axis + 2;
      ci -= I3[static_cast<std::size_t>(entry)];
      cj -= I3[static_cast<std::size_t>(entry + 2)];
    }
    addPoint(line, first, fraction, n);
    for (;;) {
      std::array<float, 4> fractions{};
      std::array<bool, 4> crosses{};
      int candidates = 0, exit = -1;
      for (int k = 0; k < 4; ++k) {
        const auto at = static_cast<std::size_t>(k);
        crosses[at] = crossing(segmentOfEdge(ci, cj, k), c, fractions[at]);
        if (k != entry && crosses[at]) {
          ++candidates;
          exit = k;
        }
      }
      if (candidates == 3) {  // a saddle
        exit = fractions[0] <= fractions[2] ? (5 - entry) % 4 : 3 - entry;
      } else if (candidates != 1) {
        break;
      }
      const Segment out = segmentOfEdge(ci, cj, exit);
      const bool closed = bit(out, n);
      const bool boundary = !closed && sideCode(out) != kInterior;
      addPoint(line, out, fractions[static_cast<std::size_t>(exit)], n);
      if (closed || boundary || line.column.size() >= kMostPoints) break;
      switch (exit) {
        case 0: --cj; break;
        case 1: --ci; break;
        case 2: ++cj; break;
        default: ++ci; break;
      }
      entry = (exit + 2) % 4;
    }
    endI = ci;
    endJ = cj;
    lines_.push_back(std::move(line));
  }

  const PresentationGrid<float>& grid_;
  std::span<const float> levels_;
  std::vector<TracedContour>& lines_;
  int nx_;
  int ny_;
  int sets_;
  std::vector<std::uint32_t> bits_;
  std::vector<std::uint8_t> usable_;
};

// Whether the present plot is a 2-D grid plot with a level for each set.
bool contourableGridPlot(std::span<const float> levels) {
  const PresentationState& p = presentationState();
  return p.plotType == kGridPlot && p.is3D == 0 && levels.size() >= static_cast<std::size_t>(p.setCount);
}

// Whether the grid can be traced at the levels (error 43 under the routine's name when they do not
// increase).
bool traceableGrid(const PresentationGrid<float>& grid, std::span<const float> levels, std::string_view routine) {
  return contourableGridPlot(levels) && contourLevelsIncrease(levels, presentationState().setCount, routine) &&
         grid.fits();
}

std::vector<TracedContour> regularContourLines(const PresentationGrid<float>& grid, std::span<const float> levels) {
  std::vector<TracedContour> lines;
  RegularContours contours(grid, levels, lines);
  if (contours.allocate()) contours.run();
  return lines;
}

// Each line in the frame's graphics units, styled, from its first point, and labelled.
void drawTracedLines(std::span<const TracedContour> lines, std::span<const float> levels, std::string_view routine) {
  YYPgStateSave();
  GraphicsState& s = graphicsState();
  s.slant = 0.0f;
  s.justifyHorizontal = 1;
  s.stacked = 0;
  const float angle = s.textAngle;
  {
    const PresentationState& p = presentationState();
    const float dx = std::fabs(p.xSpan) / p.nxLess1;
    const float dy = std::fabs(p.ySpan) / p.nyLess1;
    const ContourLineStyle style(routine, levels);
    ContourLabeller labeller(levels);
    std::vector<float> xs;
    std::vector<float> ys;
    for (const TracedContour& line : lines) {
      const int n = line.level;
      const std::size_t count = std::min(line.column.size(), line.row.size());
      if (n < 1 || n > p.setCount || count == 0) continue;
      xs.resize(count);
      ys.resize(count);
      for (std::size_t k = 0; k < count; ++k) {
        xs[k] = YYPgUnitsX(p.xMin + line.column[k] * dx);
        ys[k] = YYPgUnitsY(p.yMin + line.row[k] * dy);
      }
      if (p.set(n).styleA != kNoContourLine) style.select(n);
      IGrPenMove(xs.front(), ys.front());
      labeller.draw(n, xs, ys);
    }
    YYPgStateRestore();
    if (s.textAngle != angle) YYTextAngle(angle);
  }
}

}  // namespace

void IPgContour2Reg(std::span<const float> z, int leading, int /*rows*/, std::span<const float> levels) {
  const PresentationGrid<float> grid(z, leading);
  if (!traceableGrid(grid, levels, "IPgContour2Reg")) return;
  drawTracedLines(regularContourLines(grid, levels), levels, "IPgContour2Reg");
}

std::vector<TracedContour> IPgContourTrace(std::span<const float> z, int leading, std::span<const float> levels) {
  const PresentationGrid<float> grid(z, leading);
  if (!traceableGrid(grid, levels, "IPgContourTrace")) return {};
  return regularContourLines(grid, levels);
}

void IPgContourDraw(std::span<const TracedContour> lines, std::span<const float> levels) {
  const PresentationState& p = presentationState();
  if (!contourableGridPlot(levels) || p.nxLess1 < 1.0f || p.nyLess1 < 1.0f) return;
  drawTracedLines(lines, levels, "IPgContourDraw");
}

}  // namespace orva
