/*
 * Checks winding counts, point-in-polygon answers, feet of perpendiculars on a segment and feet on
 * an unbounded line. Tables of named rows feed parameterized suites, whose single body makes the
 * calls for one row; the row's name becomes part of the test's name, so it may hold only letters
 * and digits. The polygon rows share constant shapes and pass the vertex count separately, so a
 * row can ask for no vertices or for more than the arrays hold. Inputs that leave a line or
 * segment without a usable direction have tests of their own below the tables.
 */
#include "tests/support/special_floats.h"
#include "util/plane_geometry.h"

#include "base/no_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::kNaN;

// A few single-precision operations on coordinates of order 1..10.
constexpr float kPointTolerance = 1e-5f;


// Vertex i is (xs[i], ys[i]), so both arrays need the same length. The edge from the last vertex
// back to the first is implied, and the closing vertex is not repeated.
struct Polygon {
  std::vector<float> xs;
  std::vector<float> ys;
};

const Polygon kUnitSquare{{0, 1, 1, 0}, {0, 0, 1, 1}};
// The same corners as kUnitSquare in the opposite direction, to show that orientation does not
// change the sign of the count.
const Polygon kClockwiseSquare{{0, 0, 1, 1}, {0, 1, 1, 0}};
const Polygon kSquareTwice{{0, 1, 1, 0, 0, 1, 1, 0}, {0, 0, 1, 1, 0, 0, 1, 1}};
// The vertex (1, 0) appears twice in a row, which makes an edge of zero length with no direction.
const Polygon kSquareWithRepeatedVertex{{0, 1, 1, 1, 0}, {0, 0, 0, 1, 1}};
// An L: the unit square's notch (1..2, 1..2) is cut out of the square 0..2.
const Polygon kLShape{{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}};
// The square of 1e20 is beyond the largest float, about 3.4e38, so products of these coordinates
// would overflow if they were used unlimited.
const Polygon kHugeSquare{{-1e20f, 1e20f, 1e20f, -1e20f}, {-1e20f, -1e20f, 1e20f, 1e20f}};

// The expected value is the number of turns the outline makes around the point: 0 outside, 1 or
// more inside, and -1 when the point lies on an edge or a vertex.
struct WindingCase {
  std::string name;
  float px;
  float py;
  Polygon polygon;
  int n;
  int expected;
};

class PolygonAngleSumRows : public testing::TestWithParam<WindingCase> {};

TEST_P(PolygonAngleSumRows, CountTheTurnsAroundThePoint) {
  const WindingCase& c = GetParam();
  EXPECT_EQ(PolygonAngleSum(c.px, c.py, c.polygon.xs, c.polygon.ys, c.n), c.expected);
}

// Seen from the centre of the unit square, each of its four edges spans 90 degrees, which adds up
// to one turn; going round twice gives 2. A NaN in the point or in a vertex gives 0, the same
// answer as outside. A count of 40 on four vertices is cut to 4.
INSTANTIATE_TEST_SUITE_P(
    PolygonAngleSum, PolygonAngleSumRows,
    testing::Values(WindingCase{"InsideTheUnitSquare", 0.5f, 0.5f, kUnitSquare, 4, 1},
                    WindingCase{"OutsideTheUnitSquare", 2, 2, kUnitSquare, 4, 0},
                    WindingCase{"LeftOfTheUnitSquare", -0.5f, 0.5f, kUnitSquare, 4, 0},
                    WindingCase{"OnAVertex", 0, 0, kUnitSquare, 4, -1},
                    WindingCase{"OnAnEdge", 0.5f, 0, kUnitSquare, 4, -1},
                    WindingCase{"ClockwiseCountsTheSame", 0.5f, 0.5f, kClockwiseSquare, 4, 1},
                    WindingCase{"TwoLoopsCountTwice", 0.5f, 0.5f, kSquareTwice, 8, 2},
                    WindingCase{"RepeatedVertexIsSkipped", 0.5f, 0.5f, kSquareWithRepeatedVertex, 5, 1},
                    WindingCase{"InTheArmOfAnL", 1.5f, 0.5f, kLShape, 6, 1},
                    WindingCase{"InTheNotchOfAnL", 1.5f, 1.5f, kLShape, 6, 0},
                    WindingCase{"CoordinatesBeyondTheLimitAreLimited", 0, 0, kHugeSquare, 4, 1},
                    WindingCase{"NaNPoint", kNaN, 0.5f, kUnitSquare, 4, 0},
                    WindingCase{"NaNVertex", 0.5f, 0.5f, Polygon{{0, 1, kNaN, 0}, {0, 0, 1, 1}}, 4, 0},
                    WindingCase{"NoVertices", 0.5f, 0.5f, kUnitSquare, 0, 0},
                    WindingCase{"CountBeyondTheArraysUsesWhatExists", 0.5f, 0.5f, kUnitSquare, 40, 1}),
    [](const testing::TestParamInfo<WindingCase>& row) { return row.param.name; });

