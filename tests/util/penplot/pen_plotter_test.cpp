// The pen command, the pen colours and the XOR mode, seen by the recording screen device.

#include "tests/util/penplot/plotter_fixture.h"
#include "platform/qt/native_window.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/window/window_table.h"

#include <gmock/gmock.h>

#include <limits>
#include <string>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing_support::PlotterTest;
using testing_support::RecordedCommand;
using testing_support::samePoint;

// Checks what each pen number makes of a page point: a move, a line, a new origin, an
// initialisation or nothing. The tests read the recorded commands together with two pieces of
// shared state: penPlotter() with the origin, last point, pen and XOR flag, and graphicsState()
// with what the toolkit has selected. For an initialisation the two coordinates act as switches:
// (1, 0) clears the screen, (0, 1) starts a hardcopy, and (0, 0) only resets units, font, origin
// and XOR mode. The fixture has already run the (0, 0) form before each test.
constexpr int kXorDrawMode = 3;  // the graphics state's code for exclusive-or

class PenPlotter : public PlotterTest {
 protected:
  // Reads the window's own canvas, so clearing is judged by real pixels and not by recorded
  // commands.
  static int canvasPixel(int x, int y) { return windowSlot(0).native->canvas().pixel(x, y); }
  static void paintCanvasBlack() { windowSlot(0).native->canvas().fillRect(0, 0, kWidth - 1, kHeight - 1, 0); }
};

TEST_F(PenPlotter, ANegativePenSetsTheOriginAbsolutelyAndWritesItIntoThePair) {
  PlotPen(1.0f, 1.0f, -3);
  float pairX = 0.0f;
  float pairY = 0.0f;
  PlotPen(2.5f, 1.0f, -3, pairX, pairY);
  EXPECT_EQ(penPlotter().originX, 2.5f) << "not 3.5: the old origin is not added";
  EXPECT_EQ(penPlotter().originY, 1.0f);
  EXPECT_EQ(pairX, 2.5f);
  EXPECT_EQ(pairY, 1.0f);
  EXPECT_TRUE(samePoint(toolkitPen(), {2.5f, 1.0f})) << "the pen moved to the new origin";
  PlotPen(1.0f, 2.0f, -2);
  // Nothing was cleared since set-up, so a count of one also shows that both -3 commands moved
  // without drawing.
  EXPECT_THAT(lines(), testing::SizeIs(1));
  EXPECT_TRUE(samePoint(lines()[0].from, {2.5f, 1.0f}));
  EXPECT_TRUE(samePoint(lines()[0].to, {1.0f, 2.0f})) << "-2 draws to the new origin";
}

TEST_F(PenPlotter, CommandsWithoutMeaningChangeNothingAndMinusOneOnlyMovesTheOrigin) {
  PlotPen(1.0f, 1.0f, -3);
  // With the origin at (1, 1) this puts the pen at device point (1.5, 1.5), where it must stay for
  // every row.
  PlotPen(0.5f, 0.5f, kPenUp);
  devices.clear();
  struct Row {
    std::string name;
    int pen;
    float originAfter;
  };
  // 0, 4 and 5 are ignored altogether, while -5, -1 and -16 take (3, 3) as the new origin but
  // leave the pen where it was.
  const Row rows[] = {{"0", 0, 1.0f}, {"4", 4, 1.0f}, {"5", 5, 1.0f}, {"-5", -5, 3.0f}, {"-1", -1, 3.0f},
                      {"-16", -16, 3.0f}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // A negative pen in the row before has changed the origin, so it is put back directly, without
    // a plot command.
    penPlotter().originX = penPlotter().originY = 1.0f;
    PlotPen(3.0f, 3.0f, row.pen);
    EXPECT_EQ(penPlotter().originX, row.originAfter);
    EXPECT_TRUE(samePoint(toolkitPen(), {1.5f, 1.5f}));
    EXPECT_TRUE(samePoint({penPlotter().lastX, penPlotter().lastY}, {1.5f, 1.5f}));
    EXPECT_THAT(devices.screen.commands, IsEmpty());
  }
}

