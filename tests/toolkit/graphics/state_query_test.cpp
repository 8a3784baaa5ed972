// The lookups of the state inquiry: the device information of the screen and hardcopy sets, the
// drawing attributes, the destination, and colour names as colour numbers.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/state_query.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using namespace testing_support;

// Each test puts values into the shared graphics state, through public calls such as IGrColourN or
// by writing state() directly, and reads them back by integer code. YYInfoGraphics answers from
// the screen's device information unless its second argument is 2, which picks the hardcopy set.
// YYInfoDrawing and YYInfoDestination answer for the attributes and the current destination, and
// IGrStateQuery reaches the same answers under its own numbers. The values have to be in place
// before the lookup, since the answers follow the state of that moment.
class StateQuery : public GraphicsTest {};

TEST_F(StateQuery, ColourNamesByTheirFirstLettersAndBright) {
  // A capital B before another colour letter adds 8: "Bred" is 8 + 4 = 12, while "Blue" is plain
  // blue, 1. Leading blanks are skipped, "grey" counts as green by its first letter, and unknown
  // or blank names give -1.
  const std::pair<const char*, int> rows[] = {{"red", 4},      {"Blue", 1},   {"black", 0},    {"white", 7},
                                              {"Bred", 12},    {"Bblue", 9},  {"Bblack", 8},   {"orange", -1},
                                              {"   ", -1},     {"grey", 2},   {"green", 2},    {"  yellow ochre", 6},
                                              {"Bwhite", 15},  {"cyan", 3},   {"magenta", 5}};
  for (const auto& [name, code] : rows) EXPECT_EQ(YYColourNameIndex(name), code) << "'" << name << "'";
}

TEST_F(StateQuery, TheScreenAndHardcopySetsAreReadAsTheDevicesDeclaredThem) {
  // The real screen driver declares the screen set.
  GraphicsDevices& installed = graphicsDevices();
  // The swap has to come before IGrSelect, which makes the installed device declare itself; the
  // recording device goes back in straight afterwards.
  GraphicsDevice* const recording = std::exchange(installed.screen, &screenDriverDevice());
  IGrSelect(kDestWindow);
  installed.screen = recording;
  EXPECT_EQ(YYInfoGraphics(1), 1);
  EXPECT_EQ(YYInfoGraphics(20), 0);
  EXPECT_EQ(YYInfoGraphics(29), 1);
  EXPECT_EQ(YYInfoGraphics(38), 8);
  EXPECT_EQ(YYInfoGraphics(40), 360);
  EXPECT_EQ(YYInfoGraphics(41), 2);
  EXPECT_EQ(YYInfoGraphics(49), 1);
  EXPECT_EQ(YYInfoGraphics(30), state().deviceColours);
  for (const int code : {0, 32, 39, 43, 50, -1}) EXPECT_EQ(YYInfoGraphics(code), 0) << code;

  DeviceInformation& hardcopy = state().hardcopyInfo;
  // The capabilities are read by position counted from 1: characters 2 and 29 are "1", so codes 2
  // and 29 answer 1 and code 1 answers 0.
  hardcopy.capabilities = "01000000000000000000000000001";
  hardcopy.colourCount = 2;
  hardcopy.textRotation = 1;
  EXPECT_EQ(YYInfoGraphics(1, 2), 0);
  EXPECT_EQ(YYInfoGraphics(2, 2), 1);
  EXPECT_EQ(YYInfoGraphics(29, 2), 1);
  EXPECT_EQ(YYInfoGraphics(30, 2), 2);
  EXPECT_EQ(YYInfoGraphics(40, 2), 1);
  EXPECT_EQ(YYInfoGraphics(40, 7), 360) << "any other device is the screen";
}

TEST_F(StateQuery, DrawingAttributesAndTheDestination) {
  IGrColourN(31);
  IGrColourN(12);
  // Code 1 is the colour before the current one, so two colours must be set first: 31 moves back
  // when 12 arrives.
  EXPECT_EQ(YYInfoDrawing(1), 31);
  EXPECT_EQ(YYInfoDrawing(2), 12);
  EXPECT_EQ(YYInfoDrawing(3), 8);
  IGrTrueColour(24);
  IGrColourN(0x123456);
  EXPECT_EQ(YYInfoDrawing(2), 0x123456);
  EXPECT_EQ(YYInfoDrawing(3), 24);
  IGrTrueColour(0);
  state().lineType = 3;
  state().drawMode = 2;
  state().hatchDensity = 4;
  state().hatchDirection = 2;
  state().justifyHorizontal = 1;
  state().justifyVertical = 2;
  state().textStyle = 5;
  state().strokeMode = 0;
  state().fontFamily = 2;
  // The answer for code 10 depends on strokeMode: with 0 it is 102 while fontFamily is 2, and with
  // 1 it is 1.
  const std::pair<int, int> rows[] = {{4, 3}, {5, 2}, {7, 4}, {8, 2}, {10, 102}, {11, 5}, {13, 1}, {15, 2}, {21, 0}, {0, 0}};
  for (const auto& [code, answer] : rows) EXPECT_EQ(YYInfoDrawing(code), answer) << code;
  state().strokeMode = 1;
  EXPECT_EQ(YYInfoDrawing(10), 1);

  EXPECT_EQ(YYInfoDestination(1), kDestWindow);
  EXPECT_EQ(YYInfoDestination(3), 0);
  EXPECT_EQ(YYInfoDestination(4), kWidth);
  EXPECT_EQ(YYInfoDestination(5), kHeight);
  EXPECT_EQ(YYInfoDestination(6), 0);
  // The public inquiry reaches the lookups.
  EXPECT_EQ(IGrStateQuery(36), 3);
  // Public code 37 answers as drawing code 5 does, 32 lower.
  EXPECT_EQ(IGrStateQuery(37), 2);
  EXPECT_EQ(IGrStateQuery(43), kDestWindow);
}

}  // namespace
}  // namespace orva