struct InsideCase {
  std::string name;
  float px;
  float py;
  Polygon polygon;
  int n;
  // An edge whose ends differ in height by no more than this is taken as crossed at its midpoint
  // instead of at the computed x.
  float tol;
  bool expected;
};

class PointInPolygonRows : public testing::TestWithParam<InsideCase> {};

TEST_P(PointInPolygonRows, TellWhetherThePointIsInside) {
  const InsideCase& c = GetParam();
  EXPECT_EQ(PointInPolygon(c.px, c.py, c.polygon.xs, c.polygon.ys, c.n, c.tol), c.expected);
}

// A flat triangle whose lower edge rises 0.001 over a length of 4.
const Polygon kFlatTriangle{{0, 4, 0}, {0, 0.001f, 0.002f}};

// Trace of the flat triangle: at height 0.0009 its lower edge is really crossed at x = 4 * 0.9 =
// 3.6, to the right of 2.5, and the left edge at x = 0, so the point lies between the two and is
// inside. With a tolerance of 0.01 the lower edge is crossed at its midpoint x = 2 instead; both
// crossings are then on the left and the answer turns to outside. In the vertex row, counting (2,
// 1) as above the ray makes only one of its two edges cross.
INSTANTIATE_TEST_SUITE_P(
    PointInPolygon, PointInPolygonRows,
    testing::Values(InsideCase{"InsideTheUnitSquare", 0.5f, 0.5f, kUnitSquare, 4, 1e-6f, true},
                    InsideCase{"RightOfTheUnitSquare", 1.5f, 0.5f, kUnitSquare, 4, 1e-6f, false},
                    InsideCase{"LeftOfTheUnitSquare", -0.5f, 0.5f, kUnitSquare, 4, 1e-6f, false},
                    InsideCase{"OnTheLeftEdgeCountsAsInside", 0, 0.5f, kUnitSquare, 4, 1e-6f, true},
                    InsideCase{"OnTheRightEdgeCountsAsOutside", 1, 0.5f, kUnitSquare, 4, 1e-6f, false},
                    InsideCase{"VertexOnTheRayCountsAsAbove", 1, 1, Polygon{{0, 2, 0}, {0, 1, 2}}, 3, 1e-6f, true},
                    InsideCase{"InTheNotchOfAnL", 1.5f, 1.5f, kLShape, 6, 1e-6f, false},
                    InsideCase{"InTheArmOfAnL", 1.5f, 0.5f, kLShape, 6, 1e-6f, true},
                    InsideCase{"NearlyFlatEdgeCrossesExactlyWithoutTolerance", 2.5f, 0.0009f, kFlatTriangle, 3, 0.0f,
                               true},
                    InsideCase{"NearlyFlatEdgeWithinTolCrossesAtItsMidpoint", 2.5f, 0.0009f, kFlatTriangle, 3, 0.01f,
                               false},
                    InsideCase{"NaNPoint", kNaN, kNaN, kUnitSquare, 4, 1e-6f, false},
                    InsideCase{"NoVertices", 0.5f, 0.5f, kUnitSquare, 0, 1e-6f, false}),
    [](const testing::TestParamInfo<InsideCase>& row) { return row.param.name; });

struct ProjectionCase {
  std::string name;
  float px, py, ax, ay, bx, by;
  float ox, oy;
};

class ProjectOntoSegmentRows : public testing::TestWithParam<ProjectionCase> {};

// The marker has to come back exactly, since it is recognised by equality; only a computed
// coordinate gets the tolerance.
void expectCoordinate(float actual, float expected, const char* which) {
  if (expected == kMissingValue) {
    EXPECT_EQ(actual, kMissingValue) << which;
  } else {
    EXPECT_NEAR(actual, expected, kPointTolerance) << which;
  }
}

TEST_P(ProjectOntoSegmentRows, GiveTheFootOrMarkItOffTheSegment) {
  const ProjectionCase& c = GetParam();
  float ox = 0.0f, oy = 0.0f;
  ProjectOntoSegment(c.px, c.py, c.ax, c.ay, c.bx, c.by, ox, oy);
  expectCoordinate(ox, c.ox, "ox");
  expectCoordinate(oy, c.oy, "oy");
}

