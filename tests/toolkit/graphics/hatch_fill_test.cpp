// Line spacing of hatching and software fills, and the hatch lines over a polygon.

#include "tests/toolkit/graphics/fill_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_lines.h"
#include "toolkit/graphics/hatch_fill.h"
#include "toolkit/graphics/hatch_spacing.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::DeviceLine;
using testing_support::FillTest;
using testing_support::linesOf;

// Receives the outputs of YYHatchSpacing. The start values of -1 and true are ones the screen
// checks do not expect, so an output the routine fails to write there makes a test fail.
struct Spacing {
  float xSpacing = -1, ySpacing = -1, inset = -1;
  int xStep = -1, yStep = -1;
  bool alternate = true;
};

// The hatch style is not a parameter: YYHatchSpacing takes it from the state, so a test calls
// IGrHatchStyle first, along with any surface or page size it depends on.
Spacing spacingOf(int destination, int density) {
  Spacing s;
  YYHatchSpacing(destination, density, s.xSpacing, s.ySpacing, s.xStep, s.yStep, s.inset, s.alternate);
  return s;
}

// Each drawing test stores a polygon, sets a style and calls YYHatchFill with the bounding box and
// vertex count, then reads back the lines recorded for the screen or the hardcopy. The box and the
// count are passed separately from the vertices, so they have to be changed together with them.
class HatchFill : public FillTest {
 protected:
  // Puts the polygon into the vertex buffers, device pixels.
  static void setPolygon(const std::vector<float>& x, const std::vector<float>& y) {
    vertexBuffers().VertexX = x;
    vertexBuffers().VertexY = y;
  }
  // A line of no length passes both this check and isVertical.
  static bool isHorizontal(const DeviceLine& l) { return l.y1 == l.y2; }
  static bool isVertical(const DeviceLine& l) { return l.x1 == l.x2; }
  // The product makes the drawing direction irrelevant: (0, 0) to (8, 7) and its reverse both give
  // 56. Horizontal and vertical lines give 0 and are not rising.
  static bool isRising(const DeviceLine& l) { return (l.x2 - l.x1) * (l.y2 - l.y1) > 0; }
};

TEST_F(HatchFill, TheScreenSpacingFollowsTheSurfaceAndTheDensity) {
  state().surfaceWidth = 800;
  state().surfaceHeight = 600;
  IGrHatchStyle(1);
  struct Row {
    int density, yStep, xStep;
  };
  // Steps are whole fractions of the surface, cut to integers. Density 2 gives 600 / 40 = 15 rows
  // and 800 / 50 = 16 columns. Density 9 lies outside the table and gets the same steps as density
  // 2.
  for (const Row row : {Row{1, 20, 26}, Row{2, 15, 16}, Row{3, 10, 8}, Row{4, 6, 4}, Row{5, 3, 2}, Row{9, 15, 16}}) {
    const Spacing s = spacingOf(kScreenDestination, row.density);
    EXPECT_EQ(s.yStep, row.yStep) << "density " << row.density;
    EXPECT_EQ(s.xStep, row.xStep) << "density " << row.density;
    EXPECT_FLOAT_EQ(s.ySpacing, static_cast<float>(row.yStep)) << "the spacings equal the steps";
    EXPECT_FLOAT_EQ(s.xSpacing, static_cast<float>(row.xStep));
    EXPECT_FLOAT_EQ(s.inset, 0);
    EXPECT_FALSE(s.alternate);
  }
  // On 10 x 10 the same fractions are 0.25 and 0.2, which would cut to a step of 0, so the lower
  // limit takes over.
  state().surfaceWidth = 10;
  state().surfaceHeight = 10;
  const Spacing tiny = spacingOf(kScreenDestination, 2);
  EXPECT_EQ(tiny.yStep, 2) << "at least 2 pixels on a tiny surface";
  EXPECT_EQ(tiny.xStep, 2);
  IGrDrawMode("E");
  EXPECT_FLOAT_EQ(spacingOf(kScreenDestination, 2).inset, 1) << "fill lines inset while drawing in a mode";
  EXPECT_FLOAT_EQ(spacingOf(kHardcopyDestination, 2).inset, 0) << "on the screen side only";
}

