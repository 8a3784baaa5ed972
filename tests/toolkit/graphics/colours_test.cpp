// Choosing colours by number, name and HLS, RGB mode with pending palette indices, and palette
// entries redefined.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;

// Chooses colours by number, name and HLS values and checks the current and previous selection
// together with what each device is told. A selection holds a palette index and an RGB value; in
// RGB mode the index can stay at -1 until something needs it. Choosing a colour moves the old one
// to previous, so several tests choose two in a row to check both. The palette tables outlive a
// test, so TearDown builds them again after entries have been redefined.
class Colours : public GraphicsTest {
 protected:
  void TearDown() override {
    YYPaletteInit();
    GraphicsTest::TearDown();
  }
};

// The error number is right-aligned in four places, hence the two blanks before 42.
const std::string kColourNReport = "Routine:IGrColourN Error=  42:Unknown colour name/number specified to IGrColour/IGrColourN";

TEST_F(Colours, APaletteNumberBecomesCurrentAndTheOldOnePrevious) {
  openHardcopy();
  IGrColourN(0);
  EXPECT_EQ(state().curRgb, 0xFFFFFF) << "entry 0 is white";
  IGrColourN(223);
  EXPECT_EQ(state().curIndex, 223);
  EXPECT_EQ(state().curRgb, 0) << "entry 223 is black";
  EXPECT_EQ(state().prevIndex, 0);
  EXPECT_EQ(state().prevRgb, 0xFFFFFF);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(3, 3));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(3, 3));
  EXPECT_EQ(devices.screen.commands[0].curIndex, 0) << "the device reads the new colour during the opcode";
}

TEST_F(Colours, APaletteNumberOutsideTheTableReports42AndChangesNothing) {
  // Leaves 95 current and 223 previous, two different values, so a rejected number that touched
  // either one would show. 256 is the first number past the last entry.
  IGrColourN(95);
  devices.clear();
  for (const int n : {256, -1, 100000}) {
    EXPECT_THAT(reportsOf([&] { IGrColourN(n); }), ElementsAre(kColourNReport)) << n;
  }
  EXPECT_EQ(state().curIndex, 95);
  EXPECT_EQ(state().prevIndex, 223);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty());
}

TEST_F(Colours, NamesSelectOneOfEightColoursInEitherModel) {
  struct Row {
    const char* name;
    int palette;
    int rgb;
  };
  // RGB values hold red in the lowest byte, then green, then blue, so red is 0x0000FF and yellow,
  // red with green, is 0x00FFFF.
  const Row rows[] = {{"RED", 31, 0x0000FF},    {"BRED", 31, 0x0000FF},    {"BLUE", 159, 0xFF0000},
                      {"black", 223, 0},        {"White", 0, 0xFFFFFF},    {"green", 95, 0x00FF00},
                      {"cyan", 127, 0xFFFF00},  {"magenta", 191, 0xFF00FF}, {"yellow", 63, 0x00FFFF}};
  for (const Row& row : rows) {
    // Each name is chosen once under the palette model, where the index is checked, and once under
    // the RGB model, where the RGB value is checked.
    IGrTrueColour(8);
    IGrColour(row.name);
    EXPECT_EQ(state().curIndex, row.palette) << row.name;
    IGrTrueColour(24);
    IGrColour(row.name);
    EXPECT_EQ(state().curRgb, row.rgb) << row.name;
  }
  IGrTrueColour(8);
  EXPECT_THAT(reportsOf([] { IGrColour("PINK"); }),
              ElementsAre("Routine:IGrColour Error=  42:Unknown colour name/number specified to IGrColour/IGrColourN"));
}

TEST_F(Colours, InRgbModeTheIndexStaysPendingOnATrueColourScreenAndResolvesLater) {
  IGrTrueColour(24);
  IGrColourN(0x010101);
  IGrColourN(0x00FF00);
  EXPECT_EQ(state().curIndex, -1);
  EXPECT_EQ(state().prevIndex, -1);
  EXPECT_EQ(state().curDevColour, -1);
  EXPECT_EQ(state().curRgb, 0x00FF00);
  // Returning to the palette model resolves both pending indices by nearest entry: 0x010101
  // becomes black, 223, and 0x00FF00 matches green, 95.
  IGrTrueColour(8);
  EXPECT_EQ(state().colourModel, kPaletteModel);
  EXPECT_EQ(state().prevIndex, 223) << "black is nearest to 0x010101";
  EXPECT_EQ(state().curIndex, 95);
}