TEST_F(PenPlotter, APenDownMoveDrawsInThePenColourSelectedJustBefore) {
  NewPen(7);
  PlotPen(1.0f, 1.0f, -3);
  PlotPen(1.0f, 0.5f, kPenUp);
  IGrColourN(200);  // a fill colour chosen in between
  devices.clear();
  PlotPen(3.0f, 2.0f, kPenDown);
  // The colour is selected again right before the line, which is why a fill may change it without
  // restoring it.
  ASSERT_THAT(devices.screen.opcodes(), ElementsAre(kOpColour, kOpLine));
  EXPECT_EQ(devices.screen.commands[1].curIndex, 7);
  // The origin (1, 1) is in both ends: (1, 0.5) becomes (2, 1.5) and (3, 2) becomes (4, 3).
  EXPECT_TRUE(samePoint(lines()[0].from, {2.0f, 1.5f}));
  EXPECT_TRUE(samePoint(lines()[0].to, {4.0f, 3.0f}));
  EXPECT_TRUE(samePoint({penPlotter().lastX, penPlotter().lastY}, {4.0f, 3.0f}));
}

TEST_F(PenPlotter, InXorModeAPenDownMoveFirstDrawsToTheLastPenPoint) {
  PlotPen(1.0f, 1.0f, kPenUp);
  XorModeOn();
  devices.clear();
  PlotPen(2.0f, 1.0f, kPenDown);
  const auto drawn = lines();
  ASSERT_EQ(drawn.size(), 2u);
  // The extra line has no length, as the pen already stands on its last point (1, 1).
  EXPECT_TRUE(samePoint(drawn[0].from, {1.0f, 1.0f}));
  EXPECT_TRUE(samePoint(drawn[0].to, {1.0f, 1.0f}));
  EXPECT_TRUE(samePoint(drawn[1].to, {2.0f, 1.0f}));
  for (const RecordedCommand& command : devices.screen.withOpcode(kOpLine)) EXPECT_EQ(command.drawMode, kXorDrawMode);
}

TEST_F(PenPlotter, PointsThatAreNotFiniteNeverReachTheToolkit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  PlotPen(1.0f, 1.0f, kPenUp);
  devices.clear();
  PlotPen(nan, 2.0f, kPenDown);
  PlotPen(2.0f, inf, kPenUp);
  EXPECT_THAT(devices.screen.commands, IsEmpty());
  // A refused point must not become the last point either, or the next line would start from it.
  EXPECT_TRUE(samePoint({penPlotter().lastX, penPlotter().lastY}, {1.0f, 1.0f}));
  // NaN plus any number is NaN, so with this origin even the finite point that follows is refused.
  PlotPen(nan, 0.0f, -3);
  PlotPen(1.0f, 1.0f, kPenDown);
  EXPECT_THAT(lines(), IsEmpty()) << "an origin that is no number stops every point";
}

TEST_F(PenPlotter, TheFirstScreenInitialisationDefinesFifteenPensOnce) {
  // Black beforehand, so that white pixels later can only come from the clearing.
  paintCanvasBlack();
  PlotPen(1.0f, 0.0f, kPenInitialise);
  const auto defined = devices.screen.withOpcode(kOpPaletteEntry);
  ASSERT_EQ(defined.size(), 15u);
  std::vector<int> entries;
  for (const RecordedCommand& command : defined) entries.push_back(command.params.count);
  EXPECT_THAT(entries, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15)) << "entry 14 is kept";
  // Colours r + 256 g + 65536 b in the toolkit's HLS convention (hue 0 blue, 120 red, 240 green).
  struct Expected {
    int pen;
    int rgb;
  };
  // Blue is the high byte: 0xFF0000 for pen 4 is full blue and 0x0000FF for pen 11 is full red.
  for (const Expected& pen : {Expected{0, 0x000000}, Expected{4, 0xFF0000}, Expected{8, 0x00FF00},
                              Expected{11, 0x0000FF}, Expected{13, 0x545454}, Expected{15, 0xFFFFFF}}) {
    // Entry 14 is never defined, so pen 15 is the fifteenth command, at index 14.
    const auto at = pen.pen == 15 ? 14 : pen.pen;
    EXPECT_EQ(defined[static_cast<std::size_t>(at)].params.ix[0], pen.rgb) << penColours()[pen.pen].name;
  }
  EXPECT_EQ(canvasPixel(kWidth / 2, kHeight / 2), 0xFFFFFF) << "the surface is cleared to white";

  // Painted black again, since the white left by the first clearing would satisfy the check below.
  paintCanvasBlack();
  devices.clear();
  PlotPen(1.0f, 0.0f, 16);
  EXPECT_THAT(devices.screen.withOpcode(kOpPaletteEntry), IsEmpty()) << "the pens are defined once per process";
  EXPECT_EQ(canvasPixel(kWidth / 2, kHeight / 2), 0xFFFFFF) << "but the surface is cleared again";
}