TEST_F(HatchFill, SolidFillsStepOneRowOrTwoForTwoColoursOnTheScreenAndTheDriversSpacingOnTheHardcopy) {
  IGrHatchStyle(4);
  EXPECT_EQ(spacingOf(kScreenDestination, 2).yStep, 1);
  IGrHatchStyle(3);
  // Style 3 takes its row step from this field, while style 4 gave one row before the field was
  // set.
  state().softFillScreen = 2;
  EXPECT_EQ(spacingOf(kScreenDestination, 2).yStep, 2);
  state().softFillScreen = 1;
  EXPECT_EQ(spacingOf(kScreenDestination, 2).yStep, 1);
  // The spacing keeps its fraction and the step is cut to an integer, so 2.5 is reported as a
  // spacing of 2.5 with a step of 2. Code that uses both has to allow for the difference.
  state().hardcopyInfo.softFillStep = 2.5F;
  Spacing hardcopy = spacingOf(kHardcopyDestination, 2);
  EXPECT_FLOAT_EQ(hardcopy.ySpacing, 2.5F);
  EXPECT_EQ(hardcopy.yStep, 2);
  EXPECT_FALSE(hardcopy.alternate) << "filled lines keep their direction";
  state().hardcopyInfo.softFillStep = 0.3F;
  hardcopy = spacingOf(kHardcopyDestination, 2);
  EXPECT_FLOAT_EQ(hardcopy.ySpacing, 0.3F);
  EXPECT_EQ(hardcopy.yStep, 1) << "a step of at least 1";
}

TEST_F(HatchFill, TheHardcopySpacingFollowsItsPageWithoutRounding) {
  IGrHatchStyle(2);
  // The hardcopy uses its own page size instead of the surface size, and only the integer steps
  // lose the fraction.
  state().hardcopyInfo.pageWidth = 1000;
  state().hardcopyInfo.pageHeight = 700;
  Spacing s = spacingOf(kHardcopyDestination, 2);
  EXPECT_FLOAT_EQ(s.ySpacing, 17.5F) << "700 / 40";
  EXPECT_EQ(s.yStep, 17);
  EXPECT_FLOAT_EQ(s.xSpacing, 20) << "1000 / 50";
  EXPECT_TRUE(s.alternate);
  state().hardcopyInfo.pageWidth = 10;
  state().hardcopyInfo.pageHeight = 10;
  // The hardcopy's lower limit is 1, against 2 on the screen.
  s = spacingOf(kHardcopyDestination, 5);
  EXPECT_EQ(s.yStep, 1) << "steps of at least 1 on a tiny page";
  EXPECT_EQ(s.xStep, 1);
}

