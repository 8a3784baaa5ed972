// Filled shapes: the fill protocol with the devices, hatch lines, the hardcopy bracket, size errors,
// and the triangulation of simple polygons.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/filled_shapes.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;

class Fills : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // The upper limits stay just below 400 and 300, so the far corner falls in the last pixel, 399
    // and 299, and a coordinate such as 50.5 truncates to pixel 50.
    IGrUnits(0, 0, kWidth - 0.01F, kHeight - 0.01F);  // one user unit per pixel
    devices.clear();
  }
  void TearDown() override {
    // Puts the style back before the base class tears its part down, so that the next test starts
    // from style 0.
    IGrHatchStyle(0);
    GraphicsTest::TearDown();
  }
};

// Starts with a blank because it is appended directly to "Routine:" and the routine's name; the
// rectangle, trapezium and triangle calls share this text.
const std::string kNoSize = " Error=  22:Width/height=0 for a rectangle/triangle/parallelogram";

TEST_F(Fills, DeviceStylesSendOneOpcodeAndNoLines) {
  IGrHatchStyle(4);
  IGrRectangle(10, 10, 50, 40);
  IGrHatchStyle(3);
  IGrRectangle(10, 10, 50, 40);  // previous white, current black: two colours
  // Choosing the current colour again makes the previous one equal to it, and from then on style 3
  // has nothing to mix. The clear that follows drops the commands so far, so the check sees just
  // the three shapes after it.
  IGrColourN(state().curIndex);  // now both black
  devices.clear();
  IGrRectangle(10, 10, 50, 40);
  IGrTriangle(10, 10, 50, 10, 30, 40);
  IGrTrapezium(10, 10, 50, 40, 20, 2);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(10, 12, 8)) << "equal colours fill solid";
  const RecordedCommand& triangle = devices.screen.commands[1];
  EXPECT_EQ(triangle.params.count, 3);
  EXPECT_EQ(triangle.params.ix[0], 10);
  EXPECT_EQ(triangle.params.iy[2], 40) << "corners ordered by height";
  EXPECT_EQ(devices.screen.commands[2].params.count, 4);
}

TEST_F(Fills, TheRectangleCommandCarriesTheRealCornersAndTheClippedPixelBox) {
  IGrHatchStyle(4);
  // The corners are given high first. The command has them in ascending order: the real x starts
  // at -20, while the pixel box is cut to 0 and truncated, 50.5 to 50 and 40.25 to 40. The pen,
  // however, goes to the corner as it was passed.
  IGrRectangle(50.5F, 40.25F, -20, 10);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(10));
  const DeviceParams& p = devices.screen.commands[0].params;
  EXPECT_FLOAT_EQ(p.x[0], -20);
  EXPECT_FLOAT_EQ(p.y[1], 40.25F);
  EXPECT_EQ(p.ix[0], 0) << "cut to the clip box";
  EXPECT_EQ(p.ix[1], 50);
  EXPECT_EQ(p.iy[0], 10);
  EXPECT_EQ(p.iy[1], 40);
  EXPECT_FLOAT_EQ(state().penX, 50.5F) << "the pen ends at the first corner";
}

TEST_F(Fills, SingleHatchLinesAreSpacedByTheDensityAndAlignedToItsGrid) {
  int handle = 0;
  WBitmapCreate(handle, 400, 400);
  IGrSelect(kDestBitmap, 1);
  IGrUnits(0, 0, 399.99F, 399.99F);
  IGrHatchStyle(1, 2, 3);
  devices.clear();
  IGrRectangle(15, 33, 200, 95);
  // The outline's four sides, then lines 400 div 40 = 10 pixels apart at multiples of 10.
  const std::vector<RecordedCommand> lines = devices.screen.withOpcode(2);
  // Between y = 33 and 95 the multiples of 10 are 40, 50, 60, 70, 80 and 90, hence six lines. Were
  // they counted from the rectangle's lower side, the first would not be at 40.
  ASSERT_EQ(lines.size(), 4U + 6U);
  // The outline's sides come first, so the hatch lines start at index 4 and climb by 10 each.
  for (std::size_t k = 4; k < lines.size(); ++k) {
    EXPECT_FLOAT_EQ(lines[k].params.y[0], 40.0F + 10.0F * static_cast<float>(k - 4));
    EXPECT_FLOAT_EQ(lines[k].params.x[0], 15);
    EXPECT_FLOAT_EQ(lines[k].params.x[1], 200);
  }
  IGrSelect(kDestWindow);
}

