// Saving and restoring attributes and the clip rectangle around fills and page ends.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/state_save.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

using StateSave = GraphicsTest;

// YYGraphicsStateSave works by its argument: 0 saves the attributes, 1 restores them, 4 widens the
// clip to the whole surface and 3 returns it to the area. The tests change the state between such
// calls, then check both the fields and the opcodes sent to the devices. Clearing the recorders
// just before a call leaves only its own commands to compare.
TEST_F(StateSave, AttributesComeBackWithTheirColourHistory) {
  IGrColourN(31);
  IGrColourN(95);
  YYLineTypeSet(3);
  IGrHatchStyle(2, 4, 1);
  IGrDrawMode("E");
  YYGraphicsStateSave(0);
  IGrColourN(159);
  IGrColourN(63);
  IGrHatchStyle(4);
  IGrDrawMode("N");
  openHardcopy();
  devices.clear();
  YYGraphicsStateSave(1);
  EXPECT_EQ(state().prevIndex, 31);
  EXPECT_EQ(state().curIndex, 95);
  EXPECT_EQ(state().curRgb, paletteTables().Palette[95]);
  EXPECT_EQ(state().hatchStyle, 2);
  EXPECT_EQ(state().hatchDensity, 4);
  EXPECT_EQ(state().hatchDirection, 1);
  EXPECT_EQ(state().drawMode, 0) << "the drawing mode is not part of the save";
  // Restoring sets two colours in turn, 31 and then 95, so that the history is right again; that
  // gives two opcodes 3 on each device.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(3, 3)) << "line type unchanged: no opcode 29";
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(3, 3));

  YYLineTypeSet(6);
  devices.clear();
  // The same save serves a second restore. Line type 6 now differs from the saved 3, so opcode 29
  // follows the colours.
  YYGraphicsStateSave(1);
  EXPECT_EQ(state().lineType, 3);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(3, 3, 29));
}

TEST_F(StateSave, ClippingToTheSurfaceAndBackLeavesTheArea) {
  IGrArea(0.25F, 0.25F, 0.5F, 0.5F);
  devices.clear();
  YYGraphicsStateSave(4);
  EXPECT_FLOAT_EQ(state().clipX0, 0);
  EXPECT_FLOAT_EQ(state().clipX1, kWidth - 0.01F);
  EXPECT_FLOAT_EQ(state().areaX0, 0.25F);
  YYGraphicsStateSave(3);
  // The left edge, 0.25 of the width, is 100 in clip units.
  EXPECT_FLOAT_EQ(state().clipX0, 100);
  EXPECT_FLOAT_EQ(state().clipY1, 150);
  EXPECT_FLOAT_EQ(state().areaX1, 0.5F);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 24));

  IGrArea(0, 0, 1, 1);
  devices.clear();
  YYGraphicsStateSave(4);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << "the clip box covers the surface already";
}

}  // namespace
}  // namespace orva
