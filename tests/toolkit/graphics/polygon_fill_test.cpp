// Filled polygons of any shape: the fill opcodes, the hardcopy bracket, and the outlines, hatching
// and software fills drawn as lines, per destination.

#include "tests/toolkit/graphics/fill_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/polygon_fill.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <limits>
#include <set>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::DeviceLine;
using testing_support::FillTest;
using testing_support::linesOf;
using testing_support::RecordedCommand;

// The default flag for the polygon helper; the tests that check where the pen ends pass 0 instead.
constexpr int kDevice = 1;

// Polygons are sent to a recording screen and, where a test opens it, a recording hardcopy. The
// tests then read back opcodes and lines: 16 is the fill, 2 a line, 3 a colour and 15 the hardcopy
// bracket.
class PolygonFill : public FillTest {
 protected:
  void SetUp() override {
    FillTest::SetUp();
    IGrArea(0, 0, 1, 1);
    IGrUnits(0, 0, 400, 300);
    // Whatever the set-up sent is dropped, so the opcode lists in the tests begin with the
    // polygon's own commands.
    fill.clear();
  }

  // The count comes from x alone, so y must hold at least as many values.
  static void polygon(const std::vector<float>& x, const std::vector<float>& y, int deviceFlag = kDevice) {
    YYPolygon(x, y, static_cast<int>(x.size()), deviceFlag);
  }

  // Only the starting height is taken, which identifies the row of a horizontal line.
  static std::vector<float> heightsOf(const std::vector<DeviceLine>& lines) {
    std::vector<float> heights;
    for (const DeviceLine& l : lines) heights.push_back(l.y1);
    return heights;
  }
};

TEST_F(PolygonFill, ASolidFillGoesToAScreenThatFillsAsOneOpcodeWithItsPointsAndBox) {
  IGrHatchStyle(4);
  polygon({10, 50, 30}, {12, 14, 40});
  ASSERT_THAT(fill.screen.opcodes(), ElementsAre(16));
  const RecordedCommand& command = fill.screen.commands[0];
  EXPECT_EQ(command.params.count, 3);
  EXPECT_THAT(command.vertexX, ElementsAre(10, 50, 30));
  EXPECT_EQ(command.params.ix[0], 10) << "the first point";
  EXPECT_EQ(command.params.iy[1], 12) << "the box's low corner";
  EXPECT_EQ(command.params.ix[2], 50) << "its high corner";
  EXPECT_EQ(command.params.iy[2], 40);
  EXPECT_TRUE(vertexBuffers().VertexX.empty()) << "the work arrays are given back";

  fill.clear();
  IGrHatchStyle(3);
  IGrColourN(state().curIndex);  // previous and current colour the same
  // Clearing again removes anything the style and colour calls sent, leaving only the fill to
  // compare.
  fill.clear();
  polygon({10, 50, 30}, {12, 14, 40});
  EXPECT_THAT(fill.screen.opcodes(), ElementsAre(16)) << "a two-colour fill of one colour is solid";
}

TEST_F(PolygonFill, AScreenThatAsksForASoftwareFillGetsALineThroughEveryPixelRow) {
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  polygon({10.3F, 50.2F, 30.1F}, {10.6F, 10.6F, 40.4F});
  // The fill opcode is still sent first; the lines follow it because the screen asks for them.
  ASSERT_EQ(fill.screen.commands.front().opcode, 16);
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  // A row counts when its centre lies inside the triangle: 10.5 is below 10.6 and 40.5 is above
  // 40.4, which leaves 11.5 to 39.5.
  ASSERT_EQ(lines.size(), 29U) << "rows 11 to 39: the row of 10.6 has its centre below the triangle";
  EXPECT_FLOAT_EQ(lines.front().y1, 11.5F);
  EXPECT_FLOAT_EQ(lines.back().y1, 39.5F);
  // The left edge climbs 29.8 while moving 19.8 to the right. Row 11.5 is 0.9 above its foot, so
  // the line starts near 10.9.
  EXPECT_NEAR(lines.front().x1, 10.3F + 0.9F * 19.8F / 29.8F, 1e-4) << "on the left edge";
  EXPECT_EQ(state().softFillScreen, 0) << "the request is cleared after the fill";
}

