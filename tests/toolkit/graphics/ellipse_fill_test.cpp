// Circles and ellipses: radii per destination, the opcodes, and the outlines, hatching and
// software fills drawn as lines over the ellipse's polygon.

#include "tests/toolkit/graphics/fill_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/ellipse_fill.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/shapes.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::DeviceLine;
using testing_support::FillTest;
using testing_support::linesOf;
using testing_support::RecordedCommand;

// Adds a fixed area and a 10 by 10 unit system to the fill fixture, so that the tests can work out
// device pixels by hand. One unit is 39.999 pixels across but only 29.999 up, which makes any
// mix-up of the two scales visible.
class EllipseFill : public FillTest {
 protected:
  void SetUp() override {
    FillTest::SetUp();
    IGrArea(0, 0, 1, 1);  // clip rectangle 0..399.99 x 0..299.99
    IGrUnits(0, 0, 10, 10);
    // Setting the area and units may send commands of its own, and the tests count opcodes from an
    // empty record.
    fill.clear();
  }

  // Whether (x, y) lies within the ellipse around (cx, cy), allowing for rounding.
  static bool withinEllipse(float x, float y, float cx, float cy, float across, float up) {
    // Each offset is divided by its radius, so a point on the outline gives u * u + v * v = 1. The
    // small excess allowed covers float rounding at the line ends.
    const float u = (x - cx) / across;
    const float v = (y - cy) / up;
    return u * u + v * v <= 1.0001F;
  }

  static constexpr float kPixelsPerUnitX = 399.99F / 10;
  static constexpr float kPixelsPerUnitY = 299.99F / 10;
};

const std::string kEllipseFillReport = " Error=  20:Circle/ellipse radius <=0, height ratio<=0 or arc angle=0";

TEST_F(EllipseFill, CirclesWithoutSizeReport20UnderTheirOwnNameAndLeaveThePen) {
  // The pen is put away from (5, 5), the centre of the failing circle, so a pen moved by mistake
  // would be noticed.
  IGrPenMove(2, 3);
  EXPECT_THAT(reportsOf([] { IGrCircle(5, 5, 0); }), ElementsAre("Routine:IGrCircle" + kEllipseFillReport));
  EXPECT_THAT(reportsOf([] { IGrCircleRel(-1); }), ElementsAre("Routine:IGrCircleRel" + kEllipseFillReport));
  EXPECT_FLOAT_EQ(state().penX, 2);
  EXPECT_FLOAT_EQ(state().penY, 3);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
}

TEST_F(EllipseFill, ARelativeCircleIsDrawnAroundThePenWhichStays) {
  IGrPenMove(4, 6);
  IGrCircleRel(1);
  ASSERT_THAT(fill.screen.opcodes(), ElementsAre(4));
  const RecordedCommand& circle = fill.screen.commands[0];
  EXPECT_FLOAT_EQ(circle.params.x[0], 4 * kPixelsPerUnitX);
  EXPECT_FLOAT_EQ(circle.params.y[0], 6 * kPixelsPerUnitY);
  EXPECT_FLOAT_EQ(circle.params.x[1], kPixelsPerUnitX) << "the radius across";
  // Both radii use the scale across. With the scale up, the second would be 29.999 and the circle
  // would come out flat.
  EXPECT_FLOAT_EQ(circle.params.y[1], kPixelsPerUnitX) << "and up: round on square pixels";
  EXPECT_FLOAT_EQ(circle.params.x[2], 1) << "the ratio";
  EXPECT_FLOAT_EQ(state().penX, 4);
  EXPECT_FLOAT_EQ(state().penY, 6);
}

TEST_F(EllipseFill, AnEllipseOutsideTheClipRectangleDrawsNothingButThePenMovesToItsCentre) {
  openFillHardcopy();
  // With its centre at -5 and a radius of 2, the circle ends at x = -3, wholly left of the clip
  // rectangle. Both sides are checked, hence the open hardcopy.
  IGrCircle(-5, 5, 2);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
  EXPECT_THAT(fill.hardcopy.opcodes(), IsEmpty());
  EXPECT_FLOAT_EQ(state().penX, -5);
}

