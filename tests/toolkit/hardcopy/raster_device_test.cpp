// The raster device on rasters of its own: dashes that run on across a polyline's segments, the
// pen's thickness from the resolution, lines that leave out the pixel the last one ended on,
// triangles and trapeziums row by row, two-colour fills as a checkerboard, the colour values of
// one- and four-bit rasters, and spans kept inside the raster.

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/raster_device.h"
#include "toolkit/hardcopy/raster_state.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace orva {
namespace {

// A cleared raster of width x height at bits a pixel, its clip the whole raster, one pixel a device unit.
RasterState& freshRaster(RasterState& r, int width, int height, int bits) {
  r = RasterState{};
  r.BitsPerPixel = bits;
  r.Planes = bits == 4 ? 4 : (bits == 3 ? 3 : 1);
  EXPECT_TRUE(YYRasterGeometry(r, width, height));
  r.RasterWords.assign(static_cast<std::size_t>(r.TotalWords + 1), 0U);
  YYRasterLayoutSet(r);
  r.Clip = {0, width - 1, 0, height - 1};
  r.ScaleX = r.ScaleY = 1.0f;
  r.DeviceColour = 1;
  return r;
}

// Row y from x0 to x1 as "#" (inked) and "." (blank).
std::string rowText(const RasterState& r, int y, int x0, int x1) {
  std::string text;
  for (int x = x0; x <= x1; ++x) text += YYRasterPixel(r, x, y) != 0 ? '#' : '.';
  return text;
}

std::string repeated(const std::string& period, std::size_t length) {
  std::string text;
  while (text.size() < length) text += period;
  return text.substr(0, length);
}

class RasterDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::exchange(rasterState(), RasterState{});
    YYPaletteInit();
  }
  void TearDown() override {
    rasterState() = std::move(saved_);
    hardcopyOptions() = HardcopyOptions{};
    graphicsState() = GraphicsState{};
  }

  RasterState saved_;
};

TEST_F(RasterDevice, DashesOfLineTypeThreeRunOnAcrossThePolylinesSegments) {
  RasterState& r = freshRaster(rasterState(), 120, 10, 1);
  r.ResolutionX = r.ResolutionY = 150.0f;
  graphicsState().lineType = 3;
  YYRasterise(kOpLineType);
  ASSERT_EQ(r.DashUnitX, 2);
  VertexBuffers& v = vertexBuffers();
  v.VertexX = {0.0f, 59.0f, 100.0f};
  v.VertexY = {5.0f, 5.0f, 5.0f};
  deviceParams().count = 3;
  YYRasterise(kOpPolyline);
  // 100001111000 at two pixels a bit: 2 inked, 8 blank, 8 inked, 6 blank, again and again.
  EXPECT_EQ(rowText(r, 5, 0, 100), repeated("##........########......", 101));
  EXPECT_EQ(rowText(r, 4, 0, 100), std::string(101, '.'));
  EXPECT_EQ(r.LastPointX, 100);
}

TEST_F(RasterDevice, ThePenIsOnePixelAt150DotsAnInchAndFiveAt720) {
  hardcopyOption(9) = 5;
  hardcopyOption(5) = 0;
  const std::pair<float, int> cases[] = {{150.0f, 0}, {720.0f, 4}};
  for (const auto& [resolution, extent] : cases) {
    RasterState& r = freshRaster(rasterState(), 40, 40, 8);
    r.ResolutionX = r.ResolutionY = resolution;
    YYRasterise(kOpPenWidth);
    EXPECT_EQ(r.PenExtentX, extent);
    EXPECT_EQ(r.PenExtentY, extent);
    r.DeviceColour = 7;
    YYRasterLine(r, 5, 20, 30, 20, false);  // horizontal: a band of PenExtentX + 1 rows around row 20
    YYRasterLine(r, 35, 2, 35, 10, false);  // vertical: PenExtentY + 1 columns around column 35
    for (int y = 15; y <= 25; ++y) {
      const bool inBand = y >= 20 - extent / 2 && y <= 20 - extent / 2 + extent;
      EXPECT_EQ(YYRasterPixel(r, 10, y), inBand ? 7U : 0U) << "row " << y;
    }
    for (int x = 30; x <= 39; ++x) {
      const bool inBand = x >= 35 - extent / 2 && x <= 35 - extent / 2 + extent;
      EXPECT_EQ(YYRasterPixel(r, x, 6), inBand ? 7U : 0U) << "column " << x;
    }
  }
}