// Off the segment only one coordinate is marked: oy for a horizontal segment, ox for a vertical
// one, while the other still holds the point's own coordinate. The ends belong to the segment. In
// the nearly horizontal row the slope is 0.005 / 10 = 0.0005; the true perpendicular foot would be
// near x = 5.0005, far enough from 5 for kPointTolerance to tell the two apart.
INSTANTIATE_TEST_SUITE_P(
    ProjectOntoSegment, ProjectOntoSegmentRows,
    testing::Values(ProjectionCase{"AboveAHorizontalSegment", 0.5f, 1, 0, 0, 1, 0, 0.5f, 0},
                    ProjectionCase{"BeyondAHorizontalSegment", 2, 1, 0, 0, 1, 0, 2, kMissingValue},
                    ProjectionCase{"AboveTheEndOfAHorizontalSegment", 1, 5, 0, 0, 1, 0, 1, 0},
                    ProjectionCase{"BelowAReversedSegment", 0.25f, -3, 1, 0, 0, 0, 0.25f, 0},
                    ProjectionCase{"BesideAVerticalSegment", 2, 0.5f, 0, 0, 0, 1, 0, 0.5f},
                    ProjectionCase{"BeyondAVerticalSegment", 2, 3, 0, 0, 0, 1, kMissingValue, 3},
                    ProjectionCase{"OntoADiagonalSegment", 0, 2, 0, 0, 2, 2, 1, 1},
                    // Within a slope of 0.001 of horizontal the point straight below P is taken.
                    ProjectionCase{"OntoANearlyHorizontalSegment", 5, 1, 0, 0, 10, 0.005f, 5, 0.0025f}),
    [](const testing::TestParamInfo<ProjectionCase>& row) { return row.param.name; });

// With both ends equal there is no direction to project on. Only ox is checked, so the test fixes
// nothing about oy.
TEST(ProjectOntoSegment, ASegmentOfZeroLengthMarksTheFootOffTheSegment) {
  float ox = 0.0f, oy = 0.0f;
  ProjectOntoSegment(3, 4, 1, 1, 1, 1, ox, oy);
  EXPECT_EQ(ox, kMissingValue);
}

struct LineCase {
  std::string name;
  float px, py, ax, ay, bx, by;
  float ox, oy;
};

class IntersectLinesRows : public testing::TestWithParam<LineCase> {};

// Both forms must agree on any line parallel to neither axis. The line has no ends here: for P =
// (0, 10) and the direction (1, -1), t is -10 / 2 = -5, and the foot (-5, 5) is returned as it is,
// not marked as missing.
TEST_P(IntersectLinesRows, GiveTheSameFootInBothForms) {
  const LineCase& c = GetParam();
  float ox = 0.0f, oy = 0.0f;
  IntersectLinesX(c.px, c.py, c.ax, c.ay, c.bx, c.by, ox, oy);
  EXPECT_NEAR(ox, c.ox, kPointTolerance) << "steps in x";
  EXPECT_NEAR(oy, c.oy, kPointTolerance) << "steps in x";
  IntersectLinesY(c.px, c.py, c.ax, c.ay, c.bx, c.by, ox, oy);
  EXPECT_NEAR(ox, c.ox, kPointTolerance) << "steps in y";
  EXPECT_NEAR(oy, c.oy, kPointTolerance) << "steps in y";
}

// The line y = 2x + 1 through (0, 1) and (1, 3); from P = (3, 0) the foot is at t = 0.2 along (1, 2).
INSTANTIATE_TEST_SUITE_P(IntersectLines, IntersectLinesRows,
                         testing::Values(LineCase{"SteepLine", 3, 0, 0, 1, 1, 3, 0.2f, 1.4f},
                                         LineCase{"FootBeyondTheGivenPoints", 0, 10, 0, 0, 1, -1, -5, 5},
                                         LineCase{"PointOnTheLine", 2, 5, 0, 1, 1, 3, 2, 5}),
                         [](const testing::TestParamInfo<LineCase>& row) { return row.param.name; });

// The x form needs the line's ends to differ in x. The check passes as soon as one of the two
// coordinates is not finite, so callers have to test both.
TEST(IntersectLinesX, AVerticalLineGivesANonFiniteFoot) {
  float ox = 0.0f, oy = 0.0f;
  IntersectLinesX(2, 0.5f, 0, 0, 0, 1, ox, oy);
  EXPECT_FALSE(std::isfinite(ox) && std::isfinite(oy));
}

// Mirror case: the y form needs ends that differ in y, so a horizontal line is for the x form.
TEST(IntersectLinesY, AHorizontalLineGivesANonFiniteFoot) {
  float ox = 0.0f, oy = 0.0f;
  IntersectLinesY(0.5f, 1, 0, 0, 1, 0, ox, oy);
  EXPECT_FALSE(std::isfinite(ox) && std::isfinite(oy));
}

}  // namespace
}  // namespace orva