TEST_F(PenPlotter, InitialisationForAHardcopyResetsTheStateAndStartsOne) {
  PlotPen(0.0f, 1.0f, kPenInitialise);
  EXPECT_EQ(graphicsState().hardcopyOpen, 1);
  EXPECT_THAT(devices.hardcopy.opcodes(), testing::Contains(kOpStart));
  // The screen is switched off for the hardcopy, and no pens are defined on it.
  EXPECT_EQ(graphicsState().screenOn, 0) << "IGrInitState with H";
  EXPECT_THAT(devices.screen.withOpcode(kOpPaletteEntry), IsEmpty());
}

TEST_F(PenPlotter, AResetOfUnitsAndFontNeitherClearsNorStartsAHardcopy) {
  NewPen(4);
  XorModeOn();
  PlotPen(2.0f, 2.0f, -3);
  // Units other than the page, so that the reset to 10 by 8 inches can be seen.
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  paintCanvasBlack();
  PlotPen(0.0f, 0.0f, kPenInitialise);
  EXPECT_EQ(canvasPixel(kWidth / 2, kHeight / 2), 0);
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_EQ(penPlotter().originX, 0.0f);
  EXPECT_FALSE(penPlotter().xorMode);
  EXPECT_EQ(penPlotter().pen, 4) << "the pen colour stays";
  // 500 by 400 pixels at 50 pixels to the inch make a page of 10 by 8 inches.
  EXPECT_EQ(IGrRealQuery(13), 10.0f) << "units: the page, 10 inches across";
  EXPECT_EQ(IGrRealQuery(14), 8.0f) << "and 8 up";
  EXPECT_FLOAT_EQ(graphicsState().charWidth, 0.012f);
  EXPECT_FLOAT_EQ(graphicsState().charHeight, 0.032f);
}

TEST_F(PenPlotter, OnlyPensZeroToFifteenAreTaken) {
  NewPen(9);
  devices.clear();
  // The nearest numbers outside the range on either side; both are refused without a toolkit call
  // and pen 9 stays.
  for (const int pen : {16, -1}) {
    NewPen(pen);
    int current = 0;
    CurrentPen(current);
    EXPECT_EQ(current, 9) << pen;
    EXPECT_EQ(graphicsState().curIndex, 9) << pen;
  }
  EXPECT_THAT(devices.screen.commands, IsEmpty());
}

TEST_F(PenPlotter, TheXorModeIsSavedAndRestoredWithItsDrawingMode) {
  NewPen(3);
  SavePlotMode();
  XorModeOn();
  EXPECT_EQ(graphicsState().drawMode, kXorDrawMode);
  EXPECT_EQ(graphicsState().curIndex, 3);
  // Both the plotter's flag and the toolkit's drawing mode must come back, as lines depend on the
  // two together.
  RestorePlotMode();
  EXPECT_FALSE(penPlotter().xorMode);
  EXPECT_EQ(graphicsState().drawMode, 0);
  // The same the other way round: saved while on, so restoring has to switch XOR on again.
  XorModeOn();
  SavePlotMode();
  XorModeOff();
  EXPECT_EQ(graphicsState().drawMode, 0);
  RestorePlotMode();
  EXPECT_TRUE(penPlotter().xorMode);
  EXPECT_EQ(graphicsState().drawMode, kXorDrawMode);
}

}  // namespace
}  // namespace orva