TEST_F(RasterDevice, ALineStartingWhereTheLastEndedLeavesThatPixelOut) {
  RasterState& r = freshRaster(rasterState(), 32, 8, 1);
  YYRasterLine(r, 3, 3, 3, 3, true);
  EXPECT_EQ(rowText(r, 3, 0, 7), "........");
  YYRasterLine(r, 3, 3, 3, 3, false);
  EXPECT_EQ(rowText(r, 3, 0, 7), "...#....");
  // Through the request: the second line starts on the first one's end; after a line-type
  // request the next line draws its first pixel again.
  r = freshRaster(rasterState(), 32, 8, 1);
  graphicsState().lineType = 0;
  YYRasterise(kOpLineType);
  DeviceParams& p = deviceParams();
  p.x = {2.0f, 5.0f, 0.0f, 0.0f};
  p.y = {4.0f, 4.0f, 0.0f, 0.0f};
  YYRasterise(kOpLine);
  EXPECT_EQ(r.LastPointX, 5);
  r.DeviceColour = 0;  // the second line blanks what it draws: pixel 5 must stay inked
  p.x = {5.0f, 9.0f, 0.0f, 0.0f};
  YYRasterise(kOpLine);
  EXPECT_EQ(rowText(r, 4, 0, 10), "..####.....");
  r.DeviceColour = 1;
  YYRasterise(kOpLineType);
  p.x = {9.0f, 9.0f, 0.0f, 0.0f};
  YYRasterise(kOpLine);
  EXPECT_EQ(rowText(r, 4, 0, 10), "..####...#.");
}

TEST_F(RasterDevice, APolylineOfOnePointDrawsNothingAndBecomesTheLastPoint) {
  RasterState& r = freshRaster(rasterState(), 32, 8, 1);
  VertexBuffers& v = vertexBuffers();
  v.VertexX = {6.0f};
  v.VertexY = {2.0f};
  deviceParams().count = 1;
  YYRasterise(kOpPolyline);
  EXPECT_EQ(r.LastPointX, 6);
  EXPECT_EQ(r.LastPointY, 2);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(rowText(r, y, 0, 31), std::string(32, '.'));
}

TEST_F(RasterDevice, TrianglesAndTrapeziumsAreFilledRowByRow) {
  RasterState& r = freshRaster(rasterState(), 64, 40, 8);
  r.DeviceColour = 9;
  VertexBuffers& v = vertexBuffers();
  // Three corners on one row: the span between corners 1 and 2.
  v.VertexX = {10.0f, 30.0f, 50.0f};
  v.VertexY = {20.0f, 20.0f, 20.0f};
  rasterTriangle();
  EXPECT_EQ(rowText(r, 20, 8, 52), "..#####################......................");
  // An upright triangle: its rows narrow towards the apex.
  r = freshRaster(rasterState(), 64, 40, 8);
  v.VertexX = {10.0f, 30.0f, 20.0f};
  v.VertexY = {0.0f, 0.0f, 10.0f};
  rasterTriangle();
  EXPECT_EQ(rowText(r, 0, 8, 32), "..#####################..");
  EXPECT_EQ(rowText(r, 5, 8, 32), ".......###########.......");
  EXPECT_EQ(rowText(r, 10, 8, 32), "............#............");
  EXPECT_EQ(rowText(r, 11, 0, 63), std::string(64, '.'));

  // Parallel sides horizontal: corners lower left, lower right, upper right, upper left.
  r = freshRaster(rasterState(), 64, 40, 8);
  v.VertexX = {10.0f, 40.0f, 30.0f, 20.0f};
  v.VertexY = {10.0f, 10.0f, 20.0f, 20.0f};
  rasterTrapezium(2);
  EXPECT_EQ(rowText(r, 10, 10, 40), std::string(31, '#'));
  EXPECT_EQ(rowText(r, 15, 14, 36), "." + std::string(21, '#') + ".");
  EXPECT_EQ(rowText(r, 20, 19, 31), "." + std::string(11, '#') + ".");
  EXPECT_EQ(rowText(r, 21, 0, 63), std::string(64, '.'));

  // Parallel sides vertical: left side x 10 from y 10 to 30, right side x 40 from y 15 to 25.
  r = freshRaster(rasterState(), 64, 40, 8);
  v.VertexX = {10.0f, 40.0f, 40.0f, 10.0f};
  v.VertexY = {10.0f, 15.0f, 25.0f, 30.0f};
  rasterTrapezium(1);
  EXPECT_EQ(rowText(r, 20, 9, 41), "." + std::string(31, '#') + ".");
  EXPECT_EQ(rowText(r, 12, 9, 41), "." + std::string(13, '#') + std::string(19, '.'));  // below the right side: up to 22
  EXPECT_EQ(rowText(r, 28, 9, 41), "." + std::string(13, '#') + std::string(19, '.'));  // above it: up to 22
}

