// The screen driver's fills on an image: the pixels that ellipses, rectangles, sectors and polygons
// cover, half-tone and solid brushes, clearing, the clip box, exclusive-or fills drawn twice, and
// reading pixels back.

#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orva {
namespace {

using testing_support::kBlack;
using testing_support::kBlue;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::Extent;
using testing_support::extentOf;
using testing_support::PixelSet;
using testing_support::ScreenTest;

// Exercises the fill opcodes by loading the shared parameter block, running an opcode and
// comparing the bitmap's pixels with what the shape should cover. Device y runs upward while
// pixels are read by row from the top, so expectations convert with row(y) = 47 - y, and the
// higher y becomes the smaller row. Pixels, colours and drawing mode persist from one opcode to
// the next, so tests that compare shapes clear the surface between them.
class ScreenFills : public ScreenTest {
 protected:
  // The centre goes in the first slots and the radii in the second, where the rectangle opcodes
  // expect the opposite corner.
  static void ellipse(int opcode, int x, int y, int rx, int ry) {
    params().ix = {x, rx, 0, 0};
    params().iy = {y, ry, 0, 0};
    IGrPrintImage(opcode);
  }

  static void rectangle(int opcode, int x1, int y1, int x2, int y2) {
    params().ix = {x1, x2, 0, 0};
    params().iy = {y1, y2, 0, 0};
    IGrPrintImage(opcode);
  }