TEST_F(Colours, InRgbModeADestinationWithoutDirectRgbGetsTheNearestEntryAtOnce) {
  // A hardcopy that cannot take RGB needs an index straight away, so blue gets entry 159 instead
  // of -1 even though the screen could do without one.
  devices.hardcopy.report.directRgb = 0;
  openHardcopy();
  IGrTrueColour(24);
  IGrColourN(0xFF0000);
  EXPECT_EQ(state().curIndex, 159) << "an open hardcopy without direct RGB";
  state().screenInfo.directRgb = 0;
  IGrHardCopy("S");
  IGrColourN(0x00FFFF);
  EXPECT_EQ(state().curIndex, 63) << "a screen without direct RGB";
  // With no destination left that needs an index, the same colour stays pending at -1.
  state().screenOn = 0;
  IGrColourN(0x00FFFF);
  EXPECT_EQ(state().curIndex, -1) << "the screen off and no hardcopy";
  // Switches the screen on again, since it was turned off directly in the state.
  state().screenOn = 1;
}

TEST_F(Colours, HlsValuesGiveRgbWithHueZeroBlue) {
  struct Row {
    int hue, lightness, saturation;
    int expected;
  };
  // Hue 0 is blue, 120 red and 240 green; values outside their range are held to its ends, so hue
  // -30 counts as 0 and saturation 250 as 100. Fractions are cut off: half of 255 is 127, or 0x7F.
  // Hue 359 is one degree short of blue, which leaves green at 255 / 60, cut to 4.
  const Row rows[] = {
      {120, 50, 100, 0x0000FF}, {0, 50, 100, 0xFF0000},   {240, 50, 100, 0x00FF00}, {77, 50, 0, 0x7F7F7F},
      {0, 100, 50, 0xFFFFFF},   {0, 0, 100, 0},           {400, 50, 100, 0xFF0400} /* taken as 359 */,
      {-30, 50, 100, 0xFF0000}, {60, 25, 100, 0x7F007F} /* m2 = 0.5 */, {120, 50, 250, 0x0000FF},
      {180, 75, 100, 0x7FFFFF},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(IGrColourFromHLS(row.hue, row.lightness, row.saturation), row.expected)
        << row.hue << " " << row.lightness << " " << row.saturation;
  }
  // The value rises over the first 60 degrees, so 30 gives half of 255, cut to 127. It falls to
  // zero between 180 and 240, so 200 gives 40 / 60 of 255, which is 170.
  EXPECT_EQ(YYHueValue(30, 0, 1), 127);
  EXPECT_EQ(YYHueValue(-330, 0, 1), 127) << "hues wrap";
  EXPECT_EQ(YYHueValue(200, 0, 1), 170);
}

TEST_F(Colours, RedefiningAnEntryTellsBothSidesAndKeepsTheSelection) {
  openHardcopy();
  IGrColourN(31);
  devices.clear();
  // With only 16 device colours the device number differs from the palette number, so the test can
  // tell the two apart: entry 31 is sent with code 12 and count 31.
  state().deviceColours = 16;
  IGrPaletteSet(31, 0x112233, 1);
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(28));
  ASSERT_THAT(devices.hardcopy.opcodes(), ElementsAre(28));
  const DeviceParams& params = devices.screen.commands[0].params;
  EXPECT_EQ(params.ix[0], 0x112233);
  EXPECT_EQ(params.ix[3], 1);
  EXPECT_EQ(params.code, 12) << "the device colour number";
  EXPECT_EQ(params.count, 31);
  EXPECT_EQ(paletteTables().Palette[31], 0x112233);
  EXPECT_EQ(state().curRgb, 0x0000FF) << "the current selection is not changed";

  IGrPaletteSetHLS(5, 120, 50, 100);
  EXPECT_EQ(paletteTables().Palette[5], 0x0000FF);
  // Without a third argument the last parameter is 0, where the call above passed 1.
  EXPECT_EQ(devices.screen.commands.back().params.ix[3], 0);
  devices.clear();
  IGrPaletteSet(256, 1);
  EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << "no entry 256";
  state().deviceColours = state().windowColours;
}

TEST_F(Colours, RestoringAColourTellsTheSideAskedFor) {
  openHardcopy();
  // The first call goes to the screen, the second to the hardcopy, and 7, which is neither side's
  // constant, to both; so each device hears opcode 3 twice.
  YYColourRestore(31, 0x0000FF, 4, kColourScreenSide);
  YYColourRestore(95, 0x00FF00, 2, kColourHardcopySide);
  YYColourRestore(0, 0xFFFFFF, 0, 7);
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(3, 3));
  EXPECT_THAT(devices.hardcopy.opcodes(), ElementsAre(3, 3));
  // A restored colour pushes the one before it to previous, so the second call's entry 95 and
  // device colour 2 are found there after the third.
  EXPECT_EQ(state().prevIndex, 95);
  EXPECT_EQ(state().prevDevColour, 2);
  EXPECT_EQ(state().curIndex, 0);
}

}  // namespace
}  // namespace orva
