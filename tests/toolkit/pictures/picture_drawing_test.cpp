// Pictures drawn into a memory bitmap (at their size, clipped, stretched, smoothly, turned, from
// the clipboard) and areas of it saved (PNG, BMP, PCX, the clipboard) and read back: by pngcheck
// and ImageMagick, by the loader to the bitmap's pixels, and by the screen driver's picture
// request into a second bitmap, which must equal the first.

#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/screen_bitmap_fixture.h"
#include "tests/toolkit/pictures/picture_loading.h"
#include "platform/qt/picture_clipboard.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/pictures/area_saving.h"
#include "toolkit/pictures/picture_drawing.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kBlankWhite = 0xFFFFFF;

// Tests here share one surface, the bitmap at index 0. draw() puts picture files onto it,
// paintPattern() gives it known content for the saving tests, and inkedBox() finds what was drawn
// by looking for pixels that are not kBlankWhite. A white pixel inside a drawn picture therefore
// does not count as ink.
class PictureDrawing : public ScreenBitmapTest {
 protected:
  void SetUp() override {
    ScreenBitmapTest::SetUp();
    joinPicturesLayer();
    // The clip flag is global driver state. It is cleared before a test so that draw() covers its
    // full box, and cleared again in TearDown because a test may leave it on.
    screenDriverState().clipOn = false;
  }
  void TearDown() override {
    screenDriverState().clipOn = false;
    ScreenBitmapTest::TearDown();
  }
  // Surface indexes start at 0 while bitmap handles start at 1, hence the "second - 1" and "turned
  // - 1" in the later tests.
  platform::Canvas& surface() { return *bitmapSurface(0); }
  std::filesystem::path path(const std::string& name) const { return folder.path() / name; }

  // A 7 x 5 BMP of distinct colours (ImageMagick), and its pixels as the loader gives them.
  std::filesystem::path colourfulBmp(int width = 7, int height = 5) {
    // The name holds only the width, so a second call with the same width and another height
    // overwrites the first file.
    const std::filesystem::path file = path("colourful_" + std::to_string(width) + ".bmp");
    // The gradient runs from top to bottom, so a row has one colour. The green point at 0,0 is
    // what tells the left end of the top row from the right. EXPECT is used because ASSERT cannot
    // return from a function that gives back a value.
    EXPECT_EQ(runTool("convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                          " gradient:'#ff0000'-'#0000ff' -fill '#10e020' -draw 'point 0,0' -type TrueColor BMP3:" + quoted(file),
                      folder.path())
                  .status,
              0);
    return file;
  }

  // Returns the error YYPngDraw sets and drops the detail. Both start at -1, so a call that never
  // writes its error cannot pass for success. originX and originY are the point a turned picture
  // is turned about.
  int draw(int kind, const std::filesystem::path& file, platform::PixelBox box, int stretch = 0, int mode = 0,
           int orientation = 0, int originX = 0, int originY = 0) {
    int error = -1;
    int detail = -1;
    YYPngDraw(kind, kPictureOnSurface, box.left, box.top, box.right, box.bottom, stretch, mode, orientation, originX,
              originY, error, detail, file.string());
    return error;
  }

  // The box of the pixels that are not white; left > right when there are none.
  platform::PixelBox inkedBox() { return inkedBox(surface()); }
  static platform::PixelBox inkedBox(const platform::Canvas& canvas) {
    // The box starts inside out, so the first inked pixel sets all four edges: a lone pixel at (5,
    // 6) gives {5, 6, 5, 6}. With no ink it stays inside out, which FailuresDrawNothing relies on.
    platform::PixelBox box{kScreenWidth, kScreenHeight, -1, -1};
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        if (canvas.pixel(x, y) == kBlankWhite) continue;
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
      }
    }
    return box;
  }

  void paintPattern() {
    surface().fillRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kBlankWhite);
    surface().fillRect(3, 4, 40, 30, 0x2040C0);
    surface().fillRect(20, 10, 25, 60, 0x00FF00);
    // Thirty strips one pixel wide, each of its own colour, from black at k = 0 to 0xE8743A at k =
    // 29 with no carry between the channels. A column lost or shifted in saving changes the pixels
    // read back.
    for (int k = 0; k < 30; ++k) surface().fillRect(5 + k, 8, 5 + k, 9, k * 0x080402);
  }
};

