// Line coefficients, segment intersections, edge crossings and the layout of the 3-D surface box.

#include "tests/support/special_floats.h"
#include "toolkit/graphics/line_geometry.h"
#include "toolkit/graphics/surface_layout.h"

#include <gtest/gtest.h>

#include <limits>

namespace orva {
namespace {

using testing_support::kNaN;

TEST(LineGeometry, TheCoefficientsVanishOnBothPoints) {
  float a = 0, b = 0, c = 0;
  // a = 2 - 6 and b = 4 - 1 come from the differences of the points; c = -(a x 1 + b x 2) = -2
  // makes the first point fit.
  YYLineCoefficients(1, 2, 4, 6, a, b, c);
  EXPECT_FLOAT_EQ(a, -4);
  EXPECT_FLOAT_EQ(b, 3);
  EXPECT_FLOAT_EQ(c, -2);
  EXPECT_FLOAT_EQ(a * 1 + b * 2 + c, 0);
  EXPECT_FLOAT_EQ(a * 4 + b * 6 + c, 0);
}

TEST(LineGeometry, SegmentIntersectionsAreClassifiedByWhereTheyLie) {
  struct Row {
    const char* name;
    // The two end points of segment 1 as x, y pairs, followed by those of segment 2.
    float s[8];
    int code;
    float x, y;
  };
  // The point reported is where the infinite lines meet, even when it lies on neither segment; the
  // code tells which segments hold it. In the tolerance row the gap is 0.0625, within 1e6 / 1e7 =
  // 0.1. Parallel, zero-length and NaN input gives the point (0, 0).
  const Row rows[] = {
      {"crossing on both", {0, 0, 10, 10, 0, 10, 10, 0}, kCrossingOnBoth, 5, 5},
      {"meeting at an end point", {0, 0, 10, 10, 10, 10, 20, 0}, kCrossingOnBoth, 10, 10},
      {"crossing outside both", {0, 0, 1, 1, 10, 0, 9, 1}, kCrossingOutside, 5, 5},
      {"on segment 1 only", {0, 0, 10, 10, 10, 0, 9, 1}, kCrossingOnFirst, 5, 5},
      {"on segment 2 only", {10, 0, 9, 1, 0, 0, 10, 10}, kCrossingOnSecond, 5, 5},
      {"within a ten-millionth of an end's magnitude", {0, 0, 1e6F, 0, 1e6F + 0.0625F, -1, 1e6F + 0.0625F, 1},
       kCrossingOnBoth, 1e6F + 0.0625F, 0},
      {"parallel on one line", {0, 1, 10, 1, 20, 1, 30, 1}, kOneLine, 0, 0},
      {"parallel on distinct lines", {0, 0, 10, 0, 0, 5, 10, 5}, kParallelLines, 0, 0},
      {"a segment of no length", {3, 3, 3, 3, 0, 0, 10, 10}, kOneLine, 0, 0},
      {"an end that is not a number", {kNaN, 0, 10, 10, 0, 10, 10, 0}, kParallelLines, 0, 0},
  };
  for (const Row& row : rows) {
    // Starting at -1 shows that the outputs are written as 0 even when there is no intersection.
    float x = -1, y = -1;
    int code = -1;
    const float* s = row.s;
    YYSegmentIntersect(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], x, y, code);
    EXPECT_EQ(code, row.code) << row.name;
    EXPECT_FLOAT_EQ(x, row.x) << row.name;
    EXPECT_FLOAT_EQ(y, row.y) << row.name;
  }
}

TEST(LineGeometry, EdgeCrossingsGiveTheLargeValueForLinesWithoutOne) {
  EXPECT_FLOAT_EQ(YYLineXAtY(0, 0, 10, 5, 2.5F), 5);
  EXPECT_FLOAT_EQ(YYLineXAtY(10, 5, 0, 0, 2.5F), 5) << "the same from either end";
  EXPECT_FLOAT_EQ(YYLineYAtX(0, 0, 10, 5, 4), 2);
  EXPECT_FLOAT_EQ(YYEdgeY(10, 5, 0, 0, 4), 2) << "the alias";
  // A horizontal line has no single crossing even at its own height, so the large value is
  // returned here too.
  EXPECT_FLOAT_EQ(YYLineXAtY(0, 3, 10, 3, 3), kNoLineCrossing) << "horizontal";
  EXPECT_FLOAT_EQ(YYLineYAtX(2, 0, 2, 10, 2), kNoLineCrossing) << "vertical";
  // The crossing would lie at 1e9 x 10 / 0.001 = 1e13, beyond the large value, which replaces it.
  // The mirrored line below would cross at -1e13 and still gets the positive value.
  EXPECT_FLOAT_EQ(YYLineXAtY(0, 0, 1e9F, 0.001F, 10), kNoLineCrossing) << "too flat, far right";
  EXPECT_FLOAT_EQ(YYEdgeX(0, 0, -1e9F, 0.001F, 10), kNoLineCrossing) << "too flat, far left: the same sign";
  EXPECT_FLOAT_EQ(kNoLineCrossing, 2147480064.0F);
}

// A plot of the given size at (left, 0) with the default view, over a grid of columns x rows nodes.
SurfaceView plotView(float width, float height, float left, int columns, int rows) {
  // The view angle and plotBottom keep the defaults of SurfaceView; a test that needs others sets
  // them afterwards.
  SurfaceView view;
  view.plotWidth = width;
  view.plotHeight = height;
  view.plotLeft = left;
  view.plotTop = height;
  view.verticalDivisor = 1;
  // The view stores intervals, not nodes: 11 columns are 10 intervals, and a single column gives
  // 0.
  view.columnsLessOne = columns - 1;
  view.rowsLessOne = rows - 1;
  return view;
}

TEST(SurfaceLayout, ASquareGridWithTheDefaultViewIsCentredAcrossThePlot) {
  SurfaceView view = plotView(8, 8, 1, 11, 11);
  view.plotBottom = 1;
  view.plotTop = 5;
  view.verticalDivisor = 2;
  SurfaceLayout layout;
  YYSurfaceLayout(view, layout);
  // Both factors are rounded, so the product is close to 1 but not exactly 1. The expected values
  // use it for that reason.
  const float s = 1.4142F * 0.70710677F;  // square root of two times the view angle's cosine
  EXPECT_FLOAT_EQ(layout.A1, 0.5F * s * 8 / 10);
  EXPECT_FLOAT_EQ(layout.A1, layout.A2 * 10 / 10);
  EXPECT_FLOAT_EQ(layout.A3, 0) << "t = ((5 + 1) - 0.5 * 8) / 2 - 1";
  EXPECT_FLOAT_EQ(layout.A4, 4 * 0.5F * s / 10);
  EXPECT_FLOAT_EQ(layout.A5, 2) << "half the height over the divisor";
  // Ten column and ten row intervals of about 0.4 each come to about 8, the plot's width, and the
  // margins left and right must be equal.
  const float across = 10 * layout.A1 + 10 * layout.A2;
  EXPECT_NEAR(layout.A6 - view.plotLeft, view.plotLeft + view.plotWidth - (layout.A6 + across), 1e-6) << "centred";
  // Box height 4 + 10 A4 = 6 below the plot height 8: raised by half the difference.
  EXPECT_NEAR(layout.A7, (8 - (4 + 10 * layout.A4)) / 2 + 1, 1e-6);
}

TEST(SurfaceLayout, ABoxWiderThanThePlotIsShrunkToItsWidth) {
  SurfaceView view = plotView(8, 6, 2, 5, 9);
  // No angle has sine and cosine both 1; the pair makes the box too wide. After shrinking, 4
  // column and 8 row intervals fill the width of 8 exactly.
  view.viewCosine = 1;
  view.viewSine = 1;
  SurfaceLayout layout;
  YYSurfaceLayout(view, layout);
  EXPECT_FLOAT_EQ(4 * layout.A1 + 8 * layout.A2, view.plotWidth);
  EXPECT_FLOAT_EQ(layout.A6, view.plotLeft);
}

TEST(SurfaceLayout, AGridOfOneColumnOrRowOrNoDivisorHasNoLayout) {
  const SurfaceView view = plotView(8, 6, 0, 5, 5);
  for (int bad = 0; bad < 3; ++bad) {
    // A fresh copy each time leaves just one field broken per case.
    SurfaceView broken = view;
    if (bad == 0) broken.columnsLessOne = 0;
    if (bad == 1) broken.rowsLessOne = 0;
    if (bad == 2) broken.verticalDivisor = 0;
    SurfaceLayout layout;
    // The 7 is a marker: if it survives and A1 is still 0, the routine returned before writing
    // anything.
    layout.A5 = 7;
    YYSurfaceProjection(broken, layout);
    EXPECT_FLOAT_EQ(layout.A5, 7) << "left as it was, case " << bad;
    EXPECT_FLOAT_EQ(layout.A1, 0);
  }
}

}  // namespace
}  // namespace orva