  // A sector around (x, y) with radii (rx, ry), from angle `from` to angle `to` (radians); xr4 the
  // start in degrees, yr4 the angle whose size decides a sector whose rays meet.
  static void sector(int opcode, int x, int y, float rx, float ry, float from, float to, float xr4, float yr4) {
    params().ix = {x, 0, 0, 0};
    params().iy = {y, 0, 0, 0};
    // Slot 1 holds the radii, slot 2 the two angles in radians and slot 3 the values in degrees;
    // the centre travels separately in the integer arrays.
    params().x = {0.0F, rx, from, xr4};
    params().y = {0.0F, ry, to, yr4};
    IGrPrintImage(opcode);
  }
};

TEST_F(ScreenFills, EllipsesCoverOnePixelBeyondEachRadius) {
  for (const int opcode : {kOpEllipseOutline, kOpEllipseTwoColour, kOpEllipseSolid}) {
    IGrPrintImage(kOpClearSurface);
    ellipse(opcode, 20, 20, 5, 3);
    // With radius 5 around column 20 the ellipse spans 14 to 26, which is 6 either way;
    // vertically, radius 3 reaches 4 rows.
    EXPECT_EQ(extentOf(pixelsNot()), (Extent{14, row(20) - 4, 26, row(20) + 4})) << opcode;
  }
  EXPECT_EQ(pixel(20, row(20)), kBlack) << "the solid ellipse is filled";
}

TEST_F(ScreenFills, AnEllipseOutlineIsHollow) {
  ellipse(kOpEllipseOutline, 20, 20, 8, 6);
  EXPECT_EQ(pixel(20, row(20)), kWhite);
  EXPECT_EQ(pixel(11, row(20)), kBlack);
  EXPECT_EQ(pixel(29, row(20)), kBlack);
}

TEST_F(ScreenFills, RectanglesCoverTheirCornersExactly) {
  for (const int opcode : {kOpRectangleTwoColour, kOpRectangleSolid}) {
    IGrPrintImage(kOpClearSurface);
    rectangle(opcode, 3, 4, 8, 9);
    const PixelSet inked = pixelsNot();
    EXPECT_EQ(extentOf(inked), (Extent{3, row(9), 8, row(4)})) << opcode;
    if (opcode == kOpRectangleSolid) {
      // Both corners are included, so columns 3 to 8 and y 4 to 9 make 6 x 6 pixels.
      EXPECT_EQ(inked.size(), 36u);
    }
  }
}

TEST_F(ScreenFills, ClearingPaintsEveryPixelInPaletteEntryZero) {
  paintPattern();
  // Clearing has to ignore the drawing mode: combined by exclusive-or, the pattern would still
  // show through.
  IGrDrawMode("E");
  IGrPrintImage(kOpClearSurface);
  int background = 0;
  YYPaletteEntry(0, background);
  EXPECT_TRUE(pixelsNot(background).empty());
}

TEST_F(ScreenFills, AHalftoneFillMixesTheCurrentAndThePreviousColourInACheckerboard) {
  colour(kRed);
  colour(kBlue);
  rectangle(kOpRectangleTwoColour, 10, 10, 30, 20);
  withVertices(kOpPolygonTwoColour, {{40, 5}, {60, 5}, {60, 40}, {40, 40}});
  for (const auto& [x, r] : PixelSet{{15, row(15)}, {16, row(15)}, {45, row(20)}, {46, row(20)}, {50, row(31)}}) {
    // The checkerboard is fixed to the image, not to the shape, so one parity rule serves both the
    // rectangle and the polygon. An even x + r takes the current colour: (16, row 32) sums to 48
    // and is blue, while (15, row 32) sums to 47 and is red.
    EXPECT_EQ(pixel(x, r), (x + r) % 2 == 0 ? kBlue : kRed) << x << "," << r;
  }
}

TEST_F(ScreenFills, AColourSetAgainBecomesThePreviousColourOfTheScreenToo) {
  colour(kBlue);
  // A copy, not a reference, because the colour calls below change the live state.
  const GraphicsState blue = graphicsState();
  colour(kRed);
  colour(kBlue);
  colour(kBlue);  // now both colours of a half-tone
  rectangle(kOpRectangleTwoColour, 10, 10, 30, 20);
  EXPECT_EQ(pixel(15, row(15)), kBlue);
  EXPECT_EQ(pixel(16, row(15)), kBlue);
  // The graphics state holds blue twice while the screen, told of neither, still holds red twice:
  // setting blue again reaches the screen.
  colour(kRed);
  colour(kRed);
  // The restore runs twice so that blue fills both the current and the previous colour of the
  // state.
  YYColourRestore(blue.curIndex, blue.curRgb, blue.curDevColour, kColourHardcopySide);
  YYColourRestore(blue.curIndex, blue.curRgb, blue.curDevColour, kColourHardcopySide);
  colour(kBlue);
  rectangle(kOpRectangleTwoColour, 40, 10, 60, 20);
  EXPECT_EQ(pixel(45, row(15)), kRed);
  EXPECT_EQ(pixel(46, row(15)), kBlue);
}

TEST_F(ScreenFills, SolidTrianglesAndQuadrilateralsCoverTheirCorners) {
  params().ix = {5, 25, 5, 0};
  params().iy = {5, 5, 25, 0};
  IGrPrintImage(kOpTriangleSolid);
  PixelSet inked = pixelsNot();
  EXPECT_EQ(extentOf(inked), (Extent{5, row(25), 25, row(5)}));
  // The slanted side is the line x + y = 30, so (10, 10) lies inside and (20, 20) outside.
  EXPECT_TRUE(inked.contains({10, row(10)}));
  EXPECT_FALSE(inked.contains({20, row(20)}));

  IGrPrintImage(kOpClearSurface);
  // All four slots are corners here, given in order around the shape; the triangle above took only
  // the first three.
  params().ix = {30, 50, 55, 35};
  params().iy = {10, 10, 30, 30};
  IGrPrintImage(kOpParallelogramSolid);
  EXPECT_EQ(extentOf(pixelsNot()), (Extent{30, row(30), 55, row(10)}));
}

TEST_F(ScreenFills, ASectorWhoseRaysMeetIsThinUnlessItsAngleIsLarge) {
  const float angle = std::numbers::pi_v<float> / 4;
  // Both rays stand at 45 degrees, so the radians alone cannot tell an empty sector from a full
  // turn. The last argument decides: 5 leaves a sliver and 360 fills the whole ellipse.
  sector(kOpPieSolid, 30, 24, 12, 12, angle, angle, 45, 5);
  const std::size_t thin = pixelsNot().size();
  IGrPrintImage(kOpClearSurface);
  sector(kOpPieSolid, 30, 24, 12, 12, angle, angle, 45, 360);
  const std::size_t whole = pixelsNot().size();
  IGrPrintImage(kOpClearSurface);
  ellipse(kOpEllipseSolid, 30, 24, 12, 12);
  EXPECT_EQ(whole, pixelsNot().size()) << "the whole ellipse";
  EXPECT_LT(thin, whole / 10) << "a thin sector";
  EXPECT_GT(thin, 0u);
}

TEST_F(ScreenFills, AQuarterSectorLiesInItsQuarter) {
  sector(kOpPieSolid, 30, 24, 12, 12, 0.0F, std::numbers::pi_v<float> / 2, 0, 90);
  const PixelSet inked = pixelsNot();
  // The three points lie 6 pixels from the centre in x and in y: right and above, left and above,
  // right and below. Only the first is between 0 and 90 degrees, as angles run from the right
  // towards the top.
  EXPECT_TRUE(inked.contains({36, row(30)}));
  EXPECT_FALSE(inked.contains({24, row(30)}));
  EXPECT_FALSE(inked.contains({36, row(18)}));
  IGrPrintImage(kOpClearSurface);
  IGrHatchStyle(0, 3);
  sector(kOpArc, 30, 24, 12, 12, 0.0F, std::numbers::pi_v<float> / 2, 0, 90);
  EXPECT_EQ(pixel(36, row(30)), kWhite) << "an arc alone at density 3 and style 0";
  const PixelSet arc = pixelsNot();
  EXPECT_GT(arc.size(), 10u);
  for (const auto& [x, r] : arc) {
    EXPECT_GE(x, 30);
    // Rows count from the top, so the upper half is at or below the centre's row number, 23.
    EXPECT_LE(r, row(24));
    EXPECT_GE(std::hypot(x - 30, r - row(24)), 11.5) << "on the circle one beyond the radius";
  }
}

TEST_F(ScreenFills, TheClipBoxLimitsPolygonsButNotRectangles) {
  IGrArea(0.25F, 0.25F, 0.75F, 0.75F);  // clip box 16..47 by 12..35
  withVertices(kOpPolygonSolid, {{0, 0}, {63, 0}, {63, 47}, {0, 47}});
  const PixelSet inked = pixelsNot();
  const auto& s = graphicsState();
  // With this box the polygon reaches columns 16 to 46 and rows 12 to 34.
  EXPECT_EQ(extentOf(inked), (Extent{s.clipIX0, row(s.clipIY1), s.clipIX1 - 1, row(s.clipIY0) - 1}))
      << "the clip box less its right column and bottom row";
  IGrPrintImage(kOpClearSurface);
  rectangle(kOpRectangleSolid, 0, 0, 63, 47);
  // The area is still set, yet no pixel of the image stays other than black, corners included.
  EXPECT_TRUE(pixelsNot(kBlack).empty());
}

TEST_F(ScreenFills, TheWholeSurfaceClipsOnlyOnADialogField) {
  IGrPrintImage(kOpClip);
  EXPECT_FALSE(screenDriverState().clipOn);
  // Only the kind is changed, without selecting a field, so the drawing surface remains the
  // bitmap; it is put back before the check.
  graphicsState().destKind = kDestDialogField;
  IGrPrintImage(kOpClip);
  graphicsState().destKind = kDestBitmap;
  EXPECT_TRUE(screenDriverState().clipOn);
  // Runs the opcode once more with the bitmap kind restored, since the clip flag belongs to driver
  // state that later drawing shares.
  IGrPrintImage(kOpClip);
}

TEST_F(ScreenFills, ExclusiveOrFillsDrawnTwiceLeaveTheImageAsItWas) {
  paintPattern();
  const std::vector<int> before = snapshot();
  IGrDrawMode("E");
  // Two different colours are set so that the half-tone fills have a distinct previous and current
  // colour.
  colour(0x55AA33);
  colour(0x1188EE);
  const auto fills = [&] {
    for (const int opcode : {kOpEllipseOutline, kOpEllipseTwoColour, kOpEllipseSolid}) ellipse(opcode, 20, 20, 9, 6);
    rectangle(kOpRectangleTwoColour, 2, 2, 30, 12);
    rectangle(kOpRectangleSolid, 35, 30, 60, 45);
    // The second and fourth sides cross, so this also covers a polygon that intersects itself.
    withVertices(kOpPolygonSolid, {{5, 40}, {40, 44}, {20, 10}, {50, 25}});
    withVertices(kOpPolygonTwoColour, {{30, 5}, {62, 9}, {45, 30}});
    sector(kOpPieSolid, 45, 20, 10, 7, 0.5F, 2.5F, 30, 120);
    sector(kOpArc, 45, 20, 12, 9, 1.0F, 4.0F, 60, 170);
  };
  fills();
  // Guards against a hollow pass: if the fills drew nothing, the final comparison would hold as
  // well.
  EXPECT_NE(snapshot(), before);
  // Undoing needs the same shapes, colours and mode as the first pass. The shapes overlap, but
  // exclusive-or does not depend on order, so each pixel's changes cancel in pairs.
  fills();
  EXPECT_EQ(snapshot(), before);
}

TEST_F(ScreenFills, AShadedTriangleTakesItsVertexColoursAtItsVertices) {
  VertexBuffers& v = vertexBuffers();
  // The colours go in by vertex index and must be set before the call, because the helper replaces
  // only the coordinates and then draws at once.
  v.VertexColour = {kRed, 0x00FF00, kBlue};
  withVertices(kOpShadedPolygon, {{5.0F, 5.0F}, {40.0F, 5.0F}, {5.0F, 40.0F}});
  EXPECT_EQ(pixel(5, row(5)), kRed);
  EXPECT_EQ(pixel(40, row(5)), 0x00FF00);
  EXPECT_EQ(pixel(5, row(40)), kBlue);
  // The slanted side is x + y = 45, so (30, 30) is outside and keeps the background.
  EXPECT_EQ(pixel(30, row(30)), kWhite);
}

TEST_F(ScreenFills, ShadedVerticesBelowZeroRoundDownwards) {
  // A vertex at device y 46.5 lies on row 47 - 46.5 = 0.5, pixel row 0, and row 0 takes its colour
  // whole; at 47.5 the row is -0.5, which rounds down to -1, and row 0 is a step towards the others.
  for (const float y : {46.5F, 47.5F}) {
    IGrPrintImage(kOpClearSurface);
    vertexBuffers().VertexColour = {kRed, kBlue, kBlue};
    // Two vertices share column 10, so that column follows the side running from red to blue.
    withVertices(kOpShadedPolygon, {{10.0F, y}, {10.0F, 10.0F}, {30.0F, 10.0F}});
    // One comparison covers both cases: the pixel must be pure red for 46.5 and must not be for
    // 47.5.
    EXPECT_EQ(pixel(10, 0) == kRed, y < 47.0F) << y;
  }
}

TEST_F(ScreenFills, ReadingAPixelGivesItsColourAndItsParts) {
  colour(0x123456);
  params().ix = {7, 0, 0, 0};
  params().iy = {9, 0, 0, 0};
  IGrPrintImage(kOpPixel);
  // Reads at the position the pixel opcode was given, then overwrites those x slots with the
  // results: the whole colour, then its middle byte and its high byte.
  IGrPrintImage(kOpReadPixel);
  EXPECT_EQ(params().ix[0], 0x123456);
  EXPECT_EQ(params().ix[1], 0x34);
  EXPECT_EQ(params().ix[2], 0x12);
  // Each point lies one step outside a different edge of the 64 x 48 image. The answer -1 cannot
  // be mistaken for a colour, as white is 0xFFFFFF.
  for (const auto& [x, y] : {std::pair{-1, 0}, std::pair{64, 0}, std::pair{0, 48}, std::pair{0, -1}}) {
    // The position has to be loaded again for each read, because the previous read left its answer
    // in the same slots.
    params().ix = {x, 0, 0, 0};
    params().iy = {y, 0, 0, 0};
    IGrPrintImage(kOpReadPixel);
    EXPECT_EQ(params().ix[0], -1) << x << "," << y;
  }
}

}  // namespace
}  // namespace orva
