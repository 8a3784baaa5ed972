// The bracket around presentation drawing: with preserve on, the plot frame becomes the graphics
// area while every user coordinate keeps its place on the surface; the attributes come back.

#include "tests/toolkit/graphics/presentation_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/presentation_units.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace orva {
namespace {

using testing_support::PresentationTest;

using PresentationBracket = PresentationTest;

std::array<float, 2> deviceOf(float x, float y) {
  std::array<float, 2> d{};
  YYUnitsToDevice(x, y, d[0], d[1]);
  return d;
}

TEST_F(PresentationBracket, PreserveClipsToTheFrameAndKeepsEveryUserCoordinateInPlace) {
  // The frame covers x 90..290 and y 10..160 in user units, so the first two probes lie outside it
  // and the third on its bottom edge. The mapping must therefore hold beyond the new area as well.
  const float probes[][2] = {{50, 40}, {300, 250}, {120.5F, 10}};
  for (const int orientation : {0, 90, 180, 270}) {
    state().orientation = orientation;
    IGrArea(0.1F, 0.2F, 0.9F, 0.95F);  // inside the surface: its last 0.01 pixel is never drawn on
    IGrUnits(-10, -20, 390, 280);
    IPgPlotMargins(0.25F, 0.1F, 0.75F, 0.6F);
    std::array<std::array<float, 2>, 3> before{};
    // Taken before the save, since the save is what replaces the area and the units.
    for (int k = 0; k < 3; ++k) before[k] = deviceOf(probes[k][0], probes[k][1]);
    const float refWidth = state().refUnitsWidth, areaWidth = state().areaWidth;
    IPgPreserveState("P");
    YYPgStateSave();
    for (int k = 0; k < 3; ++k) {
      const auto after = deviceOf(probes[k][0], probes[k][1]);
      EXPECT_NEAR(after[0], before[k][0], 1e-3F) << orientation;
      EXPECT_NEAR(after[1], before[k][1], 1e-3F) << orientation;
    }
    EXPECT_FLOAT_EQ(plot().frameLeft, 0) << "the frame is the whole area now";
    EXPECT_FLOAT_EQ(plot().frameTop, 1);
    EXPECT_FLOAT_EQ(state().refUnitsWidth, refWidth) << "text sizes stay tied to the outer area";
    EXPECT_FLOAT_EQ(state().areaWidth, areaWidth);
    if (orientation == 0) {
      // The frame's fractions are applied to the outer area, which is 0.8 wide and 0.75 high: the
      // left side comes to 0.3 and the top to 0.65.
      EXPECT_FLOAT_EQ(state().areaX0, 0.1F + 0.25F * 0.8F);
      EXPECT_FLOAT_EQ(state().areaY1, 0.2F + 0.6F * 0.75F);
    }
    YYPgStateRestore();
    // The restore has to undo area, units and frame together; any one left behind would shift
    // later drawing.
    EXPECT_FLOAT_EQ(state().areaX0, 0.1F);
    EXPECT_FLOAT_EQ(state().unitsX1, 390);
    EXPECT_FLOAT_EQ(plot().frameRight, 0.75F);
    // Preserve is switched off again so that the next orientation sets its area and units up from
    // a plain state.
    IPgPreserveState("");
  }
  state().orientation = 0;
}

TEST_F(PresentationBracket, AttributesAndTextWordsComeBack) {
  IGrColourN(31);
  IGrHatchStyle(2, 4, 1);
  state().justifyHorizontal = 2;
  state().slant = 0.4663F;
  YYPgStateSave();
  IGrColourN(63);
  IGrHatchStyle(4);
  // outlineFill was never set above, so the 1 expected later is the value it had when the state
  // was saved.
  state().outlineFill = 0;
  state().justifyHorizontal = 0;
  state().slant = 0;
  YYPgStateRestore();
  EXPECT_EQ(state().curIndex, 31);
  EXPECT_EQ(state().hatchStyle, 2);
  EXPECT_EQ(state().hatchDensity, 4);
  EXPECT_EQ(state().outlineFill, 1);
  EXPECT_EQ(state().justifyHorizontal, 2);
  EXPECT_FLOAT_EQ(state().slant, 0.4663F);
  EXPECT_FLOAT_EQ(state().areaX0, 0) << "without preserve the area stays";
}

TEST_F(PresentationBracket, UndefinedValuesAreNoNumbersAndTheMissingValue) {
  // A huge negative number is still an ordinary value; the limits are NaN and infinity.
  EXPECT_TRUE(YYPgValueDefined(-1e30F));
  EXPECT_FALSE(YYPgValueDefined(std::numeric_limits<float>::quiet_NaN()));
  EXPECT_FALSE(YYPgValueDefined(std::numeric_limits<float>::infinity()));
  // Once the test is on, the missing value is matched exactly: -999 is undefined, while -999.5
  // beside it still counts as data.
  plot().missingTest = 1;
  plot().missingValue = -999;
  EXPECT_FALSE(YYPgValueDefined(-999));
  EXPECT_TRUE(YYPgValueDefined(-999.5F));
}

}  // namespace
}  // namespace orva
