// What the screen driver does with what it cannot draw: nothing at all while the screen is off,
// unknown opcodes ignored, attributes out of range kept, positions far outside the image clipped,
// boxes of no size or of no number, polygons without points, and text sizes beyond reason.

#include "tests/support/special_floats.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/text_fonts.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

namespace orva {
namespace {

using testing_support::kNaN;
using testing_support::kBlack;
using testing_support::kWhite;
using testing_support::ScreenTest;

// The ends of the int range, where adding a width or subtracting two positions overflows.
constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

class ScreenRobustness : public ScreenTest {
 protected:
  // The driver's attributes that an opcode could change.
  struct Attributes {
    // Pen, colours, raster operation and clipping, along with the font counter and the batch
    // state, so that a font made or a batch opened by a stray opcode shows up as well.
    int penStyle, lineType, penWidth, current, previous, fontsMade, paletteBatch;
    platform::RasterOp op;
    bool clipOn;
    bool operator==(const Attributes&) const = default;
  };
  static Attributes attributes() {
    const ScreenDriverState& d = screenDriverState();
    // The values are matched to the members by position, so a member added to Attributes needs its
    // value at the same place here; one missing at the end would silently compare as zero.
    return {d.penStyle, d.lineType, d.penWidth, d.currentColour, d.previousColour, d.fontsMade, d.paletteBatch,
            d.rasterOp, d.clipOn};
  }

