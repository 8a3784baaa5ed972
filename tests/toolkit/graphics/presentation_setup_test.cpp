// Setting up presentation plots: the plot description, ranges, frame, styles and options, the
// defaults of the graphics state's initialisation, and the transform from data to user units.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/presentation_options.h"
#include "toolkit/graphics/presentation_units.h"
#include "toolkit/graphics/state_init.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <string>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing_support::kNaN;
using testing_support::PresentationTest;

using PresentationSetup = PresentationTest;


// Set counts are held to 1..500, and a type outside the known ones, here 0 and 12, falls back to
// 4. Type 11 is kept.
TEST_F(PresentationSetup, ClampsSetsAndTypes) {
  const int one[] = {1};
  struct Case {
    int type, sets, wantType, wantSets;
  } cases[] = {{8, 600, 8, 500}, {8, 0, 8, 1}, {0, 3, 4, 3}, {12, 3, 4, 3}, {11, 500, 11, 500}};
  for (const Case& c : cases) {
    IPgPlotSetup(c.type, c.sets, one);
    EXPECT_EQ(plot().plotType, c.wantType) << c.type;
    EXPECT_EQ(plot().setCount, c.wantSets) << c.sets;
  }
}

TEST_F(PresentationSetup, GridOfOneColumnKeepsTwoNodesButNoStep) {
  const int counts[] = {1, 1};
  // A single column is stored as nx = 2 with nxLess1 = 0, so the step count does not follow from
  // nx here; a single row keeps nyLess1 = 1.
  IPgPlotSetup(8, 1, counts);
  EXPECT_EQ(plot().nx, 2);
  EXPECT_EQ(plot().ny, 2);
  EXPECT_FLOAT_EQ(plot().nxLess1, 0);
  EXPECT_FLOAT_EQ(plot().nyLess1, 1);
  const int points[] = {7};
  IPgPlotSetup(4, 1, points);
  EXPECT_EQ(plot().nx, 7) << "not a grid type: no rows";
  // Outside the grid types the first count is taken as it is: 7 points, 6 steps.
  EXPECT_FLOAT_EQ(plot().nxLess1, 6);
}