TEST_F(PolygonFill, HorizontalHatchingStartsAtThePixelCentreOfTheLowestRow) {
  IGrHatchStyle(-1, 2, 3);  // without outline; screen step 7 on 400 x 300
  polygon({20, 80, 80, 20}, {10.3F, 10.3F, 40, 40});
  // The low limit 10.3 lies in the row with centre 10.5, and steps of 7 follow from there; the
  // next, 45.5, would pass the top at 40.
  EXPECT_THAT(heightsOf(linesOf(fill.screen)), ElementsAre(10.5F, 17.5F, 24.5F, 31.5F, 38.5F))
      << "not on the grid of multiples of 7";
}

TEST_F(PolygonFill, OutlinesComeBeforeTheHatchAndAllPointsOnOneLineGiveOneLineAcrossTheBox) {
  IGrHatchStyle(1, 2, 3);
  polygon({20, 80, 50}, {30, 30, 30});
  std::vector<DeviceLine> lines = linesOf(fill.screen);
  // The outline goes 20 to 80, 80 to 50 and back to 20. With no height to scan, the hatch becomes
  // a single line from the box's low x to its high x.
  ASSERT_EQ(lines.size(), 4U) << "three outline lines and one across";
  EXPECT_FLOAT_EQ(lines[3].x1, 20);
  EXPECT_FLOAT_EQ(lines[3].x2, 80);
  EXPECT_FLOAT_EQ(lines[3].y1, 30);
  EXPECT_THAT(fill.screen.opcodes(), ElementsAre(2, 2, 2, 2)) << "no fill opcode for a hatch";

  fill.clear();
  IGrHatchStyle(-1, 2, 3);
  polygon({20, 80, 50}, {30, 30, 30});
  EXPECT_EQ(linesOf(fill.screen).size(), 1U) << "without outline";
}

TEST_F(PolygonFill, ACrossHatchAlongTheAxesScansHorizontallyThenVertically) {
  // Style -2 hatches both ways without an outline. Below, -1 with the same last argument 4 gives
  // only the vertical set, where 3 gave horizontal lines.
  IGrHatchStyle(-2, 2, 4);
  polygon({20, 60, 60, 20}, {20, 20, 40, 40});
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  std::vector<bool> horizontal;
  for (const DeviceLine& l : lines) horizontal.push_back(l.y1 == l.y2);
  // The next row would be 41.5 and the next column 60.5, both outside the rectangle.
  ASSERT_EQ(lines.size(), 3U + 5U) << "rows 20.5, 27.5, 34.5; columns 20.5, 28.5, ..., 52.5";
  EXPECT_THAT(horizontal, ElementsAre(true, true, true, false, false, false, false, false));

  fill.clear();
  IGrHatchStyle(-1, 2, 4);
  polygon({20, 60, 60, 20}, {20, 20, 40, 40});
  for (const DeviceLine& l : linesOf(fill.screen)) EXPECT_FLOAT_EQ(l.x1, l.x2) << "vertical lines only";
}

TEST_F(PolygonFill, TheHardcopyGetsTheBracketAroundItsOwnLinesAndTheScreenOnlyItsOwn) {
  fill.hardcopy.report.pageWidth = 400;
  fill.hardcopy.report.pageHeight = 300;
  openFillHardcopy();
  IGrHatchStyle(1, 2, 3);
  polygon({20, 80, 80, 20}, {10.3F, 10.3F, 40, 40});
  const std::vector<int> hardcopy = fill.hardcopy.opcodes();
  ASSERT_GE(hardcopy.size(), 3U);
  EXPECT_EQ(hardcopy.front(), 15);
  EXPECT_EQ(fill.hardcopy.commands.front().params.code, 1);
  EXPECT_EQ(hardcopy.back(), 15);
  EXPECT_EQ(fill.hardcopy.commands.back().params.code, -1);
  EXPECT_EQ(fill.hardcopy.commands.back().params.count, 4) << "the closing opcode carries the polygon again";
  // The hardcopy's lines start at the polygon's low limit itself, 7.5 apart (300 / 40).
  const std::vector<DeviceLine> lines = linesOf(fill.hardcopy);
  // Four outline lines come first, then the hatch; a fifth hatch line at 40.3 would lie above the
  // top edge at 40.
  ASSERT_EQ(lines.size(), 4U + 4U);
  EXPECT_THAT(heightsOf({lines.begin() + 4, lines.end()}), ElementsAre(10.3F, 17.8F, 25.3F, 32.8F));
  // Each device is switched off while the other's lines are drawn, since their spacing and
  // starting rows differ. Both must be on again afterwards, as the last two checks require.
  for (const RecordedCommand& command : fill.screen.withOpcode(2)) EXPECT_EQ(command.hardcopyOpen, 0);
  for (const RecordedCommand& command : fill.hardcopy.withOpcode(2)) EXPECT_EQ(command.screenOn, 0);
  EXPECT_EQ(linesOf(fill.screen).size(), 4U + 5U);
  EXPECT_EQ(state().screenOn, 1);
  EXPECT_EQ(state().hardcopyOpen, 1);
}