TEST_F(EllipseFill, TheOutlinePolygonHas2MVerticesWithMFromTheRadiusAndTheSurfaceWidth) {
  // The reply and page size must be set before the hardcopy opens, since the device gives its
  // report at the start. A page of 400 by 300 matches the surface, so hardcopy coordinates equal
  // surface pixels.
  fill.hardcopy.ellipseReply = -1;
  fill.hardcopy.report.pageWidth = 400;
  fill.hardcopy.report.pageHeight = 300;
  openFillHardcopy();
  struct Row {
    const char* name;
    float radius;
    std::size_t vertices;
  };
  // For the small ellipse the radius is 0.1 x 39.999, cut to 3 pixels. 75 x 3 div 400 is 0, which
  // leaves M = 25 and 50 vertices.
  const Row rows[] = {
      {"across the whole surface: R 199, M = 25 + 75 x 199 div 400 = 62", 5, 124},
      {"a small one: M = 25", 0.1F, 50},
  };
  for (const Row& row : rows) {
    fill.clear();
    IGrEllipse(5, 5, row.radius, 0.5F);
    // A closed polygon has as many edges as vertices, so counting the lines counts the vertices.
    EXPECT_EQ(linesOf(fill.hardcopy).size(), row.vertices) << row.name;
    EXPECT_THAT(fill.screen.opcodes(), ElementsAre(4)) << "the screen's outline is its opcode: " << row.name;
    const std::vector<RecordedCommand> brackets = fill.hardcopy.withOpcode(5);
    // Opcode 5 comes twice, with code 1 before the lines and -1 after them. The fixture's hardcopy
    // answers only code 1, so the closing command changes no request.
    ASSERT_EQ(brackets.size(), 2U) << row.name;
    EXPECT_EQ(brackets[0].params.code, 1);
    EXPECT_EQ(brackets[1].params.code, -1);
  }
  // These are the lines of the loop's last row, the ellipse with radius 0.1, because the record is
  // cleared before each row.
  const std::vector<DeviceLine> lines = linesOf(fill.hardcopy);
  EXPECT_FLOAT_EQ(lines[0].x1, 5 * kPixelsPerUnitX + 0.1F * kPixelsPerUnitX) << "from the rightmost point";
  EXPECT_FLOAT_EQ(lines[0].y1, 5 * kPixelsPerUnitY);
  EXPECT_GT(lines[0].y2, lines[0].y1) << "anticlockwise";

  fill.clear();
  // The device reads its reply at each fill command, so this takes effect without opening the
  // hardcopy again.
  fill.hardcopy.ellipseReply = 0;
  IGrEllipse(5, 5, 1, 0.5F);
  EXPECT_THAT(linesOf(fill.hardcopy), IsEmpty()) << "a driver that draws the outline itself";
}

TEST_F(EllipseFill, TheHardcopysRadiiKeepACircleRoundOnItsPage) {
  fill.hardcopy.report.pageWidth = 800;  // twice as wide for its height as the surface
  fill.hardcopy.report.pageHeight = 300;
  openFillHardcopy();
  IGrCircle(5, 5, 1);
  const std::vector<RecordedCommand> brackets = fill.hardcopy.withOpcode(5);
  ASSERT_EQ(brackets.size(), 2U);
  EXPECT_FLOAT_EQ(brackets[0].params.x[1], kPixelsPerUnitX);
  // The page's aspect is 800 / 300 against the surface's 400 / 300, twice as wide. The radius up
  // is doubled to 79.998 to make up for it.
  EXPECT_NEAR(brackets[0].params.y[1], 2 * kPixelsPerUnitX, 1e-3) << "stretched back by the page's aspect";
  EXPECT_FLOAT_EQ(fill.screen.commands[0].params.y[1], kPixelsPerUnitX) << "the screen's stays round";
}

TEST_F(EllipseFill, AHatchedEllipseIsHatchedInsideAndOnlyWithinTheClipRectangle) {
  IGrHatchStyle(-1, 2, 3);  // y step 7
  // The centre lies about 20 pixels from the left edge and the radius is about 80, so the circle
  // reaches to roughly x = -60. Hatch lines must therefore be cut to start at 0.
  IGrCircle(0.5F, 5, 2);   // sticks out of the left side
  EXPECT_THAT(fill.screen.withOpcode(4), IsEmpty()) << "no outline without the outline flag";
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  ASSERT_FALSE(lines.empty());
  const float cx = 0.5F * kPixelsPerUnitX, cy = 5 * kPixelsPerUnitY, r = 2 * kPixelsPerUnitX;
  for (const DeviceLine& l : lines) {
    EXPECT_FLOAT_EQ(l.x1, 0) << "cut to the clip rectangle at y " << l.y1;
    EXPECT_TRUE(withinEllipse(l.x2, l.y2, cx, cy, r, r)) << l.x2 << ", " << l.y2;
    // Multiples of 7 counted from 0 show that the hatching is anchored to the surface and not to
    // the ellipse, whose centre is at y 149.995. Neighbouring shapes then share the same lines.
    EXPECT_FLOAT_EQ(std::fmod(l.y1, 7.0F), 0) << "on the shared grid";
  }
}

