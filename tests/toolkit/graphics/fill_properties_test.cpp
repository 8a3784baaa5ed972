// Random polygons, convex, concave and crossing themselves, filled and hatched: the screen's scan
// fill covers exactly the pixels whose row-centre line meets the polygon's inside, and hatch
// lines stay inside the polygon. The inside is decided independently of the fills, by counting
// the edges above a point (even-odd rule).

#include "tests/toolkit/graphics/fill_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/hatch_fill.h"
#include "toolkit/graphics/hatch_spacing.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace orva {
namespace {

using testing_support::DeviceLine;
using testing_support::FillTest;
using testing_support::linesOf;

// Each test below starts its own generator from a fixed seed and draws this many polygons, so the
// polygon number in a failure message leads back to the same shape on the next run with the same
// library.
constexpr int kPolygons = 150;
constexpr double kNearBoundary = 1e-3;  // points this near an edge may fall either way
// Samples sit at the middles of eighths of a pixel: 0.0625, 0.1875 and so on up to 0.9375. A piece
// of the inside narrower than an eighth can fall between two of them, which is why the comparison
// also asks hasBoundaryOnRow.
constexpr int kSamplesPerPixel = 8;

// The outline closes implicitly: the last point joins the first. x and y must have the same
// length, since size() looks at x alone. With no points size() - 1 wraps round, but the loops then
// end before b is used.
struct Polygon {
  std::vector<float> x, y;

  std::size_t size() const { return x.size(); }

  // Even-odd: the number of edges crossing the vertical ray above (px, py).
  bool contains(double px, double py) const {
    bool inside = false;
    // b trails a by one and starts at the last point, so the first round handles the closing edge.
    for (std::size_t a = 0, b = size() - 1; a < size(); b = a++) {
      const double xa = x[a], ya = y[a], xb = x[b], yb = y[b];
      // Comparing with > on both ends gives a point exactly at px to one side, so an outline
      // passing through that vertex toggles once, not twice. Vertical edges are skipped here too,
      // which keeps the division below away from zero.
      if ((xa > px) == (xb > px)) continue;
      // Height of the edge at px: for (0, 0) to (10, 20) and px = 2.5 it is 5, so a point at py =
      // 3 has this edge above it and toggles.
      const double yAt = ya + (px - xa) * (yb - ya) / (xb - xa);
      if (yAt > py) inside = !inside;
    }
    return inside;
  }

  // Projects the point on each edge and clamps the foot to the edge's ends. For the edge (0, 0) to
  // (10, 0) and the point (13, 4), t = 1.3 becomes 1 and the distance is 5.
  double distanceToBoundary(double px, double py) const {
    double nearest = 1e300;
    for (std::size_t a = 0, b = size() - 1; a < size(); b = a++) {
      const double xa = x[a], ya = y[a], dx = double{x[b]} - xa, dy = double{y[b]} - ya;
      const double length2 = dx * dx + dy * dy;
      // Rounded coordinates can put two neighbouring points in the same place; such an edge has
      // length 0 and is measured as a point instead of dividing by zero.
      const double t = length2 > 0 ? std::clamp(((px - xa) * dx + (py - ya) * dy) / length2, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, std::hypot(xa + t * dx - px, ya + t * dy - py));
    }
    return nearest;
  }