bool sameBox(const platform::PixelBox& a, const platform::PixelBox& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(PictureDrawing, APictureAtItsSizeCoversItsPixelsUnderTheClip) {
  const auto file = colourfulBmp();
  const LoadedImage picture = loadImage(file);
  ASSERT_EQ(picture.error, 0);
  // The box is far larger than the picture; with stretch 0 the picture keeps its own size from the
  // box's top left corner.
  ASSERT_EQ(draw(kSaveBmp, file, {10, 20, 200, 200}), 0);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) ASSERT_EQ(surface().pixel(10 + x, 20 + y), picture.pixels[static_cast<std::size_t>(y * 7 + x)]);
  }
  // Edges are inclusive: 10 + 7 - 1 = 16 and 20 + 5 - 1 = 24. This also proves that nothing was
  // drawn outside the pixels compared above.
  EXPECT_TRUE(sameBox(inkedBox(), {10, 20, 16, 24}));
  // Under a clip box only its part inside is drawn.
  surface().fillRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kBlankWhite);
  screenDriverState().clipOn = true;
  // The clip cuts the columns to 12 to 14 and the first row to 21, but its bottom of 100 lies
  // below the picture, so the picture's own last row, 24, still ends the ink.
  screenDriverState().clipBox = {12, 21, 14, 100};
  ASSERT_EQ(draw(kSaveBmp, file, {10, 20, 200, 200}), 0);
  EXPECT_TRUE(sameBox(inkedBox(), {12, 21, 14, 24}));
}

TEST_F(PictureDrawing, StretchedPicturesFillTheirBoxSmoothlyOnlyInMode4) {
  const auto file = colourfulBmp();
  // The box is 70 x 50, ten times the picture each way.
  ASSERT_EQ(draw(kSaveBmp, file, {50, 60, 119, 109}, 1, 3), 0);
  EXPECT_TRUE(sameBox(inkedBox(), {50, 60, 119, 109}));
  // Two pixels, black and white, stretched over 100: fast gives the two colours, mode 4 greys between.
  ASSERT_EQ(runTool("printf 'P1\\n2 1\\n1 0\\n' | convert pbm:- -type TrueColor BMP3:" + quoted(path("pair.bmp")), folder.path()).status, 0);
  // Draws the pair one row high and counts the different colours in that row. The wipe comes first
  // so that greys from an earlier mode are not counted.
  const auto colours = [this](int mode) {
    surface().fillRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kBlankWhite);
    EXPECT_EQ(draw(kSaveBmp, path("pair.bmp"), {0, 0, 99, 0}, 1, mode), 0);
    std::set<int> seen;
    for (int x = 0; x < 100; ++x) seen.insert(surface().pixel(x, 0));
    return seen.size();
  };
  EXPECT_EQ(colours(3), 2U);
  // The bound is loose on purpose of the check: it asks for blending between the two pixels, not
  // for an exact set of greys.
  EXPECT_GT(colours(4), 10U);
}

TEST_F(PictureDrawing, ATurnedPictureCoversItsTurnedSize) {
  const auto file = colourfulBmp(100, 50);
  // Turned by 90 about (0, 300): a point (x, y) goes to (y, 300 - x).
  ASSERT_EQ(draw(kSaveBmp, file, {100, 20, 199, 69}, 0, 0, 90, 0, 300), 0);
  // A pixel column x spans x to x + 1, so it lands on row 299 - x: columns 100 to 199 become rows
  // 199 to 100, and rows 20 to 69 become columns 20 to 69.
  EXPECT_TRUE(sameBox(inkedBox(), {20, 100, 69, 199}));
  // The clipboard's bitmap is never turned.
  surface().fillRect(0, 0, kScreenWidth - 1, kScreenHeight - 1, kBlankWhite);
  const std::vector<std::int32_t> bitmap(6, 0x123456);
  ASSERT_TRUE(platform::putClipboardBitmap(3, 2, bitmap));
  ASSERT_EQ(draw(kSaveClipboard, {}, {30, 40, 100, 100}, 0, 0, 90, 0, 300), 0);
  // The 3 x 2 bitmap stays 3 wide and 2 high at the box's corner, although the call passed the
  // same 90 degrees and origin as the file above.
  EXPECT_TRUE(sameBox(inkedBox(), {30, 40, 32, 41}));
  EXPECT_EQ(surface().pixel(31, 41), 0x123456);
}

TEST_F(PictureDrawing, ATwoBitPngDrawsItsFourColours) {
  // The writer's numbers are colour type 3 (palette), depth 2, filter 4, 9 x 6 pixels and 4
  // palette entries. Nine pixels of 2 bits take 18 bits, so each row ends in a partly used byte.
  ASSERT_EQ(runTool("/usr/bin/python3 " + quoted(std::filesystem::absolute("toolkit/pictures/png_writer.py")) + " " +
                        quoted(path("two.png")) + " 3 2 4 9 6 4",
                    folder.path())
                .status,
            0);
  const LoadedImage picture = loadImage(path("two.png"));
  ASSERT_EQ(picture.error, 0);
  ASSERT_EQ(draw(kSavePng, path("two.png"), {0, 0, 50, 50}), 0);
  std::set<int> seen;
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 9; ++x) {
      EXPECT_EQ(surface().pixel(x, y), picture.pixels[static_cast<std::size_t>(y * 9 + x)]);
      seen.insert(surface().pixel(x, y));
    }
  }
  EXPECT_LE(seen.size(), 4U);
  // The lower bound keeps a picture of a single colour from passing.
  EXPECT_GE(seen.size(), 2U);
}