TEST_F(EllipseFill, ASolidFillLeftToTheToolkitIsDrawnRowByRowWithWholePixelHalfWidths) {
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  IGrEllipse(5, 5, 1, 0.5F);  // 40 pixels across, 20 up, around (199.995, 149.995)
  // The device is offered the solid fill first. Only its request, set while it handles that
  // opcode, makes the toolkit draw the lines that follow.
  ASSERT_EQ(fill.screen.commands.front().opcode, 6);
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  ASSERT_EQ(lines.size(), 40U) << "y = 130 .. 169, from 129.9955 up to 169.9945";
  EXPECT_FLOAT_EQ(lines.front().y1, 130);
  EXPECT_FLOAT_EQ(lines.front().x1, lines.front().x2) << "half a pixel wide there: none";
  EXPECT_FLOAT_EQ(lines.back().y1, 169);
  for (const DeviceLine& l : lines) {
    EXPECT_FLOAT_EQ(l.x1 + l.x2, 2 * 199.995F) << "centred";
    // The exact half width is seldom whole. At y 169, 19.005 from the centre, it is about 12.5
    // pixels, yet the line must extend by a whole number.
    const float half = (l.x2 - l.x1) / 2;
    EXPECT_FLOAT_EQ(half, std::trunc(half)) << "whole pixels";
  }
  // The device set this request to 1 during the fill. It has to be back at 0 so that it does not
  // carry over to a later one.
  EXPECT_EQ(state().softFillScreen, 0);
}

TEST_F(EllipseFill, AHardcopyThatNamesNoSpacingGetsLinesAHundredApart) {
  // lineSpacing is left at 0, so the device asks for lines without writing a step, and the
  // toolkit's own 100 must appear in the state.
  fill.hardcopy.softFillRequest = 1;
  openFillHardcopy();
  IGrHatchStyle(4);
  IGrCircle(5, 5, 5);  // 200 pixels around the surface's centre
  const std::vector<DeviceLine> lines = linesOf(fill.hardcopy);
  ASSERT_EQ(lines.size(), 2U) << "y = 100 and 200 within the clipped box 0 .. 299.99";
  EXPECT_FLOAT_EQ(lines[0].y1, 100);
  EXPECT_FLOAT_EQ(lines[1].y1, 200);
  EXPECT_FLOAT_EQ(state().hardcopyInfo.softFillStep, 100);
  // The two lines stand between the opening and the closing ellipse command.
  EXPECT_THAT(fill.hardcopy.opcodes(), ElementsAre(5, 2, 2, 5));
}

TEST_F(EllipseFill, HugeAndUndefinedEllipsesNeverBreakAFill) {
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  // The row count follows the clip rectangle and not the radius, otherwise this fill would
  // practically never end.
  IGrCircle(5, 5, 1e30F);
  EXPECT_EQ(linesOf(fill.screen).size(), 299U) << "one line per row of the surface above the lowest";
  fill.clear();
  IGrHatchStyle(2, 5, 1);
  IGrCircle(5, 5, 1e30F);
  // Only an upper bound is checked: the point is that the number of hatch lines does not grow with
  // the radius.
  EXPECT_LT(linesOf(fill.screen).size(), 2000U) << "only the lines the window holds";
  fill.clear();
  IGrCircle(std::numeric_limits<float>::quiet_NaN(), 5, 1);
  IGrCircle(5, 5, std::numeric_limits<float>::infinity());
  // The radius itself is a finite float, but 3e38 times about 40 pixels per unit exceeds the
  // largest float, so it overflows only when scaled. Like the two calls before, it must send no
  // opcode at all.
  IGrEllipse(5, 5, 3e38F, 3e38F);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
}

}  // namespace
}  // namespace orva