TEST_F(HatchFill, ACrossHatchDrawsItsDirectionFirstThenThePartner) {
  setPolygon({20, 120, 120, 20}, {20, 20, 100, 100});
  // The arguments are style, density and direction. Style 2 draws two families; direction 4 starts
  // with the vertical one, 3 is horizontal and 1 a rising diagonal.
  IGrHatchStyle(2, 2, 4);
  YYHatchFill(kScreenDestination, 20, 20, 120, 100, 4);
  std::vector<DeviceLine> lines = linesOf(fill.screen);
  ASSERT_FALSE(lines.empty());
  // The first horizontal line splits the list in two. Checking both halves proves the order, since
  // an interleaved line of the other family would fail one of them.
  const auto firstHorizontal =
      std::find_if(lines.begin(), lines.end(), [](const DeviceLine& l) { return isHorizontal(l); });
  ASSERT_NE(firstHorizontal, lines.end());
  EXPECT_TRUE(std::all_of(lines.begin(), firstHorizontal, isVertical)) << "vertical lines first";
  EXPECT_TRUE(std::all_of(firstHorizontal, lines.end(), isHorizontal)) << "then horizontal ones";
  // Screen steps on 400 x 300: x 8, y 7; lines at the multiples within the box.
  EXPECT_FLOAT_EQ(lines.front().x1, 24);
  // Lines lie on multiples of the step counted from the surface origin, not from the polygon's
  // edge at 20: 3 x 8 = 24 and 3 x 7 = 21 are the first ones inside.
  EXPECT_FLOAT_EQ(firstHorizontal->y1, 21);
  EXPECT_EQ(firstHorizontal - lines.begin(), 12) << "x = 24, 32, ..., 112; 120 only touches the right edge";
  EXPECT_EQ(lines.end() - firstHorizontal, 12) << "y = 21, 28, ..., 98";

  // Without this the vertical and horizontal lines recorded above would still head the list.
  fill.clear();
  IGrHatchStyle(2, 2, 1);
  YYHatchFill(kScreenDestination, 20, 20, 120, 100, 4);
  lines = linesOf(fill.screen);
  const auto firstFalling = std::find_if(lines.begin(), lines.end(), [](const DeviceLine& l) { return !isRising(l); });
  ASSERT_NE(firstFalling, lines.begin());
  EXPECT_TRUE(std::all_of(firstFalling, lines.end(), [](const DeviceLine& l) { return !isRising(l); }))
      << "rising diagonals, then falling ones";
}