TEST_F(Fills, AnOpenHardcopyGetsTheBracketAroundItsOutlineAndHatchLines) {
  openHardcopy();
  IGrHatchStyle(1, 5, 4);
  IGrRectangle(10, 10, 100, 60);
  const std::vector<int> opcodes = devices.hardcopy.opcodes();
  // Two bracket commands and four outline sides are the least that can arrive; the assertion also
  // keeps front() and back() below from an empty list.
  ASSERT_GE(opcodes.size(), 6U);
  EXPECT_EQ(opcodes.front(), 9);
  EXPECT_EQ(opcodes.back(), 9);
  EXPECT_EQ(devices.hardcopy.commands.front().params.code, 1);
  EXPECT_EQ(devices.hardcopy.commands.back().params.code, -1);
  for (std::size_t k = 1; k + 1 < opcodes.size(); ++k) EXPECT_EQ(opcodes[k], 2);
  // The recorder keeps the switches as they were when each command arrived. While the hardcopy
  // gets its lines the screen is off, and while the screen gets its own the hardcopy is closed, so
  // no line is sent to both sides at once.
  for (const RecordedCommand& line : devices.hardcopy.withOpcode(2)) EXPECT_EQ(line.screenOn, 0) << "one side a pass";
  for (const RecordedCommand& line : devices.screen.withOpcode(2)) EXPECT_EQ(line.hardcopyOpen, 0);
  // Both switches must be back after the two passes, or later drawing would miss a side.
  EXPECT_EQ(state().hardcopyOpen, 1);
  EXPECT_EQ(state().screenOn, 1);
}

// Each shape is clipped away whole, yet the pen still goes to its first corner, so relative
// drawing afterwards starts from the same place as for a visible shape.
TEST_F(Fills, AShapeWhollyOutsideSendsNothingButMovesThePen) {
  IGrHatchStyle(4);
  IGrRectangle(-50, -50, -10, -10);
  EXPECT_FLOAT_EQ(state().penX, -50);
  IGrTriangle(500, 500, 600, 500, 550, 600);
  EXPECT_FLOAT_EQ(state().penX, 500);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Fills, ShapesWithoutSizeReportTheirErrorAndLeaveThePen) {
  // A position that none of the shapes below uses, so the check at the end would notice if a
  // failing call had moved the pen.
  IGrPenMove(7, 8);
  EXPECT_THAT(reportsOf([] { IGrRectangle(5, 5, 5, 20); }), ElementsAre("Routine:IGrRectangle" + kNoSize));
  // The relative call reports under the name of IGrRectangle.
  EXPECT_THAT(reportsOf([] { IGrRectangleRel(10, 0); }), ElementsAre("Routine:IGrRectangle" + kNoSize));
  EXPECT_THAT(reportsOf([] { IGrTrapezium(5, 5, 5, 20, 3, 1); }), ElementsAre("Routine:IGrTrapezium" + kNoSize));
  // The corner points differ in both directions here, so it is the side of length 0 that is
  // refused, with an error of its own.
  EXPECT_THAT(reportsOf([] { IGrTrapezium(5, 5, 9, 20, 0, 1); }),
              ElementsAre("Routine:IGrTrapezium Error=  21:Length of axis-parallel side of a parallelogram is =<0"));
  IGrHatchStyle(1);
  // The three corners lie on x = 5 and enclose nothing. Whether that is reported depends on the
  // style: it is with an outline, and is not without one.
  EXPECT_THAT(reportsOf([] { IGrTriangle(5, 5, 5, 20, 5, 30); }), ElementsAre("Routine:IGrTriangle" + kNoSize));
  IGrHatchStyle(-1);
  EXPECT_TRUE(reportsOf([] { IGrTriangle(5, 5, 5, 20, 5, 30); }).empty()) << "silent without outline";
  EXPECT_FLOAT_EQ(state().penX, 7);
  EXPECT_FLOAT_EQ(state().penY, 8);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Fills, AParallelogramWithItsPointsExchangedIsTheSameShape) {
  IGrHatchStyle(4);
  IGrTrapezium(80, 20, 30, 50, 40, 1);
  IGrTrapezium(30, 50, 80, 20, 40, 1);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(8, 8));
  // Whole arrays are compared, so the corners must also come out in the same order, not merely be
  // the same points.
  EXPECT_EQ(devices.screen.commands[0].params.ix, devices.screen.commands[1].params.ix);
  EXPECT_EQ(devices.screen.commands[0].params.iy, devices.screen.commands[1].params.iy);
  EXPECT_FLOAT_EQ(state().penX, 30) << "the pen at the first corner after ordering";
}