  // Parameters and vertices that would draw something for every opcode.
  static void fillParameters() {
    // Called again before each opcode, because opcodes write results into the same parameters: the
    // text extent, for one, overwrites x[0] and count.
    params().ix = {5, 30, 40, 10};
    params().iy = {5, 6, 30, 25};
    params().x = {5.0F, 10.0F, 0.5F, 30.0F};
    params().y = {5.0F, 10.0F, 2.5F, 90.0F};
    params().code = 3;
    params().count = 3;
    params().text = "text";
    VertexBuffers& v = vertexBuffers();
    v.VertexX = {5.0F, 40.0F, 20.0F};
    v.VertexY = {5.0F, 10.0F, 40.0F};
    v.VertexColour = {0x0000FF, 0x00FF00, 0xFF0000};
  }
};

TEST_F(ScreenRobustness, WithTheScreenOffNoOpcodeChangesTheImageOrTheDriver) {
  // On a painted image a stray clear is seen as well as stray drawing; a blank one would hide it.
  paintPattern();
  // Mode E sets the Xor operation, so both a reset to another mode and the "O" sent below would
  // show in the attributes.
  IGrDrawMode("E");
  const std::vector<int> image = snapshot();
  const Attributes before = attributes();
  graphicsState().screenOn = 0;
  IGrColourN(0x00FF00);
  IGrDrawMode("O");
  // The range runs past both ends of the opcodes in use: -1 lies below them, and 41 is among the
  // unknown ones of the next test.
  for (int opcode = -1; opcode <= 41; ++opcode) {
    fillParameters();
    IGrPrintImage(opcode);
  }
  // Turned on again before the checks, so that a failing check cannot leave the screen off.
  graphicsState().screenOn = 1;
  EXPECT_EQ(snapshot(), image);
  EXPECT_EQ(attributes(), before);
}

TEST_F(ScreenRobustness, UnknownOpcodesAreIgnored) {
  paintPattern();
  const std::vector<int> image = snapshot();
  const Attributes before = attributes();
  // (20 prints the surface: screen_print_test.cpp)
  for (const int opcode : {0, -7, 19, 36, 37, 38, 39, 41, 99, kHighest, kLowest}) {
    fillParameters();
    IGrPrintImage(opcode);
  }
  EXPECT_EQ(snapshot(), image);
  EXPECT_EQ(attributes(), before);
}

TEST_F(ScreenRobustness, AnUnknownLineTypeIsKeptWithThePenStyleAndAnUnknownDrawModeChangesNothing) {
  YYLineTypeSet(2);
  // The number is put straight into the state and sent by opcode. The driver records 9 but has no
  // pen style for it, so the style that type 2 chose stays in force.
  graphicsState().lineType = 9;
  IGrPrintImage(kOpLineType);
  EXPECT_EQ(screenDriverState().lineType, 9);
  EXPECT_EQ(screenDriverState().penStyle, 1) << "dash, as for line type 2";
  IGrDrawMode("E");
  graphicsState().drawMode = 7;
  IGrPrintImage(kOpDrawMode);
  EXPECT_EQ(screenDriverState().rasterOp, platform::RasterOp::Xor);
}

TEST_F(ScreenRobustness, PositionsFarOutsideTheImageAreClipped) {
  for (const int width : {1, 3}) {
    IGrPenWidth(width);
    IGrPrintImage(kOpClearSurface);
    // Half the range is the longest diagonal whose extent still fits an int: 1073741823 +
    // 1073741824 = 2147483647. Both ends have x equal to y, so the line must pass through (10,
    // 10).
    line(kLowest / 2, kLowest / 2, kHighest / 2, kHighest / 2);
    EXPECT_EQ(pixel(10, row(10)), kBlack) << "the part of the diagonal inside, width " << width;
    IGrPrintImage(kOpClearSurface);
    // Here the extent is 4294967295, more than an int holds, so a plain difference of the ends
    // would overflow.
    line(kLowest, kLowest, kHighest, kHighest);
    line(kLowest, 100, kHighest, 100);
    line(kHighest, kLowest, kHighest, kHighest);
    // These vertices exceed the int range as floats (3e9 against 2147483647), so they have to be
    // limited before they are converted.
    withVertices(kOpPolyline, {{-3e9F, 1e9F}, {3e9F, -1e9F}, {1e30F, 1e30F}});
    // The bound is 200 pixels for width 1 and 600 for width 3, far below the 3072 of the 64 by 48
    // image: clipping must not flood it.
    EXPECT_TRUE(pixelsNot().size() < 200u * width) << width;
  }
  IGrPenWidth(1);

  IGrPrintImage(kOpClearSurface);
  params().ix = {kLowest, kHighest, 0, 0};
  params().iy = {kLowest, kHighest, 0, 0};
  IGrPrintImage(kOpRectangleSolid);
  EXPECT_TRUE(pixelsNot(kBlack).empty()) << "the rectangle covers the image";

  IGrPrintImage(kOpClearSurface);
  // The centre is (30, 20) and both radii are the largest int, so centre plus radius overflows
  // unless it is computed in a wider type.
  params().ix = {30, kHighest, 0, 0};
  params().iy = {20, kHighest, 0, 0};
  IGrPrintImage(kOpEllipseSolid);
  EXPECT_EQ(pixel(0, 0), kBlack) << "an ellipse of the largest radii covers the image";
  IGrPrintImage(kOpEllipseOutline);

  // From here on nothing is compared: the calls just have to return.
  withVertices(kOpPolygonSolid, {{-1e20F, -1e20F}, {1e20F, 0.0F}, {0.0F, 1e20F}});
  params().ix = {kLowest, kHighest, kHighest, 0};
  params().iy = {kLowest, kHighest, kLowest, 0};
  params().code = 1;
  IGrPrintImage(kOpAreaCopy);
  // Now the rectangle is the image itself, 0 to 63 by 0 to 47, and the third position alone is
  // extreme.
  params().ix = {0, 63, kLowest, 0};
  params().iy = {0, 47, kHighest, 0};
  IGrPrintImage(kOpAreaCopy);
}

TEST_F(ScreenRobustness, BoxesOfNoSizeOrNoNumberDrawLittleOrNothing) {
  params().ix = {20, 0, 0, 0};
  params().iy = {20, 0, 0, 0};
  IGrPrintImage(kOpEllipseSolid);
  // A radius of 0 still marks a block of 3 by 3 pixels.
  EXPECT_EQ(pixelsNot().size(), 9u) << "radius 0: the centre and its neighbours";
  IGrPrintImage(kOpClearSurface);
  params().ix = {20, 0, 0, 0};
  params().iy = {20, 0, 0, 0};
  // NaN compares false with any number, so a check such as "below the minimum or above the
  // maximum" lets it through.
  params().x = {0.0F, kNaN, kNaN, kNaN};
  params().y = {0.0F, kNaN, kNaN, kNaN};
  for (const int opcode : {kOpPieTwoColour, kOpPieSolid, kOpArc}) IGrPrintImage(opcode);
  params().x = {0.0F, 1e30F, -1e30F, 1e30F};
  params().y = {0.0F, -1e30F, 1e30F, -1e30F};
  for (const int opcode : {kOpPieTwoColour, kOpPieSolid, kOpArc}) IGrPrintImage(opcode);
  // The corners run from (30, 30) back to (10, 10); the point (20, 20) lies between them in either
  // order.
  params().ix = {30, 10, 0, 0};
  params().iy = {30, 10, 0, 0};
  IGrPrintImage(kOpRectangleSolid);
  EXPECT_EQ(pixel(20, row(20)), kBlack) << "corners the wrong way round";
}

TEST_F(ScreenRobustness, PolygonsWithoutPointsOrWithPointsOfNoNumberDrawNothing) {
  for (const int count : {0, -5, 1000}) {
    for (const int opcode : {kOpPolygonSolid, kOpPolygonTwoColour, kOpPolyline, kOpShadedPolygon}) {
      VertexBuffers& v = vertexBuffers();
      // Two vertices and a single colour are set up afresh each round, so a count of 1000 asks for
      // far more than the buffers hold, and the colours run out first.
      v.VertexX.assign(2, 10.0F);
      v.VertexY.assign(2, 12.0F);
      v.VertexColour.assign(1, 0);
      params().count = count;
      IGrPrintImage(opcode);
    }
  }
  EXPECT_TRUE(pixelsNot().size() <= 2u) << "at most the two points of the polyline";
  IGrPrintImage(kOpClearSurface);
  VertexBuffers& v = vertexBuffers();
  // No vertex is usable: each has a coordinate that is NaN or far beyond the int range.
  v.VertexX = {kNaN, 1e30F, -1e30F, 10.0F};
  v.VertexY = {kNaN, -1e30F, 1e30F, kNaN};
  v.VertexColour = {0, -1, 0x7FFFFFFF, 0x00FF00};
  params().count = 4;
  for (const int opcode : {kOpPolygonSolid, kOpPolyline, kOpShadedPolygon}) IGrPrintImage(opcode);
}

TEST_F(ScreenRobustness, TextSizesBeyondReasonAndNegativeCountsAreHandled) {
  for (const float size : {kNaN, -1.0F, 0.0F, 1e9F, std::numeric_limits<float>::infinity()}) {
    // The sizes go directly into the state, and kOpFont then has to make a font from them.
    graphicsState().charWidth = size;
    graphicsState().charHeight = size;
    IGrPrintImage(kOpFont);
    params().x = {10.0F, 0.0F, 40.0F, 0.0F};
    params().y = {10.0F, 0.0F, 10.0F, 0.0F};
    params().ix[0] = 4;
    params().text = "Text";
    IGrPrintImage(kOpText);
    // Drawing takes its character count from ix[0], whereas the extent below takes it from code,
    // so each gets its own negative count.
    params().ix[0] = -3;
    IGrPrintImage(kOpText);
    params().code = -3;
    IGrPrintImage(kOpTextExtent);
    // x[0] was set to 10 above, so the 0 is the extent's own answer.
    EXPECT_EQ(params().x[0], 0.0F);
    EXPECT_EQ(params().count, 1);
  }
  // The last round leaves an infinite size in the state, which must not reach later tests.
  YYTextSize(0, 0);
}

}  // namespace
}  // namespace orva