TEST_F(HatchFill, DiagonalHatchLinesBelongToOneFamilyOfTheSurface) {
  IGrHatchStyle(1, 2, 1);
  const int sx = 8, sy = 7;  // the screen steps on 400 x 300
  // Fractional shifts move the polygon off the step grid, which shows that the lines stay anchored
  // to the surface. Neighbouring shapes with the same hatch therefore line up.
  for (const float shift : {0.0F, 13.3F, 61.7F}) {
    fill.clear();
    // Only the second vertex moves in y, to 101.7 at most, so the polygon still spans 25 to 110 as
    // passed to YYHatchFill.
    setPolygon({30 + shift, 90 + shift, 60 + shift}, {25, 40 + shift, 110});
    YYHatchFill(kScreenDestination, 30 + shift, 25, 90 + shift, 110, 3);
    const std::vector<DeviceLine> lines = linesOf(fill.screen);
    ASSERT_GE(lines.size(), 5U) << shift;
    for (const DeviceLine& l : lines) {
      for (const auto& [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
        // With steps 8 and 7, point (8, 7) gives (56 - 56) / 56 = 0 and (8, 0) gives 56 / 56 = 1,
        // so neighbouring lines differ by exactly 1.
        const double family = (x * sy - y * sx) / (sx * sy);  // a whole number on the family's lines
        EXPECT_NEAR(family, std::round(family), 1e-3) << "shift " << shift << " at (" << x << ", " << y << ")";
      }
      EXPECT_NEAR((l.y2 - l.y1) / (l.x2 - l.x1), static_cast<float>(sy) / sx, 1e-3) << "slope y step over x step";
    }
  }
}

TEST_F(HatchFill, ALineMeetingThePolygonAtOneVertexGivesALineOfNoLength) {
  setPolygon({50, 60, 50, 40}, {21, 31, 41, 31});  // a diamond whose lowest vertex lies on the line y = 21
  IGrHatchStyle(1, 2, 3);
  YYHatchFill(kScreenDestination, 40, 21, 60, 41, 4);
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  ASSERT_EQ(lines.size(), 3U) << "y = 21, 28, 35";
  // Both edges at the lowest vertex lie above the line, so the vertex counts twice and the pair
  // 50, 50 becomes a line of no length.
  EXPECT_FLOAT_EQ(lines[0].x1, 50);
  EXPECT_FLOAT_EQ(lines[0].x2, 50);
  EXPECT_FLOAT_EQ(lines[0].y1, 21);
  // At y = 28 the line is 7 above the vertex and the edges have slope 1, hence 50 - 7 and 50 + 7.
  EXPECT_FLOAT_EQ(lines[1].x1, 43) << "the next line crosses the two lower edges";
  EXPECT_FLOAT_EQ(lines[1].x2, 57);
}

TEST_F(HatchFill, ALineThroughAVertexWhereTheBoundaryPassesCountsItOnce) {
  // A U shape whose left side has a vertex on the line y = 28: crossings at 19 (once), 40, 60, 80.
  setPolygon({20, 100, 100, 80, 80, 40, 40, 20, 19}, {10, 10, 50, 50, 20, 20, 50, 50, 28});
  IGrHatchStyle(1, 2, 3);
  YYHatchFill(kScreenDestination, 19, 10, 100, 50, 9);
  std::vector<DeviceLine> atVertex;
  for (const DeviceLine& l : linesOf(fill.screen)) {
    // The exact comparison holds because 28 = 4 x 7 is a whole number and has no rounding error.
    if (l.y1 == 28) atVertex.push_back(l);
  }
  // The crossings 19, 40, 80 and 100 pair up as 19 to 40 and 80 to 100. Counting 19 twice would
  // shift the pairs to 19 to 19 and 40 to 80, filling the gap.
  ASSERT_EQ(atVertex.size(), 2U) << "the two arms, not the gap between them";
  EXPECT_FLOAT_EQ(atVertex[0].x1, 19);
  EXPECT_FLOAT_EQ(atVertex[0].x2, 40);
  EXPECT_FLOAT_EQ(atVertex[1].x1, 80);
  EXPECT_FLOAT_EQ(atVertex[1].x2, 100);
}

TEST_F(HatchFill, HardcopyHatchLinesAlternateTheirDirection) {
  state().hardcopyInfo.pageWidth = 400;
  state().hardcopyInfo.pageHeight = 300;  // y spacing 7.5
  setPolygon({10, 200, 200, 10}, {10, 10, 60, 60});
  IGrHatchStyle(1, 2, 3);
  // The hardcopy is switched on and the screen off just for the call, so the lines can reach only
  // one recorder.
  state().hardcopyOpen = 1;
  state().screenOn = 0;
  YYHatchFill(kHardcopyDestination, 10, 10, 200, 60, 4);
  state().screenOn = 1;
  state().hardcopyOpen = 0;
  const std::vector<DeviceLine> lines = linesOf(fill.hardcopy);
  // The family starts at 7 (a multiple of the step 7) with index 0 and goes on 7.5 apart; the
  // lines with odd indices (14.5 first) run from right to left.
  ASSERT_EQ(lines.size(), 7U) << "y = 14.5, 22, ..., 59.5";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FLOAT_EQ(lines[i].y1, 14.5F + 7.5F * static_cast<float>(i));
    EXPECT_FLOAT_EQ(lines[i].x1, i % 2 == 0 ? 200 : 10) << "line " << i;
  }
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
}

TEST_F(HatchFill, NothingIsHatchedWithoutAStyleAVertexOrAFiniteShape) {
  setPolygon({20, 120, 70}, {20, 20, 100});
  IGrHatchStyle(0);
  YYHatchFill(kScreenDestination, 20, 20, 120, 100, 3);
  // The style is set back to a drawing one, so that the next two calls are stopped by the zero
  // count and by the NaN, not by style 0.
  IGrHatchStyle(1);
  YYHatchFill(kScreenDestination, 20, 20, 120, 100, 0);
  setPolygon({20, std::nanf(""), 70}, {20, 20, 100});
  YYHatchFill(kScreenDestination, 20, 20, 120, 100, 3);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
}