TEST_F(RasterDevice, ATwoColourFillIsACheckerboardOfTheTwoColoursOnFourEightAndTwentyFourBits) {
  for (const int bits : {4, 8, 24}) {
    SCOPED_TRACE(bits);
    RasterState& r = freshRaster(rasterState(), 16, 4, bits);
    r.DeviceColour = 5;
    r.PreviousDeviceColour = 12;
    r.TwoColourFill = true;
    for (int y = 0; y < 4; ++y) YYRasterFillSpan(r, 0, 15, y);
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 16; ++x) EXPECT_EQ(YYRasterPixel(r, x, y), (x + y) % 2 == 0 ? 12U : 5U) << x << "," << y;
    }
    r.TwoColourFill = false;
    YYRasterFillSpan(r, 2, 3, 1);
    EXPECT_EQ(YYRasterPixel(r, 2, 1), 5U);
  }
}

TEST_F(RasterDevice, ColourValuesOfOneAndFourBitRasters) {
  EXPECT_EQ(YYMap16(37), 1);
  EXPECT_EQ(YYMap16(0), 0);
  EXPECT_EQ(YYMap16(255), 8);
  GraphicsState& s = graphicsState();
  s.colourModel = kPaletteModel;
  RasterState& r = freshRaster(rasterState(), 8, 8, 4);
  s.curIndex = 37;
  YYRasterise(kOpColour);
  EXPECT_EQ(r.DeviceColour, 1U);
  YYRasterPutPixel(r, r.DeviceColour, 3, 3);
  EXPECT_EQ(YYRasterPixel(r, 3, 3), 1U);

  // One bit, colour mode 0: only index 0 stays blank; modes 1 and 2: only black (223) does.
  freshRaster(rasterState(), 8, 8, 1);
  const std::pair<int, std::uint32_t> modeZero[] = {{0, 0}, {1, 1}, {100, 1}, {223, 1}};
  hardcopyOption(6) = 0;
  for (const auto& [index, inked] : modeZero) {
    s.curIndex = index;
    YYRasterise(kOpColour);
    EXPECT_EQ(rasterState().DeviceColour, inked) << index;
  }
  for (const int mode : {1, 2}) {
    hardcopyOption(6) = mode;
    for (const auto& [index, inked] : {std::pair{0, 1U}, {223, 0U}, {100, 1U}}) {
      s.curIndex = index;
      YYRasterise(kOpColour);
      EXPECT_EQ(rasterState().DeviceColour, inked) << mode << " " << index;
    }
  }
}

TEST_F(RasterDevice, OneBitFillsInkBlackSolidAndLeaveWhiteBlank) {
  GraphicsState& s = graphicsState();
  s.colourModel = kPaletteModel;
  s.hatchStyle = 4;
  hardcopyOption(6) = 0;
  DeviceParams& p = deviceParams();
  const std::pair<int, int> cases[] = {{223, 32}, {0, 0}};  // palette index, inked pixels of a 8 x 4 cell
  for (const auto& [index, inked] : cases) {
    RasterState& r = freshRaster(rasterState(), 8, 4, 1);
    s.curIndex = index;
    YYRasterise(kOpColour);
    p.code = 1;
    p.x = {0.0f, 7.0f, 0.0f, 0.0f};
    p.y = {0.0f, 3.0f, 0.0f, 0.0f};
    YYRasterise(kOpRectangleTwoColour);
    int count = 0;
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 8; ++x) count += static_cast<int>(YYRasterPixel(r, x, y));
    }
    EXPECT_EQ(count, inked) << index;
  }
}

