// Pen widths, fill style, drawing mode and line type: what is stored and which side hears of it.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/destination.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

using Attributes = GraphicsTest;

// Sets drawing attributes through the public calls and checks two results: the value kept in
// state(), and the opcodes the recording devices received. The tests share the GraphicsTest
// fixture, so a call reaches the hardcopy recorder only after openHardcopy() and a picture slot
// only while it is selected. devices.clear() separates the commands of set-up or earlier calls
// from those under test. Pen widths are split between the sides, the fill style is stored without
// any command, the drawing mode goes to the screen alone, and the line type goes to both.
TEST_F(Attributes, PenWidthsGoToTheSideTheyBelongTo) {
  openHardcopy();
  IGrPenWidth(0, 0, 4);
  EXPECT_EQ(state().penWidthPicture, 4);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << "a picture width while a window is the destination";

  // One call carries a width for each side: 3 for the screen, 6 for the hardcopy and -2 for
  // pictures. The two valid ones send opcode 30 once to their own device, and the invalid one
  // leaves the 4 from the first call in place.
  IGrPenWidth(3, 6, -2);
  EXPECT_EQ(state().penWidthScreen, 3);
  EXPECT_EQ(hardcopyOption(9), 6) << "hardcopy option 9";
  EXPECT_EQ(state().penWidthPicture, 4) << "a width below 1 is ignored";
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(30));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(30));

  // Without this the opcode 30 sent above would hide whether the next call, with -1 and 0 and so
  // no width of at least 1, sends anything.
  devices.clear();
  IGrPenWidth(-1, 0);
  EXPECT_EQ(state().penWidthScreen, 3);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Attributes, WhileAPictureSlotIsTheDestinationOnlyItsWidthReachesTheScreenSide) {
  putPictureSlot(1, kRecordedPicture, 100, 100);
  IGrSelect(kDestPicture);
  // Drops whatever the selection recorded, so that the lists below hold only what the width calls
  // send.
  devices.clear();
  IGrPenWidth(2);
  EXPECT_THAT(devices.recorder.opcodes(), IsEmpty());
  IGrPenWidth(0, 0, 7);
  EXPECT_THAT(devices.recorder.opcodes(), ElementsAre(30));
  EXPECT_EQ(devices.recorder.commands[0].penWidthPicture, 7);
  IGrSelect(kDestWindow);
}

TEST_F(Attributes, HatchStylesTakeTheirMagnitudeAndDefaults) {
  struct Row {
    const char* name;
    int style, density, direction;
    int expectStyle, expectOutline, expectDensity, expectDirection;
  };
  // The magnitude picks the style and a negative sign drops the outline: -2 gives style 2 with
  // outline 0. Density and direction are checked separately from the style: 9 or 0 as density
  // becomes 2, and 0 or 5 as direction becomes 3, while density 5 and direction 4 are kept.
  const Row rows[] = {
      {"cross hatch without outline", -2, 2, 3, 2, 0, 2, 3},
      {"style out of range", 5, 9, 0, 0, 1, 2, 3},
      {"single hatch", 1, 5, 4, 1, 1, 5, 4},
      {"solid without outline", -4, 1, 1, 0, 1, 1, 1},
      {"two-colour", 3, 0, 5, 3, 1, 2, 3},
  };
  for (const Row& row : rows) {
    IGrHatchStyle(row.style, row.density, row.direction);
    EXPECT_EQ(state().hatchStyle, row.expectStyle) << row.name;
    EXPECT_EQ(state().outlineFill, row.expectOutline) << row.name;
    EXPECT_EQ(state().hatchDensity, row.expectDensity) << row.name;
    EXPECT_EQ(state().hatchDirection, row.expectDirection) << row.name;
  }
  // Puts density 4 and direction 1 in place first, so that the next call shows absent arguments
  // going to the defaults 2 and 3 instead of keeping the earlier values.
  IGrHatchStyle(-1, 4, 1);
  IGrHatchStyle(2);
  EXPECT_EQ(state().hatchDensity, 2) << "absent density";
  EXPECT_EQ(state().hatchDirection, 3) << "absent direction";
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Attributes, DrawingModesByLetterGoToTheScreenOnly) {
  struct Row {
    const char* mode;
    int expected;
  };
  // The first letter decides, in either case: E gives 3, O gives 1, A gives 2. Other letters, a
  // blank and an empty string give 0.
  const Row rows[] = {{"e", 3}, {"x", 0}, {" ", 0}, {"", 0}, {"O", 1}, {"and", 2}, {"A", 2}, {"Exor", 3}, {"N", 0}, {"n", 0}};
  openHardcopy();
  for (const Row& row : rows) {
    IGrDrawMode(row.mode);
    EXPECT_EQ(state().drawMode, row.expected) << "'" << row.mode << "'";
  }
  // A command goes out for each call, even when the mode stays the same: "x", " " and "" all give
  // 0 in a row and are still sent.
  EXPECT_EQ(devices.screen.commands.size(), std::size(rows));
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty());
  YYDrawModeSet(9);
  EXPECT_EQ(state().drawMode, 9) << "no range check";
  YYDrawModeSet();
  EXPECT_EQ(state().drawMode, 0);
}

TEST_F(Attributes, LineTypesOutsideZeroToSevenBecomeZeroAndBothSidesHear) {
  openHardcopy();
  // 7 is the last type accepted; 8 and -1 are the nearest values outside the range. The third call
  // sets 0 over 0 and is still sent, hence three opcodes on each side.
  YYLineTypeSet(7);
  EXPECT_EQ(state().lineType, 7);
  YYLineTypeSet(8);
  EXPECT_EQ(state().lineType, 0);
  YYLineTypeSet(-1);
  EXPECT_EQ(state().lineType, 0);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(29, 29, 29));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(29, 29, 29));
}

}  // namespace
}  // namespace orva