TEST_F(HatchFill, AHugePolygonGetsOnlyTheLinesTheWindowHoldsAndASpacingOfNoSizeNone) {
  // The line range has to be cut to the window before lines are made; 2e30 / 7 of them could never
  // be drawn.
  setPolygon({-1e30F, 1e30F, 1e30F, -1e30F}, {-1e30F, -1e30F, 1e30F, 1e30F});
  IGrHatchStyle(2, 2, 1);
  YYHatchFill(kScreenDestination, -1e30F, -1e30F, 1e30F, 1e30F, 4);
  const std::vector<DeviceLine> lines = linesOf(fill.screen);
  // Each diagonal family has about 650 / 7 = 93 lines, so two give about 186.
  EXPECT_GT(lines.size(), 50U);
  EXPECT_LT(lines.size(), 200U) << "about (300 + 400 x 7 / 8) / 7 lines per family";
  for (const DeviceLine& l : lines) {
    EXPECT_TRUE(l.x1 >= -0.001F && l.x1 <= 400 && l.y1 >= -0.001F && l.y1 <= 300) << l.x1 << ", " << l.y1;
  }

  fill.clear();
  // A page height of 0 makes the spacing 0, which must end in no lines instead of an endless row
  // of them.
  state().hardcopyInfo = {};  // a page of no size
  state().hardcopyOpen = 1;
  state().screenOn = 0;
  YYHatchFill(kHardcopyDestination, -1e30F, -1e30F, 1e30F, 1e30F, 4);
  state().screenOn = 1;
  state().hardcopyOpen = 0;
  EXPECT_THAT(fill.hardcopy.opcodes(), IsEmpty());
}

TEST(FillLines, LinesFromAFarOriginKeepTheirLatticeAndTooManyGiveNone) {
  // Origin 3 and spacing 5 give 23, 28, 33 and 38 between 20 and 40. Odd and even refer to the
  // index counted from the origin, 23 = 3 + 4 x 5, not to the position in the range.
  const FillLines near(3, 5, 20, 40);
  EXPECT_EQ(near.count(), 4);
  EXPECT_DOUBLE_EQ(near.position(0), 23);
  EXPECT_FALSE(near.hasOddIndex(0)) << "23 is line 4 of the family";
  EXPECT_TRUE(near.hasOddIndex(1));
  // Doubles near 1e30 are multiples of 16, so the lattice falls on 0, 16, ..., 96, which is seven
  // lines.
  const FillLines far(-1e30, 16, 0, 100);
  EXPECT_EQ(far.count(), 7);
  EXPECT_NEAR(std::fmod(far.position(0) - std::fmod(-1e30, 16), 16), 0, 1e-9);
  EXPECT_EQ(FillLines(0, 1e-9, 0, 100).count(), 0) << "more than the most lines";
  EXPECT_EQ(FillLines(0, 0, 0, 100).count(), 0);
  EXPECT_EQ(FillLines(0, 1, 0, 100, false).count(), 100) << "100 itself excluded";
}

TEST(SortCrossings, KeysAreSortedWithTheirCompanionsBothShortAndLong) {
  std::array<float, 5> shortKey = {3, 1, 2, 1, 0};
  std::array<float, 5> shortCompanion = {30, 10, 20, 11, 0};
  // The bounds are 1-based and inclusive: the first element stays 3, and 1, 2, 1, 0 behind it
  // become 0, 1, 1, 2.
  YYSortCrossings(shortKey, shortCompanion, 2, 5);
  EXPECT_THAT(shortKey, ElementsAre(3, 0, 1, 1, 2)) << "positions 2 to 5 only";
  EXPECT_EQ(shortCompanion[4], 20);
  std::vector<float> key;
  std::vector<float> companion;
  // 17 and 23 share no factor, so the first 23 keys are all different and scattered, and the other
  // 17 repeat some of them.
  for (int i = 0; i < 40; ++i) {
    key.push_back(static_cast<float>((i * 17) % 23));
    companion.push_back(static_cast<float>((i * 17) % 23) * 10);
  }
  // The upper bound 99 exceeds the 40 elements and has to be limited to them.
  YYSortCrossings(key, companion, 1, 99);
  EXPECT_TRUE(std::is_sorted(key.begin(), key.end()));
  for (std::size_t i = 0; i < key.size(); ++i) EXPECT_EQ(companion[i], key[i] * 10);
}

}  // namespace
}  // namespace orva
