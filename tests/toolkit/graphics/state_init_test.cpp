// Resetting the graphics state: the command sequence the devices receive, the defaults, the
// screen switched off, and the hardcopy closed and restarted.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/char_widths.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/state_init.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

using StateInit = GraphicsTest;

TEST_F(StateInit, SendsBeginSelectionColoursAttributesAndFontToTheScreen) {
  IGrInitState();
  // 18 begin; the window selection: 24 from the area applied to the window, 1 start; colours 0
  // and 223; drawing mode, line type, pen width, font; then the font applied once more.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(18, 24, 1, 3, 3, 27, 29, 30, 21, 21));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(1)) << "the driver starts even with no hardcopy open";
  EXPECT_EQ(devices.hardcopy.commands[0].params.code, 0);
  EXPECT_EQ(lastError(), 0);
}

TEST_F(StateInit, LeavesTheDefaults) {
  IGrColourN(31);
  IGrHatchStyle(-1, 4, 1);
  IGrUnits(5, 5, 10, 20);
  IGrArea(0.5F, 0.5F, 1, 1);
  IGrPenMove(3, 4);
  charWidths()[10] = 9.0F;
  IGrInitState();
  const GraphicsState& s = state();
  EXPECT_EQ(s.prevIndex, 0) << "previous colour white";
  EXPECT_EQ(s.prevRgb, 0xFFFFFF);
  EXPECT_EQ(s.curIndex, 223) << "current colour black";
  EXPECT_EQ(s.curRgb, 0);
  EXPECT_EQ(s.colourModel, kPaletteModel);
  EXPECT_FLOAT_EQ(s.charWidth, 1.0F / 75);
  EXPECT_FLOAT_EQ(s.charHeight, 1.0F / 30);
  EXPECT_EQ(s.hatchStyle, 0);
  EXPECT_EQ(s.outlineFill, 1);
  EXPECT_EQ(s.hatchDensity, 2);
  EXPECT_EQ(s.hatchDirection, 3);
  EXPECT_EQ(s.penWidthScreen, 1);
  EXPECT_EQ(s.penWidthPicture, 5);
  EXPECT_EQ(s.justifyHorizontal, 1);
  EXPECT_EQ(s.justifyVertical, 2);
  EXPECT_EQ(s.fontFamily, 1);
  EXPECT_FLOAT_EQ(s.unitsX1, 1);
  EXPECT_FLOAT_EQ(s.unitsY1, 1);
  EXPECT_FLOAT_EQ(s.refUnitsHeight, 1);
  EXPECT_FLOAT_EQ(s.areaX0, 0);
  EXPECT_FLOAT_EQ(s.clipX1, kWidth - 0.01F);
  EXPECT_FLOAT_EQ(s.penX, 0);
  EXPECT_FLOAT_EQ(s.penY, 0);
  EXPECT_EQ(s.destKind, kDestWindow);
  EXPECT_EQ(s.destNumber, 0);
  EXPECT_EQ(s.surfaceWidth, kWidth);
  EXPECT_EQ(s.surfaceHeight, kHeight);
  EXPECT_FLOAT_EQ(charWidths()[10], 0.84F) << "character widths restored";
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr");
}

TEST_F(StateInit, WithHNothingReachesTheScreenAndGeometryGoesOnlyToAnOpenHardcopy) {
  for (const char* options : {"H", "xh"}) {
    IGrInitState(options);
    EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << options;
    EXPECT_EQ(state().screenOn, 0);
    openHardcopy();
    IGrLineDraw(0.1F, 0.1F, 0.9F, 0.9F);
    EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
    EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(2));
    devices.clear();
  }
}

TEST_F(StateInit, ClosesAnOpenHardcopy) {
  openHardcopy();
  hardcopyState().PageDirty = true;
  IGrInitState();
  EXPECT_EQ(state().hardcopyOpen, 0);
  // While it is open the hardcopy hears of the new surface (18), the colours and the font; the
  // page is not pending any more when it closes (19); the driver is then started afresh.
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(18, 3, 3, 21, 19, 1));
}

TEST_F(StateInit, KeepsTheHardcopyOptionsOfAnInitialisedDriverOnlyWithP) {
  HardcopyOptions& words = hardcopyOptions();
  HardcopyState& hardcopy = hardcopyState();
  auto setOptions = [&] {
    hardcopy.DriverCode = 5;
    words.options[2] = 7;
    words.extraOptions[1] = 11;
    hardcopy.DefaultFileName = "plot.hpg";
  };
  setOptions();
  IGrInitState("p");
  ASSERT_EQ(devices.hardcopy.commands.size(), 1U);
  EXPECT_EQ(devices.hardcopy.commands[0].params.code, -998) << "the driver keeps its preserved options";
  EXPECT_EQ(words.options[2], 7);
  EXPECT_EQ(words.extraOptions[1], 11);
  EXPECT_EQ(hardcopy.DefaultFileName, "plot.hpg");
  EXPECT_EQ(deviceParams().code, 0);

  devices.clear();
  IGrInitState();
  EXPECT_EQ(devices.hardcopy.commands[0].params.code, 0);
  EXPECT_EQ(words.options[2], 0) << "without P the options are cleared";

  hardcopy.DriverCode = 0;
  words.options[2] = 7;
  devices.clear();
  IGrInitState("P");
  EXPECT_EQ(devices.hardcopy.commands[0].params.code, 0) << "no driver initialised before";
  EXPECT_EQ(words.options[2], 0);
}

}  // namespace
}  // namespace orva