  // Whether an edge crosses the horizontal line at height py within low..high.
  bool hasBoundaryOnRow(double py, double low, double high) const {
    for (std::size_t a = 0, b = size() - 1; a < size(); b = a++) {
      const double xa = x[a], ya = y[a], xb = x[b], yb = y[b];
      // An edge with both ends on one side of the row is skipped, unless an end lies exactly on
      // it: touching the row counts as well. A horizontal edge gets past this line only if it lies
      // on the row itself.
      if ((ya > py) == (yb > py) && ya != py && yb != py) continue;
      const double xAt = ya == yb ? xa : xa + (py - ya) * (xb - xa) / (yb - ya);
      if (xAt >= low - kNearBoundary && xAt <= high + kNearBoundary) return true;
      // A horizontal edge may cover the range although its first end is outside: from x = 3 to 9
      // and a pixel from 5 to 6, xAt is 3 and fails the test above, but the overlap counts.
      if (ya == yb && std::max(xa, xb) >= low && std::min(xa, xb) <= high) return true;
    }
    return false;
  }
};

// 3 to 12 points in a box of 70 x 70 pixels somewhere on the surface; with whole coordinates many
// of them lie on hatch lines.
Polygon randomPolygon(std::mt19937& random, bool whole = false) {
  std::uniform_int_distribution<int> points(3, 12);
  std::uniform_real_distribution<float> corner(5, 300);
  std::uniform_real_distribution<float> offset(0, 70);
  const float left = corner(random);
  // With the factor 0.7 the bottom lies between 3.5 and 210, so with the offsets the points stay
  // within about 5..370 across and 3.5..280 up.
  const float bottom = corner(random) * 0.7F;
  Polygon polygon;
  const int n = points(random);
  for (int i = 0; i < n; ++i) {
    // x and y are drawn in separate statements to fix the order in which the generator is used; as
    // arguments of one call their order would be unspecified.
    const float x = left + offset(random);
    const float y = bottom + offset(random);
    polygon.x.push_back(whole ? std::round(x) : x);
    polygon.y.push_back(whole ? std::round(y) : y);
  }
  return polygon;
}

class FillProperties : public FillTest {
 protected:
  void SetUp() override {
    FillTest::SetUp();
    IGrArea(0, 0, 1, 1);
    // Comes last, so that nothing recorded during the set-up is counted as part of a fill.
    fill.clear();
  }

