// The text state's reaction to area and angle changes: reference sizes, the text angle and its
// direction factors, and the font announced to the devices.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

// Drives the text state through YYTextAngle, IGrArea, YYTextRescale and YYTextFontApply, then
// checks the fields left in state() and the opcodes that each recording device received. The state
// is shared between tests, so what one changes has to be put back. TearDown sets the orientation
// to 0 before it calls YYTextAngle(0), because the total angle is the text angle plus the
// orientation; the fixture's own TearDown comes last.
class TextState : public GraphicsTest {
 protected:
  void TearDown() override {
    state().orientation = 0;
    YYTextAngle(0);
    GraphicsTest::TearDown();
  }
};

TEST_F(TextState, AnglesAreReducedToOneTurnAndTheOrientationAdded) {
  struct Row {
    float angle;
    int orientation;
    float text, total;
  };
  // Traced: -30 gains one turn and becomes 330; 300 plus orientation 90 is 390, which is reduced
  // to 30. NaN and infinity count as angle 0, so the total is the orientation alone.
  const Row rows[] = {
      {-30, 0, 330, 330}, {725, 0, 5, 5}, {300, 90, 300, 30}, {360, 0, 0, 0}, {-720, 270, 0, 270},
      {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0},     {std::numeric_limits<float>::infinity(), 180, 0, 180},
      {-1e20F, 0, 0, 0},
  };
  for (const Row& row : rows) {
    state().orientation = row.orientation;
    YYTextAngle(row.angle);
    EXPECT_GE(state().textAngle, 0) << row.angle;
    EXPECT_LT(state().textAngle, 360) << row.angle;
    // Neighbouring floats near 1e20 lie much more than 360 apart, so the -1e20 row is held only to
    // the range 0 to 360. The second condition lets NaN and infinity through to the exact check.
    if (std::fabs(row.angle) < 1e6F || !std::isfinite(row.angle)) {
      EXPECT_NEAR(state().textAngle, row.text, 1e-4) << row.angle;
      EXPECT_NEAR(state().totalAngle, row.total, 1e-4) << row.angle;
    }
  }
}

TEST_F(TextState, DirectionFactorsCarryTheAspectOfSurfaceAreaAndFractions) {
  IGrArea(0, 0, 0.5F, 1);  // 200 x 300 device pixels, fractions 0.5 x 1
  openHardcopy();
  // Drops what the area change and the opening sent, so that the opcode 33 below can only come
  // from YYTextAngle.
  devices.clear();
  YYTextAngle(90);
  // r = (400 / 300) x (299.99 / 200) x (0.5 / 1) = 0.99997
  const float r = (400.0F / 300) * ((kHeight - 0.01F) / 200) * 0.5F;
  EXPECT_NEAR(state().textDirection[0], 0, 1e-6);
  EXPECT_NEAR(state().textDirection[1], r, 1e-5);
  EXPECT_NEAR(state().textDirection[2], 1 / r, 1e-5);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(33));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(33));
}

TEST_F(TextState, RescalingKeepsTheReferenceSizesInOrientationOrder) {
  state().orientation = 90;
  IGrArea(0, 0, 0.5F, 1);
  // Orientation 90 swaps the axes: the X reference takes the height, 299.99, and the Y reference
  // the width, 399.99. The area of 200 x 299.99 pixels is stored swapped in the same way.
  EXPECT_FLOAT_EQ(state().textRefSurfaceX, kHeight - 0.01F);
  EXPECT_FLOAT_EQ(state().textRefSurfaceY, kWidth - 0.01F);
  EXPECT_FLOAT_EQ(state().textRefAreaX, kHeight - 0.01F);
  EXPECT_FLOAT_EQ(state().textRefAreaY, 200);
  EXPECT_FLOAT_EQ(state().textAspect, 300.0F / 400);
}

TEST_F(TextState, WithTheScreenOffTheCellsFollowFromTheCharacterSize) {
  state().screenOn = 0;
  state().hardcopyInfo.pageWidth = 1000;
  state().hardcopyInfo.pageHeight = 500;
  YYTextRescale();
  EXPECT_FLOAT_EQ(state().textAspect, 2) << "the hardcopy page's aspect";
  // The counts are the inverse of the relative character size: a width of 1/75 gives 75 cells
  // across.
  EXPECT_NEAR(state().cellsAcross, 75, 1e-3);
  EXPECT_NEAR(state().cellsDown, 30, 1e-3);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
  state().screenOn = 1;
}

TEST_F(TextState, TheFontGoesToTheScreenUnlessStrokeTextIsOn) {
  openHardcopy();
  YYTextFontApply();
  state().strokeMode = 1;
  YYTextFontApply();
  state().strokeMode = 0;
  // Of the two calls the screen sees only the first, made before stroke mode; the hardcopy is told
  // both times.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(21));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(21, 21));
  // The requested family stays 0 while effectiveFamily takes the substitute, so a later change of
  // quality can choose another one.
  state().fontFamily = 0;
  state().textQuality = 2;
  YYTextFontApply();
  EXPECT_EQ(state().effectiveFamily, 2) << "a named typeface falls back to swiss above quality 0";
  state().textQuality = 0;
  YYTextFontApply();
  EXPECT_EQ(state().effectiveFamily, 1);
  state().fontFamily = 102;
  state().deviceCellWidth = 8;
  state().deviceCellHeight = 0;
  YYTextFontApply();
  // 400 pixels over a device cell of 8 gives 50 cells across.
  EXPECT_FLOAT_EQ(state().cellsAcross, kWidth / 8.0F) << "device cells of families 101..103";
  EXPECT_FLOAT_EQ(state().cellsDown, 1) << "a cell of no height gives no infinite count";
  state().fontFamily = 1;
}

}  // namespace
}  // namespace orva