TEST_F(Fills, ASimplePolygonInStyleZeroDrawsOnlyItsClosedOutline) {
  const std::array<float, 3> x = {10, 60, 30};
  const std::array<float, 3> y = {10, 10, 50};
  // Style 0 is in force here: three sides are sent, the last leading back to the first point,
  // where the pen stays.
  IGrPolygonSimple(x, y, 3);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(2, 2, 2));
  EXPECT_FLOAT_EQ(state().penX, 10);
  devices.clear();
  IGrHatchStyle(4);
  IGrPolygonSimple(x, y, 3);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(12)) << "one triangle, no outline";
}

// Twice the signed area of a polygon.
double doubleArea(std::span<const float> x, std::span<const float> y) {
  // Shoelace sum, positive for anticlockwise points: (0, 0), (4, 0), (0, 3) give 12, twice the
  // area of 6. The products are taken in double to keep the rounding of float out of the
  // comparison.
  double sum = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    // The remainder brings the last point back to the first and so closes the polygon.
    const std::size_t j = (i + 1) % x.size();
    sum += static_cast<double>(x[i]) * static_cast<double>(y[j]) - static_cast<double>(x[j]) * static_cast<double>(y[i]);
  }
  return sum;
}

TEST_F(Fills, RandomSimplePolygonsSplitIntoNMinusTwoTrianglesCoveringTheirArea) {
  std::mt19937 random(20261212);
  std::uniform_real_distribution<float> radius(5.0F, 50.0F);
  for (int trial = 0; trial < 60; ++trial) {
    // A star-shaped polygon around a centre: simple by construction, either winding.
    const int n = 3 + trial % 25;
    std::vector<float> x(static_cast<std::size_t>(n)), y(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      // The angle grows by equal steps, so the sides cannot cross whatever the radii are. Odd
      // trials run the other way round; as the number of corners repeats after 25 trials, trials 0
      // and 25 both have 3 corners but opposite windings.
      const double angle = 2 * std::numbers::pi * k / n * (trial % 2 == 0 ? 1 : -1);
      const float r = radius(random);
      x[static_cast<std::size_t>(k)] = 100 + r * static_cast<float>(std::cos(angle));
      y[static_cast<std::size_t>(k)] = 100 + r * static_cast<float>(std::sin(angle));
    }
    std::vector<std::array<int, 3>> triangles;
    int count = 0;
    YYPolygonTriangulate(x, y, n, triangles, count);
    ASSERT_EQ(count, n - 2) << "trial " << trial;
    double covered = 0;
    for (const auto& t : triangles) {
      // The triangles name their corners from 1, hence the - 1 for the vectors.
      const std::array<float, 3> tx = {x[static_cast<std::size_t>(t[0] - 1)], x[static_cast<std::size_t>(t[1] - 1)],
                                       x[static_cast<std::size_t>(t[2] - 1)]};
      const std::array<float, 3> ty = {y[static_cast<std::size_t>(t[0] - 1)], y[static_cast<std::size_t>(t[1] - 1)],
                                       y[static_cast<std::size_t>(t[2] - 1)]};
      // Without the sign, triangles of either winding add up. A gap would make the sum too small
      // and an overlap too large, so together with the count of n - 2 an equal area shows that the
      // split fits the polygon.
      covered += std::fabs(doubleArea(tx, ty));
    }
    EXPECT_NEAR(covered, std::fabs(doubleArea(x, y)), 1e-3 * std::fabs(doubleArea(x, y))) << "trial " << trial;
  }
}