TEST_F(PolygonFill, ATwoColourSoftFillDrawsItsSecondSetInColourZeroOrThePreviousColour) {
  fill.hardcopy.softFillRequest = 2;
  fill.hardcopy.lineSpacing = 10;
  fill.hardcopy.report.colourCount = 2;
  openFillHardcopy();
  IGrHatchStyle(3);
  struct Row {
    const char* name;
    int previous, current;
    int colourCount;
    int secondSetColour;  // -1: no second set
  };
  const Row rows[] = {
      {"a second set in colour 0", 3, 5, 2, 0},
      {"the current colour is 0: the previous one", 3, 0, 2, 3},
      {"more colours: the previous one", 3, 5, 256, 3},
      {"a single colour: no second set", 3, 5, 1, -1},
  };
  for (const Row& row : rows) {
    // The hardcopy stays open for all the rows, so the colour count is changed in the state and
    // not in the driver's report.
    state().hardcopyInfo.colourCount = row.colourCount;
    // Setting two colours in turn makes the first one the previous colour and the second the
    // current one.
    IGrColourN(row.previous);
    IGrColourN(row.current);
    fill.clear();
    polygon({10, 110, 110, 10}, {10, 10, 50, 50});
    std::vector<float> firstSet;
    std::vector<float> secondSet;
    std::vector<int> colours;
    for (const RecordedCommand& command : fill.hardcopy.commands) {
      if (command.opcode == 3) colours.push_back(command.curIndex);
      // The first colour command divides the lines: those before it belong to the first set, those
      // after it to the second.
      if (command.opcode == 2) (colours.empty() ? firstSet : secondSet).push_back(command.params.y[0]);
    }
    EXPECT_THAT(firstSet, ElementsAre(10, 20, 30, 40)) << row.name;
    if (row.secondSetColour < 0) {
      EXPECT_THAT(colours, IsEmpty()) << row.name;
      continue;
    }
    // The second set lies half a spacing above the first, at 10 + 5, so the two interleave.
    EXPECT_THAT(secondSet, ElementsAre(15, 25, 35, 45)) << row.name;
    // Restoring takes two colour commands, because setting a colour turns the current one into the
    // previous one. Sending the old previous colour and then the old current colour brings back
    // both, as checked next.
    EXPECT_THAT(colours, ElementsAre(row.secondSetColour, row.previous, row.current)) << row.name << ": then back";
    EXPECT_EQ(state().curIndex, row.current) << row.name;
    EXPECT_EQ(state().prevIndex, row.previous) << row.name;
  }
  EXPECT_THAT(fill.screen.withOpcode(2), IsEmpty()) << "the screen fills by itself";
}

