// Rubber bands in window units and the ellipse outline.

#include "tests/util/penplot/plotter_fixture.h"
#include "util/penplot/pen_ellipse.h"
#include "util/penplot/rubber_bands.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace orva {
namespace {

using testing_support::PageLine;
using testing_support::PagePoint;
using testing_support::PlotterTest;
using testing_support::RecordedCommand;
using testing_support::sameCommands;
using testing_support::samePoint;

// Draw mode that a recorded line command carries while XOR drawing is on; the tests compare it
// with the drawMode of each line.
constexpr int kRubberBandXorDrawMode = 3;

using RubberBands = PlotterTest;

// Window units run from 0 to 10000 both ways with y counted downwards, on a page 10 inches wide
// and 8 high. So (0, 0) lands at (0, 8) and (10000, 10000) at (10, 0), although the plotter's
// origin has been moved first.
TEST_F(RubberBands, ALineRunsFromTheTopLeftToTheBottomRightWhateverTheOrigin) {
  PlotPen(3.0f, 2.0f, -3);
  PlotPen(1.0f, 1.0f, kPenUp);
  // Read after the pen moves and before XorLine, so the last check shows that a rubber band leaves
  // the plotter's own pen position alone.
  const PagePoint last{penPlotter().lastX, penPlotter().lastY};
  // Drops what the setup sent, so that lines() holds only what XorLine drew.
  devices.clear();
  XorLine(0, 0, 10000, 10000);
  const auto drawn = lines();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_TRUE(samePoint(drawn[0].from, {0.0f, 8.0f}));
  EXPECT_TRUE(samePoint(drawn[0].to, {10.0f, 0.0f}));
  EXPECT_EQ(devices.screen.withOpcode(kOpLine)[0].drawMode, kRubberBandXorDrawMode);
  EXPECT_TRUE(samePoint({penPlotter().lastX, penPlotter().lastY}, last)) << "the last pen point is the plotter's";
}

TEST_F(RubberBands, EachShapeGoesThroughItsCornersInXorMode) {
  struct Row {
    std::string name;
    void (*draw)();
    std::vector<PagePoint> path;  // page inches: window unit 1000 is 1 inch across, 0.8 up
  };
  // Heights follow from 8 - 0.8 * y / 1000: 9000 gives 0.8, 5000 gives 4 and 0 gives 8. The
  // rectangle's path repeats its first corner, since four sides need five points.
  const Row rows[] = {
      {"rectangle", [] { XorRectangle(1000, 9000, 3000, 5000); },
       {{1.0f, 0.8f}, {1.0f, 4.0f}, {3.0f, 4.0f}, {3.0f, 0.8f}, {1.0f, 0.8f}}},
      {"vertical line", [] { XorVerticalLine(5000, 10000, 0); }, {{5.0f, 0.0f}, {5.0f, 8.0f}}},
      {"two segments", [] { XorTwoSegments(0, 5000, 2500, 0, 10000, 10000); },
       {{0.0f, 4.0f}, {2.5f, 8.0f}, {10.0f, 0.0f}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    devices.clear();
    row.draw();
    const auto drawn = lines();
    // A path of k points is k - 1 lines. The loop reads path[i + 1], so a wrong count has to stop
    // the test here.
    ASSERT_EQ(drawn.size() + 1, row.path.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
      EXPECT_TRUE(samePoint(drawn[i].from, row.path[i])) << i;
      EXPECT_TRUE(samePoint(drawn[i].to, row.path[i + 1])) << i;
    }
  }
}

// XOR drawing removes a shape when it is drawn a second time, which works only if both calls send
// identical commands.
TEST_F(RubberBands, ARectangleDrawnTwiceSendsTheSameCommandsAndLeavesTheModeAsItWas) {
  // The false pass has to come first: nothing in the loop switches XOR mode off again.
  for (const bool xorBefore : {false, true}) {
    SCOPED_TRACE(xorBefore ? "XOR mode before" : "normal mode before");
    if (xorBefore) XorModeOn();
    const int modeBefore = graphicsState().drawMode;
    const auto first = commandsOf([] { XorRectangle(1000, 1000, 4000, 6000); });
    const auto second = commandsOf([] { XorRectangle(1000, 1000, 4000, 6000); });
    EXPECT_TRUE(sameCommands(first, second));
    for (const RecordedCommand& line : devices.screen.withOpcode(kOpLine)) EXPECT_EQ(line.drawMode, kRubberBandXorDrawMode);
    EXPECT_EQ(graphicsState().drawMode, modeBefore);
    EXPECT_EQ(penPlotter().xorMode, xorBefore);
  }
}

using Ellipse = PlotterTest;

// The point count per quarter is held between 3 and 25, so n = 1 draws with 3 and n = 40 with 25.
TEST_F(Ellipse, FourClosedQuartersOfThreeToTwentyFivePointsOnTheEllipse) {
  struct Row {
    std::string name;
    int n;
    int pointsPerQuarter;
  };
  const Row rows[] = {{"n = 1", 1, 3}, {"n = 15 (station map loops)", 15, 15}, {"n = 40", 40, 25}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Puts the origin at (2, 3); the ellipse's centre (1, 0.5) is taken from there, which gives
    // (3, 3.5).
    PlotPen(2.0f, 3.0f, -3);
    devices.clear();
    PlotEllipse(1.0f, 0.5f, 2.0f, 1.0f, row.n);  // centre (3, 3.5) on the page, half sizes 1 and 0.5
    const auto drawn = pieces();
    ASSERT_EQ(drawn.size(), 1u) << "each quarter starts where the one before ended";
    // Neighbouring quarters share an end point, so p points give p - 1 lines each: 15 points make
    // 4 * 14 = 56 lines.
    EXPECT_EQ(drawn[0].size(), static_cast<std::size_t>(4 * (row.pointsPerQuarter - 1)));
    EXPECT_TRUE(samePoint(drawn[0].front().from, drawn[0].back().to)) << "closed";
    for (const PageLine& line : drawn[0]) {
      // Scales the offset from the centre by the half sizes, which turns the ellipse into the unit
      // circle.
      const float u = (line.to.x - 3.0f) / 1.0f;
      const float v = (line.to.y - 3.5f) / 0.5f;
      EXPECT_NEAR(u * u + v * v, 1.0f, 1e-3f);
    }
  }
}

TEST_F(Ellipse, OfNoWidthIsAVerticalLineAndOfNoNumbersNothing) {
  PlotEllipse(2.0f, 2.0f, 0.0f, 1.0f, 5);
  for (const PageLine& line : lines()) {
    EXPECT_EQ(line.from.x, line.to.x);
    EXPECT_LE(std::fabs(line.to.y - 2.0f), 0.5f + testing_support::kPageTolerance);
  }
  // The loop above would also pass with no lines at all, so this makes sure that something was
  // drawn.
  EXPECT_FALSE(lines().empty());
  devices.clear();
  PlotEllipse(2.0f, 2.0f, std::nanf(""), 1.0f, 5);
  EXPECT_TRUE(devices.screen.commands.empty());
}

}  // namespace
}  // namespace orva
