/*
 * Fills a polygon by a sweep: its edges are sorted by lower end, a set of active edges is carried
 * from one scan line to the next, and the sorted crossings of each line are drawn in pairs.
 * scanFillPolygon builds the edge table first, since both the test for a flat polygon and the
 * sweep read it. Coordinates become u and v when the edges are built and x and y again when a line
 * is drawn, so the sweep in between is the same for both axes; only the joining of spans differs.
 */
#include "toolkit/graphics/scan_fill.h"

#include "base/allocation.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_lines.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/lines.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orva {

namespace {

// An edge in scan coordinates u (along which the lines are spaced) and v (along the lines).
struct Edge {
  double lower = 0.0;    // u of its lower end
  double upper = 0.0;    // u of its upper end
  double vAtLower = 0.0;
  double vAtUpper = 0.0;
  double inverseSlope = 0.0;  // dv / du

  double crossing(double u) const {
    const double v = vAtLower + (u - lower) * inverseSlope;
    // Rounding in the product could carry v slightly past an end of the edge, so the result is
    // held between its two end values.
    return std::clamp(v, std::min(vAtLower, vAtUpper), std::max(vAtLower, vAtUpper));
  }
};

class ScanLines {
 public:
  ScanLines(int destination, ScanAxis axis) : screen_(destination != kHardcopyDestination), axis_(axis) {}

  // The edge table, sorted by lower end; false when the memory cannot be had.
  bool buildEdges(std::size_t n) {
    const VertexBuffers& v = vertexBuffers();
    if (!tryResize(edges_, n)) return false;
    std::size_t count = 0;
    for (std::size_t a = 0; a < n; ++a) {
      // The last vertex is joined to the first, so the outline is closed without a repeated point.
      const std::size_t b = a + 1 < n ? a + 1 : 0;
      const double ua = scanOf(v.VertexX[a], v.VertexY[a]), va = alongOf(v.VertexX[a], v.VertexY[a]);
      const double ub = scanOf(v.VertexX[b], v.VertexY[b]), vb = alongOf(v.VertexX[b], v.VertexY[b]);
      // An edge with no extent in u would also divide by zero below.
      if (ua == ub) continue;
      Edge& edge = edges_[count++];
      const bool aLower = ua < ub;
      edge.lower = aLower ? ua : ub;
      edge.upper = aLower ? ub : ua;
      edge.vAtLower = aLower ? va : vb;
      edge.vAtUpper = aLower ? vb : va;
      edge.inverseSlope = (vb - va) / (ub - ua);
    }
    // Skipped edges leave unused entries at the end; cutting them off lets hasEdges tell a flat
    // polygon.
    edges_.resize(count);
    std::sort(edges_.begin(), edges_.end(), [](const Edge& p, const Edge& q) { return p.lower < q.lower; });
    return true;
  }

  bool hasEdges() const { return !edges_.empty(); }

  // One line across the box at scan coordinate u.
  void drawAcross(double u, const PolygonBox& box) {
    if (axis_ == ScanAxis::Horizontal) {
      YYLineDrawDevice(box.xLow, static_cast<float>(u), box.xHigh, static_cast<float>(u));
    } else {
      YYLineDrawDevice(static_cast<float>(u), box.yLow, static_cast<float>(u), box.yHigh);
    }
  }

  // The spans of the lines; false after error 49.
  bool fill(const FillLines& lines) {
    std::size_t next = 0;  // the first edge not yet taken in
    int active = 0;
    // The positions must rise with k, as a dropped edge is not taken in again.
    for (std::int64_t k = 0; k < lines.count(); ++k) {
      const double u = lines.position(k);
      // Drop the edges the scan has passed, then take in those it has reached.
      active = static_cast<int>(std::remove_if(active_.begin(), active_.begin() + active,
                                               [&](std::size_t e) { return edges_[e].upper <= u; }) -
                                active_.begin());
      for (; next < edges_.size() && edges_[next].lower <= u; ++next) {
        // With lines at 0.5 and 1.5, an edge from 0.7 to 1.2 lies between them and never becomes
        // active.
        if (edges_[next].upper <= u) continue;
        if (active == kMostActiveEdges) {
          WErrorReport(kErrorFillTooComplex, "YYPolygon");
          return false;
        }
        active_[static_cast<std::size_t>(active++)] = next;
      }
      drawSpans(u, active);
    }
    return true;
  }