TEST_F(PolygonFill, APolygonTooComplexForOneScanLineReports49AndStops) {
  // A comb: the base, two sides and 2 T zigzag edges, all crossing the rows between 10 and 50.
  auto comb = [](int teeth, std::vector<float>& x, std::vector<float>& y) {
    // After the base, 2 T + 1 points run from x 200 back to 0, alternating between heights 50 and
    // 10. A row between those heights crosses 2 T zigzag edges and the two sides: 100 for 49
    // teeth, 98 for 48.
    x = {0, 200};
    y = {0, 0};
    for (int i = 0; i <= 2 * teeth; ++i) {
      x.push_back(200.0F - static_cast<float>(i) * 200.0F / static_cast<float>(2 * teeth));
      y.push_back(i % 2 == 0 ? 50.0F : 10.0F);
    }
  };
  fill.screen.softFillRequest = 1;
  openFillHardcopy();
  IGrHatchStyle(4);
  std::vector<float> x, y;
  comb(49, x, y);  // 100 edges across the row 30.5
  const std::vector<std::string> reports = reportsOf([&] { polygon(x, y); });
  EXPECT_THAT(reports, ElementsAre("Internal routine:YYPolygon Error=  49:Fill too complex in IGrPolygonComplex"));
  // Rows 0.5 to 9.5 cross just the two sides and give one line each; the fill stops at the first
  // row that reaches the teeth.
  EXPECT_EQ(linesOf(fill.screen).size(), 10U) << "the rows below the teeth stay drawn";
  EXPECT_EQ(state().screenOn, 1);
  EXPECT_EQ(state().hardcopyOpen, 1);
  EXPECT_EQ(fill.hardcopy.opcodes().back(), 15) << "the bracket is closed";

  fill.clear();
  comb(48, x, y);  // 98 edges
  EXPECT_THAT(reportsOf([&] { polygon(x, y); }), IsEmpty());
  const std::vector<float> rows = heightsOf(linesOf(fill.screen));
  // A row through the teeth is drawn as several separate lines, so distinct heights are counted
  // instead of lines.
  EXPECT_EQ(std::set<float>(rows.begin(), rows.end()).size(), 50U) << "every row 0.5 .. 49.5";
}

TEST_F(PolygonFill, OpenAndClosedPolygonsDrawTheSameAndThePenEndsAtTheFirstPoint) {
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  polygon({10, 50, 30}, {10, 12, 30}, 0);
  const std::vector<DeviceLine> open = linesOf(fill.screen);
  fill.clear();
  // The first point is repeated at the end, which must add no line to the fill.
  polygon({10, 50, 30, 10}, {10, 12, 30, 10}, 0);
  const std::vector<DeviceLine> closed = linesOf(fill.screen);
  ASSERT_EQ(open.size(), closed.size());
  for (std::size_t i = 0; i < open.size(); ++i) EXPECT_FLOAT_EQ(open[i].x2, closed[i].x2);
  EXPECT_FLOAT_EQ(state().penX, 10);
  EXPECT_FLOAT_EQ(state().penY, 10);
}

TEST_F(PolygonFill, DegenerateAndUndefinedPolygonsDrawNothingOrADefinedFill) {
  fill.screen.softFillRequest = 1;
  IGrHatchStyle(4);
  // The pen starts away from (30, 40), so the check below proves that the polygon moved it.
  IGrPenMove(1, 2);
  polygon({30}, {40}, 0);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty()) << "a single point";
  EXPECT_FLOAT_EQ(state().penX, 30) << "the pen moves to it";
  polygon({30, 30}, {40, 40}, 0);
  // One undefined coordinate is enough to drop the whole polygon, though its other points could be
  // drawn.
  polygon({10, std::numeric_limits<float>::quiet_NaN(), 30}, {10, 12, 30});
  polygon({500, 600, 550}, {10, 10, 40});
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty()) << "a repeated point, a point not a number, outside the window";

  polygon({10, 60, 10, 60}, {10, 40, 40, 10});  // a bow tie: crossing itself at (35, 25)
  const std::vector<DeviceLine> bowTie = linesOf(fill.screen);
  ASSERT_EQ(bowTie.size(), 30U);
  // Each slanting edge moves 50 / 30 sideways per row. Row 10.5 is half a row above the base and
  // loses half that at both ends, leaving about 48.3.
  EXPECT_NEAR(bowTie[0].x2 - bowTie[0].x1, 50 - 50.0 / 30.0 * 2 * 0.5, 1e-3) << "the lowest row, nearly full";
  EXPECT_NEAR(bowTie[14].x2 - bowTie[14].x1, 50.0 / 30.0, 1e-3) << "row 24.5: the narrowest, next to the crossing";

  fill.clear();
  polygon({-1e30F, 1e30F, 1e30F, -1e30F}, {-1e30F, -1e30F, 1e30F, 1e30F});
  const std::vector<DeviceLine> huge = linesOf(fill.screen);
  // The rows are limited to the window before scanning, so the work depends on its height of 300
  // and not on the polygon's size.
  ASSERT_EQ(huge.size(), 300U) << "one line per row of the window";
  EXPECT_FLOAT_EQ(huge.front().x1, 0);
  // The right end stops just short of 400, which keeps it within pixel column 399.
  EXPECT_FLOAT_EQ(huge.front().x2, 399.99F);
}

}  // namespace
}  // namespace orva