  // Whether a line lies inside the polygon: its points do, or lie on its boundary.
  static bool staysInside(const Polygon& polygon, const DeviceLine& l) {
    for (int k = 0; k <= 10; ++k) {
      const double t = k / 10.0;
      const double px = double{l.x1} + t * double{l.x2 - l.x1};
      const double py = double{l.y1} + t * double{l.y2 - l.y1};
      // The ends of a hatch line normally lie on an edge, where rounding lets contains() answer
      // either way; there the distance decides. A point fails only if it is outside and also
      // further than kNearBoundary from the outline.
      if (!polygon.contains(px, py) && polygon.distanceToBoundary(px, py) > kNearBoundary) return false;
    }
    return true;
  }
};

TEST_F(FillProperties, TheScreensScanFillCoversExactlyThePixelsWhoseRowCentreMeetsTheInside) {
  std::mt19937 random(20240611);
  // The test reads the fill back as lines, so the recording screen has to ask for the soft fill.
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  for (int p = 0; p < kPolygons; ++p) {
    const Polygon polygon = randomPolygon(random);
    fill.clear();
    YYPolygon(polygon.x, polygon.y, static_cast<int>(polygon.size()), 1);
    std::set<std::pair<int, int>> drawn;  // (row, column)
    for (const DeviceLine& l : linesOf(fill.screen)) {
      ASSERT_FLOAT_EQ(l.y1, std::trunc(l.y1) + 0.5F) << "polygon " << p << ": at a row's centre";
      const int row = truncToInt(l.y1);
      // The ends may come in either order, and both end pixels count as drawn: a line from 12.3 to
      // 15.8 covers columns 12 to 15.
      for (int column = truncToInt(std::min(l.x1, l.x2)); column <= truncToInt(std::max(l.x1, l.x2)); ++column) {
        drawn.insert({row, column});
      }
    }
    // The box compared is one pixel wider than the polygon on each side, so that a fill running
    // just over the edge shows up as a mismatch.
    const int left = truncToInt(*std::min_element(polygon.x.begin(), polygon.x.end())) - 1;
    const int right = truncToInt(*std::max_element(polygon.x.begin(), polygon.x.end())) + 1;
    const int bottom = truncToInt(*std::min_element(polygon.y.begin(), polygon.y.end())) - 1;
    const int top = truncToInt(*std::max_element(polygon.y.begin(), polygon.y.end())) + 1;
    int mismatches = 0;
    for (int row = bottom; row <= top; ++row) {
      const double centre = row + 0.5;
      for (int column = left; column <= right; ++column) {
        bool someInside = false;
        for (int k = 0; k < kSamplesPerPixel && !someInside; ++k) {
          const double px = column + (k + 0.5) / kSamplesPerPixel;
          // A sample too close to an edge does not count as inside, so a pixel that the polygon
          // barely reaches may be drawn or left out.
          someInside = polygon.contains(px, centre) && polygon.distanceToBoundary(px, centre) > kNearBoundary;
        }
        const bool isDrawn = drawn.count({row, column}) != 0;
        const bool boundary = polygon.hasBoundaryOnRow(centre, column, column + 1);
        if (someInside && !isDrawn) ++mismatches;               // an inside pixel left out
        // A drawn pixel without an inside sample is accepted if an edge meets the row within it,
        // since the inside may be a sliver between two samples.
        if (isDrawn && !someInside && !boundary) ++mismatches;  // an outside pixel drawn
      }
    }
    EXPECT_EQ(mismatches, 0) << "polygon " << p << " of " << polygon.size() << " points";
  }
}

TEST_F(FillProperties, HatchLinesStayInsideThePolygonInEveryDirectionOnBothSides) {
  std::mt19937 random(7031);
  state().hardcopyInfo.pageWidth = 413;
  state().hardcopyInfo.pageHeight = 297;  // real spacings on the hardcopy: 7.425, 8.26
  for (int p = 0; p < kPolygons; ++p) {
    // Odd polygons have whole coordinates, so that vertices and edges can coincide with hatch
    // lines; even ones keep their fractions.
    const Polygon polygon = randomPolygon(random, p % 2 == 1);
    const auto [xLow, xHigh] = std::minmax_element(polygon.x.begin(), polygon.x.end());
    const auto [yLow, yHigh] = std::minmax_element(polygon.y.begin(), polygon.y.end());
    for (int style = 1; style <= 2; ++style) {
      for (int direction = 1; direction <= 4; ++direction) {
        for (const int destination : {kScreenDestination, kHardcopyDestination}) {
          fill.clear();
          IGrHatchStyle(style, 2, direction);
          // YYHatchFill gets only the bounding box and the number of points as arguments; the
          // points themselves go through the shared vertex buffers. They are filled again for each
          // call, so no case depends on what the one before left there.
          vertexBuffers().VertexX = polygon.x;
          vertexBuffers().VertexY = polygon.y;
          YYHatchFill(destination, *xLow, *yLow, *xHigh, *yHigh, static_cast<int>(polygon.size()));
          // The lines are read from the screen's recorder for both destinations; this test opens
          // no hardcopy itself.
          const std::vector<DeviceLine> lines = linesOf(fill.screen);
          // Style 1 may leave a small polygon without a line, but style 2 must draw at least one;
          // otherwise the loop below would pass without checking anything.
          EXPECT_FALSE(lines.empty() && style == 2) << "polygon " << p;
          for (const DeviceLine& l : lines) {
            EXPECT_TRUE(staysInside(polygon, l))
                << "polygon " << p << ", style " << style << ", direction " << direction << ", destination "
                << destination << ": (" << l.x1 << ", " << l.y1 << ") - (" << l.x2 << ", " << l.y2 << ")";
          }
        }
      }
    }
  }
}

TEST_F(FillProperties, TheHardcopysScanFillAndHatchStayInsideToo) {
  std::mt19937 random(99);
  // The device's answers are set before the hardcopy is opened, so that they are in place for
  // whatever the opening reads.
  fill.hardcopy.softFillRequest = 1;
  fill.hardcopy.lineSpacing = 2.7F;
  fill.hardcopy.report.pageWidth = 413;
  fill.hardcopy.report.pageHeight = 297;
  openFillHardcopy();
  state().screenOn = 0;
  for (int p = 0; p < kPolygons; ++p) {
    const Polygon polygon = randomPolygon(random, p % 2 == 1);
    // The negative styles hatch without an outline, so the lines checked come from the fill.
    for (const int style : {4, -1, -2}) {
      fill.clear();
      IGrHatchStyle(style, 2, 3);
      YYPolygon(polygon.x, polygon.y, static_cast<int>(polygon.size()), 1);
      for (const DeviceLine& l : linesOf(fill.hardcopy)) {
        EXPECT_TRUE(staysInside(polygon, l)) << "polygon " << p << ", style " << style << ": (" << l.x1 << ", "
                                             << l.y1 << ") - (" << l.x2 << ", " << l.y2 << ")";
      }
    }
  }
  // The checks above are EXPECTs, which do not leave the test on failure, so the screen is
  // switched on again even then.
  state().screenOn = 1;
}

}  // namespace
}  // namespace orva