TEST_F(RasterDevice, ThePaperOfAPaletteRasterStaysWhiteWhenItsEntryChangesColour) {
  RasterState& r = freshRaster(rasterState(), 8, 2, 8);
  r.Palette = paletteTables().Palette;
  r.PaperIndex = 0;
  graphicsState().colourModel = kPaletteModel;
  graphicsState().curIndex = 7;
  YYRasterise(kOpColour);
  YYRasterPutPixel(r, r.DeviceColour, 3, 1);
  // The plot makes entry 0 black: the paper moves to the last entry not drawn with, kept white.
  DeviceParams& p = deviceParams();
  p.count = 0;
  p.ix[0] = 0;
  YYRasterise(kOpPaletteEntry);
  EXPECT_EQ(r.PaperIndex, 255);
  EXPECT_EQ(r.Palette[255], kWhiteRgb);
  EXPECT_EQ(r.Palette[0], 0);
  EXPECT_EQ(YYRasterPixel(r, 0, 0), 255U);
  EXPECT_EQ(YYRasterPixel(r, 3, 1), 7U);
  EXPECT_EQ(r.RasterBackground, 0xFFFFFFFFU);
  // Drawing in entry 255 itself gives it back its own colour and moves the paper on.
  graphicsState().curIndex = 255;
  YYRasterise(kOpColour);
  EXPECT_EQ(r.PaperIndex, 254);
  EXPECT_EQ(r.Palette[255], paletteTables().Palette[255]);
  EXPECT_EQ(YYRasterPixel(r, 0, 0), 254U);
  // A palette entry of another entry only changes the raster's palette.
  p.count = 9;
  p.ix[0] = 0x123456;
  YYRasterise(kOpPaletteEntry);
  EXPECT_EQ(r.Palette[9], 0x123456);
  EXPECT_EQ(r.PaperIndex, 254);
}

TEST_F(RasterDevice, SpansAndShapesStayInsideTheRaster) {
  RasterState& r = freshRaster(rasterState(), 40, 6, 8);
  r.DeviceColour = 3;
  // Fill spans and shape rows reaching past both edges are cut at the raster's edge.
  YYRasterFillSpan(r, -50, 500, 2);
  EXPECT_EQ(rowText(r, 2, 0, 39), std::string(40, '#'));
  YYRasterFillSpan(r, 0, 10, 6);   // the row above the raster
  YYRasterFillSpan(r, 0, 10, -1);  // and the one below
  EXPECT_EQ(r.RasterWords.back(), 0U) << "the spare word past the raster stays untouched";
  VertexBuffers& v = vertexBuffers();
  v.VertexX = {-100.0f, 400.0f, 10.0f};
  v.VertexY = {-50.0f, 3.0f, 90.0f};
  rasterTriangle();
  EXPECT_EQ(r.RasterWords.back(), 0U);
  // Thick lines against the clip edges: the pen's copies outside the clip are left out.
  r.PenExtentX = r.PenExtentY = 6;
  YYRasterLine(r, 0, 0, 39, 5, false);
  YYRasterLine(r, 39, 0, 0, 5, false);
  EXPECT_EQ(r.RasterWords.back(), 0U);
  EXPECT_EQ(YYEdgeCrossing(0, 5, 10, 5, 5), 32767);
  EXPECT_EQ(YYEdgeCrossing(0, 0, 10, 10, 4), 4);
  EXPECT_EQ(YYEdgeCrossing(10, 10, 0, 0, 4), 4);
}

TEST_F(RasterDevice, PageSizesOfNoSizeOrBeyondTheLargestSideAreRefused) {
  RasterState r;
  r.BitsPerPixel = 24;
  for (const auto& [w, h] : {std::pair{0, 10}, {10, 0}, {-5, 10}, {20001, 10}, {10, 20001}}) {
    EXPECT_FALSE(YYRasterGeometry(r, w, h)) << w << " x " << h;
    EXPECT_EQ(r.TotalWords, 0);
  }
  ASSERT_TRUE(YYRasterGeometry(r, 20000, 20000));
  EXPECT_EQ(r.TotalWords, 400000000LL);  // 64-bit word counts
  r.BitsPerPixel = 4;
  r.Planes = 4;
  ASSERT_TRUE(YYRasterGeometry(r, 641, 3));
  EXPECT_EQ(r.WordsPerRow, 21);
  EXPECT_EQ(r.TotalWords, 4 * 21 * 3);
}

}  // namespace
}  // namespace orva