 private:
  double scanOf(float x, float y) const { return axis_ == ScanAxis::Horizontal ? y : x; }
  double alongOf(float x, float y) const { return axis_ == ScanAxis::Horizontal ? x : y; }

  void drawLine(double u, double v1, double v2) {
    if (axis_ == ScanAxis::Horizontal) {
      YYLineDrawDevice(static_cast<float>(v1), static_cast<float>(u), static_cast<float>(v2), static_cast<float>(u));
    } else {
      YYLineDrawDevice(static_cast<float>(u), static_cast<float>(v1), static_cast<float>(u), static_cast<float>(v2));
    }
  }

  bool joins(double end, double start) const {
    return screen_ ? std::trunc(end) == std::trunc(start) : end == start;
  }

  void drawSpans(double u, int active) {
    // Spans need pairs of crossings, so a line with none or an odd number is left undrawn.
    if (active < 2 || active % 2 != 0) return;
    const auto count = static_cast<std::size_t>(active);
    for (std::size_t i = 0; i < count; ++i) crossings_[i] = edges_[active_[i]].crossing(u);
    std::sort(crossings_.begin(), crossings_.begin() + static_cast<std::ptrdiff_t>(count));
    if (axis_ == ScanAxis::Vertical) {
      for (std::size_t i = 0; i < count; i += 2) drawLine(u, crossings_[i], crossings_[i + 1]);
      return;
    }
    double start = crossings_[0];
    double end = crossings_[1];
    // On the screen, crossings 2, 5.1, 5.8 and 9 give one line from 2 to 9, as 5.1 and 5.8 share
    // unit 5; on the hardcopy they give two.
    for (std::size_t i = 2; i < count; i += 2) {
      if (joins(end, crossings_[i])) {
        end = crossings_[i + 1];
        continue;
      }
      drawLine(u, start, end);
      start = crossings_[i];
      end = crossings_[i + 1];
    }
    drawLine(u, start, end);
  }

  bool screen_;
  ScanAxis axis_;
  std::vector<Edge> edges_;
  // Indices into edges_; only the first entries, as many as fill counts active, are valid.
  std::array<std::size_t, kMostActiveEdges> active_{};
  std::array<double, kMostActiveEdges> crossings_{};
};

// The first scan line: on the screen the centre of the pixel holding the limit, on the hardcopy
// the limit itself.
double firstScanLine(double limit, bool screen) {
  if (!screen) return limit;
  // trunc cuts towards zero, hence the sign: 3.7 gives 3.5 and -2.3 gives -2.5.
  return std::trunc(limit) + (limit < 0.0 ? -0.5 : 0.5);
}

}  // namespace

bool scanFillPolygon(int destination, ScanAxis axis, int n, const PolygonBox& box, float spacing, float offset,
                     bool firstSet) {
  const bool horizontal = axis == ScanAxis::Horizontal;
  ScanLines scan(destination, axis);
  // True also comes back when there are no points or no memory for the edges; false stands for
  // error 49 alone.
  if (n < 1 || !scan.buildEdges(static_cast<std::size_t>(n))) return true;
  const VertexBuffers& v = vertexBuffers();
  if (!scan.hasEdges()) {
    if (firstSet) scan.drawAcross(horizontal ? v.VertexY[0] : v.VertexX[0], box);
    return true;
  }
  const GraphicsState& s = graphicsState();
  const double low = horizontal ? box.yLow : box.xLow;
  const double high = horizontal ? box.yHigh : box.xHigh;
  const double seenLow = horizontal ? s.clipTestY0 : s.clipTestX0;
  const double seenHigh = horizontal ? s.clipTestY1 : s.clipTestX1;
  const double first = firstScanLine(low, destination != kHardcopyDestination) + double{offset};
  // The box's low limit is already in first, so the clip window alone bounds the lines from below.
  return scan.fill(FillLines(first, spacing, seenLow, std::min(high, seenHigh)));
}

}  // namespace orva