TEST_F(PictureDrawing, FailuresDrawNothing) {
  EXPECT_EQ(draw(kSavePng, path("missing.png"), {0, 0, 10, 10}), 1);
  std::ofstream(path("page.ps")) << "%!PS-Adobe-3.0\n";
  EXPECT_EQ(draw(kSavePng, path("page.ps"), {0, 0, 10, 10}), 27);
  EXPECT_EQ(draw(kSavePng, colourfulBmp(), {0, 0, 10, 10}), 27);  // a BMP is not a PNG
  EXPECT_EQ(draw(7, colourfulBmp(), {0, 0, 10, 10}), 27);
  // The surface is not wiped between the calls, so ink left by any one of them would show here.
  EXPECT_GT(inkedBox().left, inkedBox().right);
}

TEST_F(PictureDrawing, SavedAreasReadBackToTheBitmapsPixels) {
  paintPattern();
  struct Saved {
    int kind;
    const char* name;
  };
  for (const Saved saved : {Saved{kSavePng, "area.png"}, Saved{kSaveBmp, "area.bmp"}, Saved{kSavePcx, "area.pcx"}}) {
    SCOPED_TRACE(saved.name);
    int error = -1, detail = -1;
    // The corners are inclusive: 42 - 2 + 1 = 41 wide and 64 - 3 + 1 = 62 high. The area holds the
    // whole pattern with a white margin around it.
    YYPngEncode(saved.kind, 2, 3, 42, 64, error, detail, path(saved.name).string());
    ASSERT_EQ(error, 0);
    EXPECT_EQ(runTool("identify -format '%w %h' " + quoted(path(saved.name)), folder.path()).out, "41 62");
    const LoadedImage image = loadImage(path(saved.name));
    ASSERT_EQ(image.error, 0);
    // The width is checked before the loop because the index y * 41 + x depends on it.
    ASSERT_EQ(image.width, 41);
    for (int y = 0; y < 62; ++y) {
      for (int x = 0; x < 41; ++x) ASSERT_EQ(image.pixels[static_cast<std::size_t>(y * 41 + x)], surface().pixel(2 + x, 3 + y)) << x << " " << y;
    }
  }
  EXPECT_EQ(runTool("pngcheck " + quoted(path("area.png")), folder.path()).status, 0);
  // The PCX's lines are as long as the width made even; its window is the width.
  const std::string pcx = fileContent(path("area.pcx"));
  EXPECT_EQ(static_cast<unsigned char>(pcx[66]), 42);
  // The PCX window stores its last column, not a count: 41 pixels from 0 end at 40. The field has
  // two bytes, low byte first, so the low byte is enough here.
  EXPECT_EQ(static_cast<unsigned char>(pcx[8]), 40);
  // Three colour planes, one each for red, green and blue.
  EXPECT_EQ(static_cast<unsigned char>(pcx[65]), 3);

  // The clipboard gets the same pixels.
  int error = -1, detail = -1;
  YYPngEncode(kSaveClipboard, 2, 3, 42, 64, error, detail, "");
  ASSERT_EQ(error, 0);
  int width = 0, height = 0;
  const std::vector<std::int32_t> board = platform::clipboardBitmap(width, height);
  ASSERT_EQ(width, 41);
  ASSERT_EQ(height, 62);
  EXPECT_EQ(board[0], surface().pixel(2, 3));
  // Index 2541 is the last of 41 x 62 pixels. With the first pixel above, it ties both ends of the
  // data to opposite corners of the area.
  EXPECT_EQ(board[41 * 61 + 40], surface().pixel(42, 64));
}

TEST_F(PictureDrawing, SavingFailuresSayWhy) {
  int error = -1, detail = -1;
  // The right edge, 5, lies left of the left edge, 10, so the area is empty.
  YYPngEncode(kSavePng, 10, 10, 5, 20, error, detail, path("empty.png").string());
  EXPECT_EQ(error, 1072);
  YYPngEncode(kSavePng, 0, 0, 5, 5, error, detail, (folder.path() / "no" / "such.png").string());
  EXPECT_EQ(error, 1);
  // The detail carries the system's own error number, here for a folder that does not exist.
  EXPECT_EQ(detail, ENOENT);
  YYPngEncode(9, 0, 0, 5, 5, error, detail, path("odd.png").string());
  EXPECT_EQ(error, 27);
  platform::setNoClipboardForTests(true);
  YYPngEncode(kSaveClipboard, 0, 0, 5, 5, error, detail, "");
  // The switch outlives the call, so it is turned back before the result is checked; otherwise
  // later tests would find no clipboard.
  platform::setNoClipboardForTests(false);
  EXPECT_EQ(error, 1094);
}

