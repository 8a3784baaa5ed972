// The plotting factor, the pen position, page points to pixels and back, and the white and XOR
// modes of the pen plotter, seen by the recording screen device.

#include "tests/util/penplot/plotter_fixture.h"
#include "toolkit/graphics/attributes.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/filled_shapes.h"
#include "util/penplot/pen_fills.h"
#include "util/penplot/pen_pixels.h"
#include "util/penplot/plotted_text.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace orva {
namespace {

using testing::SizeIs;
using testing_support::PagePoint;
using testing_support::PlotterTest;
using testing_support::samePoint;

// Checks the two mappings of a page point, to device inches and to pixels, and then the white and
// XOR modes, whose flags decide the colour and drawing mode of later lines. Each test plots
// through the public calls and reads back the recorded screen commands; box fills are compared
// with the same fill built by hand from other calls. Origin, factor, pixel scale and modes are
// shared plotter state that outlives a call, so rows set what they depend on or undo it before the
// next row.
constexpr int kCopyMode = 0;  // the graphics state's codes of drawing modes "N" and "E"
constexpr int kExclusiveOrMode = 3;

class PenFactor : public PlotterTest {};

// A point lands at (origin + point) * factor on each axis. In the second row x is (1 + 2) * 2 = 6
// and y is (1 + 3) * 0.5 = 2.
TEST_F(PenFactor, ScalesPenAndFillPointsAfterTheOriginAndTheTextNot) {
  struct Row {
    std::string name;
    PagePoint origin;
    float fx, fy;
    PagePoint point;   // a pen-down move to this page point
    PagePoint device;  // lands here, toolkit units
  };
  const Row rows[] = {
      {"factor 1 is the origin alone", {1.0f, 1.0f}, 1.0f, 1.0f, {2.0f, 3.0f}, {3.0f, 4.0f}},
      {"the origin is scaled with the point", {1.0f, 1.0f}, 2.0f, 0.5f, {2.0f, 3.0f}, {6.0f, 2.0f}},
      {"a half-size page", {0.0f, 0.0f}, 0.5f, 0.5f, {8.0f, 6.0f}, {4.0f, 3.0f}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotPen(row.origin.x, row.origin.y, -3);
    SetFactor(row.fx, row.fy);
    devices.clear();
    // Page point (0, 0) is the origin itself, so the line starts at origin * factor, (2, 0.5) in
    // the second row.
    PlotPen(0.0f, 0.0f, kPenUp);
    PlotPen(row.point.x, row.point.y, kPenDown);
    ASSERT_THAT(lines(), SizeIs(1));
    EXPECT_TRUE(samePoint(lines()[0].from, {row.origin.x * row.fx, row.origin.y * row.fy}));
    EXPECT_TRUE(samePoint(lines()[0].to, row.device));

    float x = 0.0f;
    float y = 0.0f;
    float factor = 0.0f;
    WherePen(x, y, factor);
    EXPECT_TRUE(samePoint({x, y}, row.point)) << "the pen's page point, not the origin negated";
    // One factor comes back for both axes, and it is the one for x: 2 in the second row, where y
    // has 0.5.
    EXPECT_EQ(factor, row.fx);

    // A box from the origin to the point: its width is scaled like its corners.
    IGrColourN(1);
    // Colour and fill style are part of the comparison, so both recordings must start from the
    // same selection.
    IGrHatchStyle(0);
    const auto box = commandsOf([&] { FillBox(0.0f, 0.0f, row.point.x, row.point.y, row.point.x, 4); });
    IGrColourN(1);
    IGrHatchStyle(0);
    const auto direct = commandsOf([&] {
      IGrColourN(4);
      IGrHatchStyle(4, 1, 1);
      // The corners take origin and factor, but the width takes the factor alone: in the second
      // row the box runs from 2 to 6 and its width is 2 * 2 = 4.
      IGrTrapezium(row.origin.x * row.fx, row.origin.y * row.fy, row.device.x, row.device.y, row.point.x * row.fx, 2);
    });
    EXPECT_TRUE(testing_support::sameCommands(box, direct));

    devices.clear();
    PlotText(1.0f, 1.0f, 0.2f, "A", 0.0f, 1);
    ASSERT_THAT(texts(), SizeIs(1));
    EXPECT_NEAR(texts()[0].at.x, 1.0f + row.origin.x, 0.05f) << "text is placed with the origin alone";
  }
  // The last row left a factor of 0.5; if it survived, the point (2, 3) would land at (1, 1.5).
  PlotPen(0.0f, 0.0f, kPenInitialise);
  devices.clear();
  PlotPen(2.0f, 3.0f, kPenDown);
  ASSERT_THAT(lines(), SizeIs(1));
  EXPECT_TRUE(samePoint(lines()[0].to, {2.0f, 3.0f})) << "initialisation makes the factor 1 again";
}

TEST_F(PenFactor, PageToPixelAndBackMeetWithinAPixel) {
  struct Row {
    std::string name;
    PagePoint origin;
    float factor;
    float pixelScale;  // 0: off
    PagePoint page;
    int ix, iy;  // the pixel at 50 pixels to the toolkit inch, rows counted from the bottom
  };
  // The pixel is (page + origin) * factor * pixel scale * 50 with the fraction dropped, not
  // rounded: in the factor row y is (3.01 + 0.5) * 0.5 * 50 = 87.75, which gives 87.
  const Row rows[] = {
      {"plain", {0.0f, 0.0f}, 1.0f, 0.0f, {2.01f, 3.01f}, 100, 150},
      {"origin", {1.0f, 0.5f}, 1.0f, 0.0f, {2.01f, 3.01f}, 150, 175},
      {"factor", {1.0f, 0.5f}, 0.5f, 0.0f, {2.01f, 3.01f}, 75, 87},
      {"pixel scale", {0.0f, 0.0f}, 1.0f, 2.0f, {2.005f, 1.005f}, 200, 100},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    PlotPen(row.origin.x, row.origin.y, -3);
    SetFactor(row.factor, row.factor);
    // Rows without a pixel scale pass 0, which also switches off one set earlier.
    SetPixelScale(row.pixelScale, row.pixelScale);
    int ix = 0;
    int iy = 0;
    PageToPixel(row.page.x, row.page.y, ix, iy);
    EXPECT_EQ(ix, row.ix);
    EXPECT_EQ(iy, row.iy);
    float x = 0.0f;
    float y = 0.0f;
    PixelToPage(x, y, ix, iy);
    const float scale = row.pixelScale > 0.0f ? row.pixelScale : 1.0f;
    // The dropped fraction can cost up to one pixel on the way back: 0.02 inch in the plain row,
    // 0.04 with factor 0.5 and 0.01 with pixel scale 2.
    const float pixel = 1.0f / (50.0f * row.factor * scale);  // page inches to a pixel
    EXPECT_NEAR(x, row.page.x, pixel);
    EXPECT_NEAR(y, row.page.y, pixel);
  }
  SetPixelScale(0.0f, 0.0f);
  PlotPen(1.0f, 0.5f, -3);
  SetFactor(0.5f, 0.5f);
  int ix = 0;
  int iy = 0;
  // Here the origin is added after the factor and so is not scaled. PageToPixel gives (75, 87) for
  // the same point, origin and factor.
  PageToPixelAlt(2.01f, 3.01f, ix, iy);
  EXPECT_EQ(ix, 100) << "(2.01 * 0.5 + 1) inches";
  EXPECT_EQ(iy, 100) << "(3.01 * 0.5 + 0.5) inches";
}

TEST_F(PenFactor, WhiteAndXorModesSetTheirFlagsAndTheColourOfPenDownMoves) {
  struct Row {
    std::string name;
    bool xorMode;
    bool white;
    int lineColour;  // of a pen-down move
    int lineCount;   // toolkit lines a pen-down move makes (XOR re-draws to the last point first)
    int modeAfter;
  };
  // White wins over XOR: with both on, the flag of XOR stays set, but lines are drawn once, in
  // white and in copy mode.
  const Row rows[] = {
      {"normal", false, false, 12, 1, kCopyMode},
      {"xor", true, false, 12, 2, kExclusiveOrMode},
      {"white", false, true, 0, 1, kCopyMode},
      {"white over xor", true, true, 0, 1, kCopyMode},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    NewPen(12);
    if (row.xorMode) XorModeOn();
    if (row.white) {
      WhiteMode();
      EXPECT_EQ(graphicsState().curIndex, kWhitePen);
    }
    EXPECT_EQ(IsXorMode(), row.xorMode);
    EXPECT_EQ(IsWhiteMode(), row.white);
    EXPECT_EQ(graphicsState().drawMode, row.modeAfter);
    devices.clear();
    PlotPen(1.0f, 1.0f, kPenUp);
    PlotPen(2.0f, 1.0f, kPenDown);
    const auto drawn = devices.screen.withOpcode(kOpLine);
    ASSERT_THAT(drawn, SizeIs(row.lineCount));
    // The last line is the one to the requested point; in XOR mode another comes before it.
    EXPECT_EQ(drawn.back().curIndex, row.lineColour);
    if (row.white) {
      XorModeOff();
      EXPECT_EQ(graphicsState().curIndex, kWhitePen) << "white mode keeps white after XOR mode";
      // Turned on while white mode still holds, so that EndWhiteMode has to pick the drawing mode
      // from the flag.
      XorModeOn();
      EndWhiteMode();
      EXPECT_FALSE(IsWhiteMode());
      EXPECT_EQ(graphicsState().curIndex, 12) << "the pen colour again";
      EXPECT_EQ(graphicsState().drawMode, kExclusiveOrMode) << "the drawing mode by the XOR flag";
    }
    // The XOR row and both white rows get here with XOR on, which would leak into the next row.
    XorModeOff();
  }
  WhiteMode();
  PlotPen(0.0f, 0.0f, kPenInitialise);
  EXPECT_FALSE(IsWhiteMode()) << "initialisation ends white mode";
}

TEST_F(PenFactor, APixelBoxIsFilledBetweenThePagePointsOfItsPixels) {
  PlotPen(1.0f, 1.0f, -3);
  for (const bool xorMode : {false, true}) {
    SCOPED_TRACE(xorMode);
    IGrColourN(1);
    IGrHatchStyle(0);
    // The rows are given upper first, 300 then 50, while the box below has its lower corner first;
    // both must give the same commands.
    const auto box = commandsOf([&] { FillPixelBox(100, 300, 200, 50, 9, xorMode); });
    EXPECT_EQ(graphicsState().drawMode, kCopyMode);
    IGrColourN(1);
    IGrHatchStyle(0);
    // Pixel centres (100.5, 50.5) and (200.5, 300.5) at 50 pixels to the inch, less the origin.
    const auto direct = commandsOf([&] {
      IGrDrawMode(xorMode ? "E" : "N");
      FillBox(1.01f, 0.01f, 3.01f, 5.01f, 2.0f, 9);
      IGrDrawMode("N");
    });
    ASSERT_THAT(box, testing::Not(testing::IsEmpty()));
    EXPECT_TRUE(testing_support::sameCommands(box, direct));
    for (const auto& command : box) {
      // The comparison above shows only that both recordings agree; this fixes the mode in which
      // the area is really painted.
      if (command.opcode == kOpParallelogramSolid) {
        EXPECT_EQ(command.drawMode, xorMode ? kExclusiveOrMode : kCopyMode);
      }
    }
  }
}

}  // namespace
}  // namespace orva