TEST_F(PresentationSetup, OptionBitsGiveTheModesAndThe3DView) {
  const int counts[] = {4, 8};
  // Bit 0 asks for 3-D, which type 8 and type 1 accept and type 3 ignores. Bit 6 asks for the
  // polar frame but gives way to 3-D, as in 65 = 64 + 1. For type 1, adding 32 turns 3-D off
  // again, so the polar frame appears.
  struct Case {
    int type, options, is3D, box3D, gridMode, polar;
  } cases[] = {
      {8, 0, 0, 0, 0, 0},       {8, 5, 1, -1, 1, 0},  {8, 264, 0, 0, 2, 0}, {8, 16, 0, 0, 3, 0},
      {8, 64, 0, 0, 0, 1},      {8, 65, 1, -1, 0, 0}, {3, 1, 0, 0, 0, 0},   {1, 1, 1, 0, 0, 0},
      {1, 1 + 32 + 64, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    IPgPlotSetup(c.type, 2, counts, c.options);
    const std::string what = std::to_string(c.type) + "/" + std::to_string(c.options);
    EXPECT_EQ(plot().is3D, c.is3D) << what;
    EXPECT_EQ(plot().box3D, c.box3D) << what;
    EXPECT_EQ(plot().gridMode, c.gridMode) << what;
    EXPECT_EQ(plot().polarFrame, c.polar) << what;
  }
  IPgPlotSetup(8, 2, counts, 1 + 512);
  // With nx = 4 and ny = 8 the depth is 0.5 * 4 / 8 = 0.25, and the fraction on the next check is
  // 0.6 / 4 = 0.15.
  EXPECT_FLOAT_EQ(plot().boxDepth, 0.25F) << "bit 9, nx <= ny: 0.5 nx / ny";
  EXPECT_FLOAT_EQ(plot().boxFraction, 0.15F) << "0.6 / nx";
}

TEST_F(PresentationSetup, AreaKeepsItsDirectionAndRefusesRangesOfNoSize) {
  IPgArea(5, 0, 2, 1);
  // The span keeps its sign, 2 - 5 = -3, so the axis runs backwards, while xMin and xMax are put
  // in order.
  EXPECT_FLOAT_EQ(plot().xSpan, -3);
  EXPECT_FLOAT_EQ(plot().xMin, 2);
  EXPECT_FLOAT_EQ(plot().xMax, 5);
  IPgPlotMargins(0.2F, 0.1F, 0.8F, 0.9F);
  EXPECT_FLOAT_EQ(YYPgUnitsX(5), state().unitsX0 + 0.2F * state().unitsWidth) << "x1 lands on the frame's left";
  EXPECT_FLOAT_EQ(YYPgUnitsX(2), state().unitsX0 + 0.8F * state().unitsWidth);
  // The x range 3..3 has no size and the y range starts at a NaN. Both axes are reported and
  // replaced by a usable range, so that later divisions by the span stay finite.
  const auto reports = reportsOf([] { IPgArea(3, kNaN, 3, 1); });
  ASSERT_EQ(reports.size(), 2U) << "one report per axis";
  EXPECT_THAT(reports[0], HasSubstr("IPgArea Error=  16"));
  EXPECT_FLOAT_EQ(plot().x2, 1);
  EXPECT_FLOAT_EQ(plot().ySpan, 1);
  EXPECT_THAT(reportsOf([] { IPgUnitsZ(2, 2); }), ElementsAre(HasSubstr("IPgUnitsZ Error=  16")));
  EXPECT_FLOAT_EQ(plot().zSpan, 1);
  IPgUnitsZ(-4, 6);
  EXPECT_FLOAT_EQ(plot().zSpan, 10);
}

TEST_F(PresentationSetup, MarginsOutsideTheirRangeAreSkipped) {
  IPgPlotMargins(0.1F, 0.1F, 0.9F, 0.9F);
  // The four margins are judged one by one: -0.1 and 1.2 are refused and keep their old values,
  // while 0 and 1 are taken.
  IPgPlotMargins(-0.1F, 0, 1, 1.2F);
  EXPECT_FLOAT_EQ(plot().frameLeft, 0.1F);
  EXPECT_FLOAT_EQ(plot().frameBottom, 0);
  EXPECT_FLOAT_EQ(plot().frameRight, 1);
  EXPECT_FLOAT_EQ(plot().frameTop, 0.9F);
  // A bottom of 1 and a right side of 0 are refused although both lie within 0..1, and a NaN is
  // refused as well, so the frame stays as it was.
  IPgPlotMargins(kNaN, 1, 0, kNaN);
  EXPECT_FLOAT_EQ(plot().frameLeft, 0.1F);
  EXPECT_FLOAT_EQ(plot().frameBottom, 0);
  EXPECT_FLOAT_EQ(plot().frameRight, 1);
}

TEST_F(PresentationSetup, ViewAndOptionsAreClamped) {
  // Angles are brought into 0 up to but not including 360: -90 becomes 270, and a full turn either
  // way becomes 0. A NaN is stored as 0.
  const struct {
    float given, stored;
  } rotations[] = {{-90, 270}, {360, 0}, {-360, 0}, {359.9F, 359.9F}, {kNaN, 0}};
  for (const auto& r : rotations) {
    IPgRotation3D(r.given);
    EXPECT_FLOAT_EQ(plot().rotation, r.stored) << r.given;
  }
  IPgRotation3D(90);
  // The cosines are computed ahead for 45 degrees either side of the rotation: cos 45 and cos 135
  // here.
  EXPECT_NEAR(plot().cosRotMinus45, 0.70710677F, 1e-6F);
  EXPECT_NEAR(plot().cosRotPlus45, -0.70710677F, 1e-6F);
  IPgElevation3D(60);
  EXPECT_FLOAT_EQ(plot().elevation, 1);
  IPgElevation3D(-5);
  EXPECT_FLOAT_EQ(plot().elevation, 0);
  IPgConFillSteps(4);
  // A step count of 0 is ignored, not clamped, so the 4 stays.
  IPgConFillSteps(0);
  EXPECT_EQ(plot().fillSteps, 4);
  // These are clamped instead: 1.5 to 1, -2 to 0, the first value of option 19 from 0 to 1, and 12
  // decimals to 9. The decimals are stored in the graphics state, not in the plot.
  IPgOption11(1.5F);
  IPgOption21(-2);
  IPgOption19(0, 3);
  IPgOption20(12);
  IPgOption15(2, 1);
  EXPECT_FLOAT_EQ(plot().option11, 1);
  EXPECT_FLOAT_EQ(plot().option21To23[0], 0);
  EXPECT_THAT(plot().option19, ElementsAre(1, 3));
  EXPECT_EQ(state().contourLabelDecimals, 9);
  EXPECT_EQ(plot().option15Enabled, 0);
}

TEST_F(PresentationSetup, StylesAndNamesOnlyForSetsOneTo500) {
  // An absent argument leaves that attribute as it was, so single styles can be changed without
  // repeating the others.
  IPgSetStyle(3, 7, std::nullopt, 1, 99);
  IPgSetStyle(501, 1, 1, 1, 1, 1);
  IPgSetName(3, "Level twelve");
  EXPECT_EQ(plot().set(3).styleA, 7);
  EXPECT_EQ(plot().set(3).styleB, 2) << "absent: kept";
  EXPECT_EQ(plot().set(3).colourA, 99);
  // Names hold ten characters, and the rest is cut off.
  EXPECT_EQ(plot().set(3).name.view(), "Level twel");
  // The letter P is looked for anywhere in the text and in either case; a text without it switches
  // preserve off.
  IPgPreserveState("keep p");
  EXPECT_EQ(plot().preserve, 1);
  IPgPreserveState("none");
  EXPECT_EQ(plot().preserve, 0);
}

TEST_F(PresentationSetup, StyledSetUpGivesTheColourSchemes) {
  const int counts[] = {10, 10};
  IPgPlotSetup(8, 5, counts, 8, 1);
  // With palette colours the five sets are spread over the index range, and colour B lies 32 above
  // colour A, wrapping included in neither list.
  const int colourA[] = {32, 69, 107, 146, 182};
  const int colourB[] = {64, 101, 139, 178, 214};
  for (int n = 1; n <= 5; ++n) {
    EXPECT_EQ(plot().set(n).colourA, colourA[n - 1]) << n;
    EXPECT_EQ(plot().set(n).colourB, colourB[n - 1]) << n;
    EXPECT_EQ(plot().set(n).styleA, 4) << "bit 3: solid fills";
  }
  EXPECT_EQ(plot().fillSteps, 15) << "150 / 10 sub-steps";
  IGrTrueColour(24);
  IPgPlotSetup(8, 5, counts, 0, 1);
  // In true colour the same scheme gives RGB values with red in the low byte. Without bit 3 the
  // fill style is 0 instead of 4.
  EXPECT_EQ(plot().set(1).colourA, 198 + 256 * 143 + 65536 * 159);
  EXPECT_EQ(plot().set(1).colourB, 57 + 256 * 143 + 65536 * 159);
  EXPECT_EQ(plot().set(1).styleA, 0);
  EXPECT_EQ(plot().set(1).styleB, 5);
  IPgPlotSetup(8, 3, counts, 1 + 4, 1);
  EXPECT_EQ(plot().wallStyle, 4);
  EXPECT_EQ(plot().wallColours[0], 0x838383);
  EXPECT_FLOAT_EQ(plot().option11, 0.6F);
  // Back to palette colours, which the first half of the checks also relies on.
  IGrTrueColour(0);
}

TEST_F(PresentationSetup, TheGraphicsStatesInitialisationPutsTheDefaultsBack) {
  const int counts[] = {3, 3};
  // The plot is first moved away from its defaults, so that the checks below cannot pass on values
  // that were merely left alone.
  IPgPlotSetup(8, 2, counts, 5, 1);
  IPgArea(1, 1, 9, 9);
  IPgSetStyle(2, 9);
  IPgPlotMargins(0.3F, 0.3F, 0.6F, 0.6F);
  IGrInitState();
  const PresentationState& p = plot();
  EXPECT_EQ(p.plotType, 4);
  EXPECT_EQ(p.setCount, 500);
  EXPECT_EQ(p.nx, 1);
  EXPECT_EQ(p.is3D, 0);
  EXPECT_FLOAT_EQ(p.x2, 1);
  // The default frame is 0.1..0.9, not the 0..1 that the fixture sets.
  EXPECT_FLOAT_EQ(p.frameLeft, 0.1F);
  EXPECT_FLOAT_EQ(p.frameTop, 0.9F);
  EXPECT_EQ(p.set(2).styleA, 4);
  // Default colours go up by 32 per set: set 2 has 96.
  EXPECT_EQ(p.set(2).colourA, 32 * 2 + 32);
  EXPECT_EQ(p.surfaceLineColour, -3);
  EXPECT_EQ(state().contourLabelDecimals, -1);
}

}  // namespace
}  // namespace orva