TEST_F(PictureDrawing, TheScreenDriversPictureRequestRedrawsASavedWindowExactly) {
  paintPattern();
  int error = -1, detail = -1;
  YYPngEncode(kSavePng, 0, 0, kScreenWidth - 1, kScreenHeight - 1, error, detail, path("whole.png").string());
  ASSERT_EQ(error, 0);
  std::vector<int> before;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) before.push_back(surface().pixel(x, y));
  }
  int second = 0;
  // The second bitmap starts grey, not white, so white parts of the picture that were not drawn
  // would also differ from the first.
  WBitmapCreate(second, kScreenWidth, kScreenHeight, 0x808080);
  IGrSelect(kDestBitmap, second);
  GraphicsState& s = graphicsState();
  s.clipIX0 = 0;
  s.clipIY0 = 0;
  s.clipIX1 = kScreenWidth - 1;
  s.clipIY1 = kScreenHeight - 1;
  DeviceParams& params = deviceParams();
  // The request takes its input from the shared device parameters: the file kind in ix[0] and the
  // path in text. They stay set, so the failing request below changes only the path.
  params.ix[0] = kSavePng;
  params.iy[0] = 0;
  params.iy[2] = 0;
  params.text.assign(path("whole.png").string());
  IGrPrintImage(kOpPictureFile);
  EXPECT_EQ(params.code, 0);
  std::vector<int> after;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) after.push_back(bitmapSurface(second - 1)->pixel(x, y));
  }
  EXPECT_EQ(after, before);
  // A file that does not load: its error in the code, nothing drawn.
  params.text.assign(path("missing.png").string());
  IGrPrintImage(kOpPictureFile);
  EXPECT_EQ(params.code, 1);
  // The bitmap still shows the picture of the first request, so this pixel must be unchanged, not
  // grey.
  EXPECT_EQ(bitmapSurface(second - 1)->pixel(0, 0), before[0]);
}

// Turned by 90 or 270 on a surface wider than high, the request's picture is stretched over its clip
// box, the picture's top left corner at the box's lower left (90) or upper right (270) corner, as
// the turned page reads.
TEST_F(PictureDrawing, TheScreenDriversTurnedPictureLandsOnItsClipBox) {
  const auto file = colourfulBmp();
  const LoadedImage picture = loadImage(file);
  ASSERT_EQ(picture.error, 0);
  const int topLeft = picture.pixels[0];
  // The corner must differ from the other end of its row, or a mirrored picture could pass the
  // corner checks below.
  ASSERT_NE(topLeft, picture.pixels[6]);
  for (const int orientation : {90, 270}) {
    SCOPED_TRACE(orientation);
    int turned = 0;
    WBitmapCreate(turned, kScreenWidth, kScreenHeight, kBlankWhite);
    IGrSelect(kDestBitmap, turned);
    GraphicsState& s = graphicsState();
    s.clipIX0 = 250;  // rows 220 to 279 of the 300
    // These y values count up from the bottom, so row = 299 - y: 20 gives row 279 and 79 gives row
    // 220.
    s.clipIY0 = 20;
    s.clipIX1 = 349;
    s.clipIY1 = 79;
    s.orientation = orientation;
    DeviceParams& params = deviceParams();
    params.ix[0] = kSaveBmp;
    params.iy[0] = 1;
    params.iy[2] = 3;
    params.text.assign(file.string());
    IGrPrintImage(kOpPictureFile);
    // The orientation is shared state and is put back before anything is checked, so that later
    // drawing is upright again.
    s.orientation = 0;
    EXPECT_EQ(params.code, 0);
    const platform::Canvas& shown = *bitmapSurface(turned - 1);
    const platform::PixelBox box = inkedBox(shown);
    EXPECT_NEAR(box.left, 250, 1);
    EXPECT_NEAR(box.right, 349, 1);
    EXPECT_NEAR(box.top, 220, 1);
    EXPECT_NEAR(box.bottom, 279, 1);
    if (orientation == 90) {
      // Turned, the picture's 7 columns share 60 rows and its 5 rows share 100 columns, so one
      // source pixel covers about 20 x 8 pixels. A point 3 pixels in from the corner (250, 279) is
      // well inside the top left one, clear of the edge's rounding.
      EXPECT_EQ(shown.pixel(253, 276), topLeft);
    } else {
      // The same 3 pixels in, from the opposite corner (349, 220).
      EXPECT_EQ(shown.pixel(346, 223), topLeft);
    }
    WBitmapDestroy(turned);
  }
}

}  // namespace
}  // namespace orva