TEST_F(Fills, CrossingBordersReport28AndTheTrianglesFoundBeforeAreStillFilled) {
  // Its borders cross: one ear is cut off, then no corner is an ear any more.
  const std::array<float, 5> x = {30, 80, 50, 70, 10};
  const std::array<float, 5> y = {90, 20, 90, 90, 90};
  IGrHatchStyle(4);
  // The corners are cut off one triangle at a time, and five points would need three triangles.
  // Here the search stops after the first, the error is reported, and that triangle is filled all
  // the same.
  const auto reports = reportsOf([&] { IGrPolygonSimple(x, y, 5); });
  EXPECT_THAT(reports, ElementsAre("Routine:IGrPolygonSimple Error=  28:Borders cross in simple polygon definition"));
  std::vector<std::array<int, 3>> triangles;
  int count = 0;
  // Called directly as well, because IGrPolygonSimple does not hand back the number of triangles
  // found.
  YYPolygonTriangulate(x, y, 5, triangles, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(devices.screen.withOpcode(12).size(), 1U) << "the triangle found is filled";
  EXPECT_FLOAT_EQ(state().penX, 30);
}

TEST_F(Fills, ShadedPolygonsGoToBothSidesWithAColourPerVertex) {
  openHardcopy();
  const std::array<float, 3> x = {10, 60, 30};
  const std::array<float, 3> y = {10, 10, 50};
  const std::array<int, 3> colours = {31, 95, 159};
  IGrPolygonShaded(x, y, colours, 3);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(40));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(40));
  EXPECT_EQ(devices.screen.commands[0].routineName, "IGrPolygonShaded");
  // The colours are passed in the shared vertex buffers beside the command and can still be read
  // there after the call: the third vertex has 159.
  EXPECT_EQ(vertexBuffers().VertexColour[2], 159);
  EXPECT_EQ(devices.screen.commands[0].params.count, 3);
}

TEST_F(Fills, TheTextBackgroundIsASolidBoxInThePreviousColourOnTheSidesAsked) {
  openHardcopy();
  // An advance of 10 for each of the three characters makes the box 30 wide, from 100 to 130. The
  // up vector of 20 gives its height, centred on y = 100, from 90 to 110.
  state().textAdvance = {10, 0};
  state().textUp = {0, 20};
  YYTextBackground(100, 100, "abc", 3, 1, 0, 3);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(3, 25, 16, 3)) << "colour, the text's extent, box, colour";
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty()) << "the screen only";
  const RecordedCommand& box = devices.screen.commands[2];
  // The recorder keeps the current colour at the moment the box was sent. The previous colour is
  // exchanged in before the box and out again after it, which is why a colour command stands at
  // both ends of the list.
  EXPECT_EQ(box.curIndex, 0) << "filled in the previous colour (white)";
  EXPECT_THAT(box.vertexX, ElementsAre(100, 130, 130, 100));
  EXPECT_THAT(box.vertexY, ElementsAre(90, 90, 110, 110));
  // The background must leave no trace in the state: both colours and the hatch style are as
  // before, so the text that follows is drawn in its own colour.
  EXPECT_EQ(state().curIndex, 223);
  EXPECT_EQ(state().prevIndex, 0);
  EXPECT_EQ(state().hatchStyle, 0);
}

}  // namespace
}  // namespace orva
