// The parts of the fill protocol the shapes share: the two-colour fill's opcode and second pass,
// and the outline of the vertex buffers.

#include "tests/toolkit/graphics/fill_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/hatch_spacing.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::FillTest;
using testing_support::linesOf;

using FillProtocol = FillTest;

// Which values are compared depends on the screen and the colour model: indices with a palette,
// RGB values in the RGB model, and device colours when deviceColours is 256. In each row the
// values that must not decide say the opposite of the one that must: the first has equal indices
// but different RGB and device colours.
TEST_F(FillProtocol, ATwoColourFillOfEqualColoursIsSentAsSolid) {
  IGrHatchStyle(3);
  struct Row {
    const char* name;
    int deviceColours, colourModel;
    int prev[3], cur[3];  // index, RGB, device colour
    int expected;
  };
  const Row rows[] = {
      {"palette: equal indices", 0, kPaletteModel, {4, 1, 7}, {4, 2, 8}, kOpPolygonSolid},
      {"palette: different indices", 0, kPaletteModel, {4, 1, 7}, {5, 1, 7}, kOpPolygonTwoColour},
      {"RGB: equal values", 0, kRgbModel, {4, 9, 7}, {5, 9, 8}, kOpPolygonSolid},
      {"RGB: different values", 0, kRgbModel, {4, 9, 7}, {4, 8, 7}, kOpPolygonTwoColour},
      {"a palette screen: equal device colours", 256, kPaletteModel, {4, 1, 7}, {5, 2, 7}, kOpPolygonSolid},
      {"a palette screen: different device colours", 256, kPaletteModel, {4, 1, 7}, {4, 1, 8}, kOpPolygonTwoColour},
  };
  for (const Row& row : rows) {
    // The state is written directly rather than through the colour calls, so that index, RGB value
    // and device colour can disagree as the rows need.
    state().deviceColours = row.deviceColours;
    state().colourModel = row.colourModel;
    state().prevIndex = row.prev[0];
    state().prevRgb = row.prev[1];
    state().prevDevColour = row.prev[2];
    state().curIndex = row.cur[0];
    state().curRgb = row.cur[1];
    state().curDevColour = row.cur[2];
    // The opcode is passed in and out. It starts as two-colour for each row, so a solid result can
    // only come from the call.
    int opcode = kOpPolygonTwoColour;
    YYMixedFillOpcode(kOpPolygonSolid, opcode);
    EXPECT_EQ(opcode, row.expected) << row.name;
  }
  IGrHatchStyle(4);
  int opcode = kOpEllipseTwoColour;
  YYFillOpcode(kOpEllipseSolid, opcode);
  EXPECT_EQ(opcode, kOpEllipseTwoColour) << "only a two-colour fill is changed";
}

// Follows one pass counter through the protocol: it stays at 1 while one set of lines is
// requested, goes to 2 when the second set begins and to 3 when that is finished. The caller keeps
// the counter and hands the same variable to each call.
TEST_F(FillProtocol, TheSecondPassActsOnlyForATwoColourSoftFillOfStyle3) {
  IGrHatchStyle(3);
  // Assigning the colours directly sends no command, so these two lines add nothing to the opcodes
  // checked at the end.
  state().prevIndex = 3;
  state().curIndex = 5;
  state().deviceColours = 2;
  state().softFillScreen = 1;
  int pass = 1;
  YYMixedFillPass(kScreenDestination, pass);
  EXPECT_EQ(pass, 1) << "request 1: one set of lines";
  state().softFillScreen = 2;
  YYHatchSecondSet(kScreenDestination, pass);
  EXPECT_EQ(pass, 2);
  EXPECT_EQ(state().curIndex, 0) << "a two-colour screen draws the second set in colour 0";
  // The same call that did nothing at pass 1 now ends the second set: it moves the counter on and
  // brings back the colours 5 and 3 that were in force before it.
  YYMixedFillPass(kScreenDestination, pass);
  EXPECT_EQ(pass, 3);
  EXPECT_EQ(state().curIndex, 5);
  EXPECT_EQ(state().prevIndex, 3);
  EXPECT_THAT(fill.screen.opcodes(), ElementsAre(3, 3, 3)) << "the colour changes go to the screen side";
  EXPECT_THAT(fill.hardcopy.opcodes(), IsEmpty());
}

TEST_F(FillProtocol, TheOutlineJoinsTheVerticesWhileTheOutlineFlagIsSet) {
  vertexBuffers().VertexX = {10, 20, 30};
  vertexBuffers().VertexY = {10, 30, 10};
  IGrHatchStyle(1);
  // Three points left open give two lines; closing them adds the third.
  YYPolygonOutline(3, false);
  EXPECT_EQ(linesOf(fill.screen).size(), 2U);
  fill.clear();
  // Asks for 99 points while the buffers hold 3; the count is cut, so nothing beyond the buffers
  // is read.
  YYVertexOutline(99, true);
  ASSERT_EQ(linesOf(fill.screen).size(), 3U) << "cut to the buffers, closed";
  // The closing line ends at the first vertex, x = 10.
  EXPECT_FLOAT_EQ(linesOf(fill.screen)[2].x2, 10);
  fill.clear();
  // A negative style clears the outline flag, so even a closed outline sends nothing.
  IGrHatchStyle(-1);
  YYPolygonOutline(3, true);
  EXPECT_THAT(fill.screen.opcodes(), IsEmpty());
}

}  // namespace
}  // namespace orva
