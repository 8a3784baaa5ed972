// Ellipses, polylines and complex polygons through their engines.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::kNaN;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;

// Draws ellipses, polylines and complex polygons through the public routines and checks the
// commands that reach the recording devices. Shapes are given in units of 0..10, which the fixture
// maps to a device area of 200 by 150, and the expected numbers are in device pixels. In the
// recorded opcodes 32 is a run of points, 2 a single line, 4 an outlined ellipse, 6 a filled one
// and 16 a filled polygon. The pen position is checked too, since the shapes differ in where they
// leave it.
class Shapes : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    IGrArea(0, 0, 0.5F, 0.5F);  // device 0..200 x 0..150
    IGrUnits(0, 0, 10, 10);
    // Discards whatever the set-up sent, so that the opcode lists in the tests hold the shapes'
    // own commands.
    devices.clear();
  }
};

// The part of the report that both ellipse routines share; the tests put the routine's name in
// front. The comparison is exact, so the spacing counts.
const std::string kShapesEllipseReport = " Error=  20:Circle/ellipse radius <=0, height ratio<=0 or arc angle=0";

TEST_F(Shapes, EllipsesWithoutSizeReport20UnderTheirOwnNameAndLeaveThePen) {
  IGrPenMove(2, 3);
  EXPECT_THAT(reportsOf([] { IGrEllipse(5, 5, 0, 1); }), ElementsAre("Routine:IGrEllipse" + kShapesEllipseReport));
  EXPECT_THAT(reportsOf([] { IGrEllipseRel(1, -1); }), ElementsAre("Routine:IGrEllipseRel" + kShapesEllipseReport));
  // A comparison with NaN is false, so a bare test for radius <= 0 would let this one through; it
  // has to be reported like a radius of zero.
  EXPECT_THAT(reportsOf([] { IGrEllipse(5, 5, std::numeric_limits<float>::quiet_NaN(), 1); }),
              ElementsAre("Routine:IGrEllipse" + kShapesEllipseReport));
  // A drawn ellipse moves the pen to its centre, so finding it still at (2, 3) shows that the
  // rejected calls stopped before that step.
  EXPECT_FLOAT_EQ(state().penX, 2);
  EXPECT_FLOAT_EQ(state().penY, 3);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

// The centre (2, 3) becomes 2 * 20 = 40 and 3 * 15 = 45. Both radii are measured in x pixels: 1 *
// 20 = 20 across and 0.5 * 20 = 10 up, not 0.5 * 15 = 7.5, so the ratio describes the shape as
// seen on the device.
TEST_F(Shapes, ARelativeEllipseIsCentredOnThePenAndLeavesItThere) {
  IGrPenMove(2, 3);
  IGrEllipseRel(1, 0.5F);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(4)) << "an outline";
  const RecordedCommand& ellipse = devices.screen.commands[0];
  EXPECT_EQ(ellipse.params.ix[0], 40) << "centre x 2 of 10 units over 200 pixels";
  EXPECT_EQ(ellipse.params.iy[0], 45);
  EXPECT_NEAR(ellipse.params.x[1], 20.0F, 1e-3) << "radius in device x units";
  EXPECT_NEAR(ellipse.params.y[1], 10.0F, 1e-3) << "ratio times the radius";
  EXPECT_FLOAT_EQ(state().penX, 2);
  EXPECT_FLOAT_EQ(state().penY, 3);
}

TEST_F(Shapes, FilledEllipsesUseTheDeviceFillAndBracketTheHardcopy) {
  openHardcopy();
  IGrHatchStyle(4);
  IGrEllipse(5, 5, 1, 1);
  IGrHatchStyle(3);
  IGrEllipse(5, 5, 1, 1);
  IGrColourN(state().prevIndex);  // previous and current colour the same
  // Selecting a colour makes the former current one the previous one. Selecting the current colour
  // again therefore leaves both equal, and a half-tone of two equal colours can go out as a solid
  // fill.
  IGrColourN(state().curIndex);
  devices.clear();
  IGrEllipse(5, 5, 1, 1);
  // The units end at 10, so this ellipse lies far outside the area. The single opcode expected
  // below belongs to the one before it.
  IGrEllipse(50, 50, 1, 1);  // outside: nothing, but the pen moves
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(6)) << "two equal colours fill solid";
  EXPECT_FLOAT_EQ(state().penX, 50);
}

TEST_F(Shapes, APolylineWithAMiddlePointOutsideTheAreaSendsTwoRunsJoinedToTheBorder) {
  openHardcopy();
  const std::array<float, 4> x = {2, 5, 8, 9};
  const std::array<float, 4> y = {5, 15, 5, 6};
  IGrPolylineDraw(x, y, 4);
  // The middle point (100, 225) is above the top border at 150. Both slanting sides cross it
  // halfway, at x = 70 and x = 130, so the first run holds 2 points and the second 3: the entry,
  // (160, 75) and (180, 90). The hardcopy receives the same two runs.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(32, 32));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(32, 32));
  const RecordedCommand& first = devices.screen.commands[0];
  const RecordedCommand& second = devices.screen.commands[1];
  EXPECT_EQ(first.params.count, 2);
  EXPECT_EQ(second.params.count, 3);
  // Device 20 pixels per unit across, 15 up: (40, 75) - (100, 225) - (160, 75) - (180, 90).
  EXPECT_FLOAT_EQ(first.vertexY[1], 150) << "the first run ends on the top border";
  EXPECT_NEAR(first.vertexX[1], 70, 1e-3);
  EXPECT_FLOAT_EQ(second.vertexY[0], 150) << "the second starts there";
  EXPECT_NEAR(second.vertexX[0], 130, 1e-3);
  EXPECT_FLOAT_EQ(second.vertexX[2], 180);
  EXPECT_FLOAT_EQ(state().penX, 9) << "the pen ends at the last point";
  EXPECT_FLOAT_EQ(state().penY, 6);
}

