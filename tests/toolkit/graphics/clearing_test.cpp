// Clearing the screen surface, ending a page, and the state query.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/state_query.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::GraphicsTest;
using testing_support::RecordedCommand;

using Clearing = GraphicsTest;

// Clears the screen surface, ends pages and queries the state, checking the order of the recorded
// opcodes and the state left afterwards. A full-surface clear is one opcode, while a smaller area
// is filled as a box with drawing mode and colour switched for the fill and then put back. Each
// recorded command keeps the state as it was when the opcode was sent, so a test can compare the
// values during a fill with those after it. An open hardcopy is there to show that clearing never
// reaches it.
TEST_F(Clearing, TheWholeSurfaceIsClearedByOneCommand) {
  openHardcopy();
  YYScreenClear();
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(17));
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty());
}

TEST_F(Clearing, ASmallerBoxIsFilledInEntryZeroInCopyModeAndModeAndColourComeBack) {
  IGrArea(0.25F, 0.5F, 0.75F, 1);
  // Exclusive-or mode and hatch style 1 differ from what the fill needs, so the checks at the end
  // can tell a restored value from one the fill left behind.
  IGrDrawMode("E");
  IGrHatchStyle(1);
  openHardcopy();
  devices.clear();
  YYScreenClear();
  // Opcode 27 switches to copy mode, 3 selects entry 0 and 10 fills the box; the second 27 and 3
  // bring the earlier mode and colour back.
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(27, 3, 10, 27, 3));
  EXPECT_THAT(devices.hardcopy.opcodes(), IsEmpty());
  // On the 400 by 300 surface 0.25 and 0.75 across give 100 and 300, and 0.5 up gives 150. The
  // upper edge 1 would give 300 and is held to the last row, 299.
  const RecordedCommand& fill = devices.screen.commands[2];
  EXPECT_EQ(fill.params.ix[0], 100);
  EXPECT_EQ(fill.params.iy[0], 150);
  EXPECT_EQ(fill.params.ix[1], 300);
  EXPECT_EQ(fill.params.iy[1], kHeight - 1);
  EXPECT_EQ(fill.drawMode, 0);
  EXPECT_EQ(fill.curIndex, 0);
  EXPECT_EQ(fill.curRgb, 0xFFFFFF);
  EXPECT_EQ(fill.hatchStyle, 4);
  EXPECT_EQ(state().drawMode, 3);
  EXPECT_EQ(state().curIndex, 223);
  EXPECT_EQ(state().curRgb, 0);
  EXPECT_EQ(state().prevIndex, 0) << "the colour history is untouched";
  EXPECT_EQ(state().hatchStyle, 1);
}

TEST_F(Clearing, InCopyModeWithEntryZeroCurrentOnlyTheBoxIsSent) {
  IGrArea(0, 0, 0.5F, 0.5F);
  // With entry 0 current and the mode already copy there is nothing to switch or restore, so the
  // 27 and 3 around the fill are left out.
  IGrColourN(0);
  devices.clear();
  YYScreenClear();
  EXPECT_THAT(devices.screen.opcodes(), ElementsAre(10));
}

TEST_F(Clearing, AnEndPageSendsTheOptionLetterAndClearsTheScreenUnlessP) {
  struct Row {
    const char* name;
    const char* options;
    int code;
    bool clears;
  };
  // The code sent is the first character that is not blank, with its case kept, or a blank if
  // there is none. Clearing is decided separately: a P in either case at any position prevents it,
  // so "ap" sends 'a' and still leaves the screen alone.
  const Row rows[] = {
      {"absent", "", ' ', true},  {"two blanks and x", "  x", 'x', true}, {"all blank", "   ", ' ', true},
      {"P", "P", 'P', false},     {"p after a letter", "ap", 'a', false},
  };
  // An area smaller than the surface makes the two clip commands of a clearing necessary and lets
  // the clip edge 100, a quarter of 400, show that the area's clip is back.
  IGrArea(0.25F, 0.25F, 0.75F, 0.75F);
  openHardcopy();
  for (const Row& row : rows) {
    devices.clear();
    IGrEndPage(row.options);
    ASSERT_THAT(devices.hardcopy.opcodes(), ElementsAre(20)) << row.name;
    EXPECT_EQ(devices.hardcopy.commands[0].params.code, row.code) << row.name;
    EXPECT_EQ(devices.hardcopy.commands[0].params.count, 0) << row.name;
    EXPECT_EQ(devices.hardcopy.commands[0].routineName, "IGrEndPage") << row.name;
    if (row.clears) {
      // Clip to the whole surface, clear it, clip back to the area.
      EXPECT_THAT(devices.screen.opcodes(), ElementsAre(24, 17, 24)) << row.name;
    } else {
      EXPECT_THAT(devices.screen.opcodes(), IsEmpty()) << row.name;
    }
    EXPECT_FLOAT_EQ(state().clipX0, 100) << "back on the area: " << row.name;
    EXPECT_FLOAT_EQ(state().areaX0, 0.25F) << row.name;
  }
}

TEST_F(Clearing, TheStateQueryAnswersByCode) {
  IGrArea(0, 0, 1, 1);  // the text aspect follows the area: 400 / 300
  IGrColourN(31);
  YYLineTypeSet(5);
  IGrDrawMode("o");
  struct Row {
    int code;
    int expected;
  };
  // Code 35 answers the current colour, 31, and code 34 the previous one, 223. Codes without a
  // meaning, such as 0 and -3, answer 0.
  const Row rows[] = {
      {1, 1},     {20, 0},  {29, 1},   {30, state().deviceColours}, {31, state().windowColours},
      {32, 1},    {33, 5},  {34, 223}, {35, 31},                    {36, 5},
      {37, 1},    {38, 8},  {39, 8},   {40, 360},                   {42, 1},
      {43, 1},    {44, 0},  {50, 0},   {0, 0},                      {-3, 0},
  };
  for (const Row& row : rows) EXPECT_EQ(IGrStateQuery(row.code), row.expected) << "code " << row.code;
  // In RGB mode the same two codes answer RGB values: the colour just chosen, and for the previous
  // one the palette value of entry 31.
  IGrTrueColour(24);
  IGrColourN(0x123456);
  EXPECT_EQ(IGrStateQuery(35), 0x123456) << "RGB mode answers RGB values";
  EXPECT_EQ(IGrStateQuery(34), paletteTables().Palette[31]);
}

}  // namespace
}  // namespace orva