// A run needs at least one given point inside the area. A segment that merely passes through
// between two outside points goes out as a plain line instead, and a single point has no segment
// to draw.
TEST_F(Shapes, PolylineRunsAndLinesFollowThePointsInsideAndOutside) {
  struct Row {
    const char* name;
    std::vector<float> x, y;
    std::vector<int> opcodes;
  };
  const Row rows[] = {
      {"wholly inside", {1, 2, 3, 4}, {1, 2, 1, 2}, {32}},
      {"passing through with both ends outside", {-5, 15}, {5, 5}, {2}},
      {"wholly outside", {-5, -5, 20}, {-5, 20, 20}, {}},
      {"entering", {-5, 5, 6}, {5, 5, 6}, {32}},
      {"a single point", {5}, {5}, {}},
  };
  for (const Row& row : rows) {
    devices.clear();
    IGrPolylineDraw(row.x, row.y, static_cast<int>(row.x.size()));
    EXPECT_EQ(devices.screen.opcodes(), row.opcodes) << row.name;
  }
  devices.clear();
  const std::array<float, 3> x = {1, 2, 3};
  // The count of 99 exceeds the three coordinates given; the routine must limit it to the arrays
  // instead of reading past their end.
  IGrPolylineDraw(x, x, 99);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(32)) << "the count is cut to the arrays";
  EXPECT_EQ(devices.screen.commands[0].params.count, 3);
}

TEST_F(Shapes, AComplexPolygonWithItsFirstPointRepeatedFillsTheSameFigure) {
  IGrHatchStyle(4);
  const std::array<float, 3> openX = {1, 5, 3};
  const std::array<float, 3> openY = {1, 1, 4};
  const std::array<float, 4> closedX = {1, 5, 3, 1};
  const std::array<float, 4> closedY = {1, 1, 4, 1};
  IGrPolygonComplex(openX, openY, 3);
  IGrPolygonComplex(closedX, closedY, 4);
  // The repeated closing point is dropped, so both calls send three vertices with the same
  // coordinates.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(16, 16));
  EXPECT_EQ(devices.screen.commands[0].params.count, 3);
  EXPECT_EQ(devices.screen.commands[1].params.count, 3);
  EXPECT_EQ(devices.screen.commands[0].vertexX, devices.screen.commands[1].vertexX);
  EXPECT_EQ(devices.screen.commands[0].vertexY, devices.screen.commands[1].vertexY);
  EXPECT_FLOAT_EQ(state().penX, 1) << "the pen ends at the first point";

  devices.clear();
  IGrHatchStyle(0);
  IGrPolygonComplex(openX, openY, 3);
  // With hatch style 0 nothing is filled, and the outline is sent as three separate lines,
  // including the one back to the first point.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(2, 2, 2)) << "an outline only";
}

TEST_F(Shapes, UndefinedAndHugeCoordinatesNeverBreakAShape) {
  const std::array<float, 3> x = {kNaN, 2, 3};
  const std::array<float, 3> y = {1, 2, 3};
  IGrPolylineDraw(x, y, 3);
  // The segment that starts at the NaN point is left out, and the run begins with the next point:
  // units 2 and 3 become device x 40 and 60.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(32)) << "the defined part is drawn";
  EXPECT_THAT(devices.screen.commands[0].vertexX, ElementsAre(40, 60));

  devices.clear();
  const std::array<float, 3> hugeX = {-1e37F, 5, 1e37F};  // device x near the float limit
  const std::array<float, 3> hugeY = {5, 5, 5};
  IGrPolylineDraw(hugeX, hugeY, 3);
  // -1e37 units times 20 pixels is -2e38, still within the float range. Both segments meet at the
  // inside point x = 100, so they form one run, with its ends moved to x = 0 and x = 200.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(32));
  EXPECT_THAT(devices.screen.commands[0].vertexX, ElementsAre(0, 100, 200)) << "cut to the borders";

  devices.clear();
  IGrHatchStyle(4);
  IGrPolygonComplex(x, y, 3);
  IGrEllipse(kNaN, 1e30F, 1e30F, 2);
  // A radius of 3e38 units times 20 pixels exceeds the largest float, about 3.4e38, so the scaled
  // size can no longer be represented.
  IGrEllipse(1, 1, 3e38F, 3e38F);
  // How many commands these three calls send is left open, none included. What does arrive has to
  // be a filled ellipse or a filled polygon.
  for (const RecordedCommand& command : devices.screen.commands) {
    EXPECT_THAT(command.opcode, testing::AnyOf(6, 16));
  }
}

}  // namespace
}  // namespace orva
