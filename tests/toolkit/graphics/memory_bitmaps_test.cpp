// The memory bitmaps: the table's 51 slots against the handles the public routines accept, the
// errors of creation and destruction, bitmaps as drawing surfaces (the real screen driver draws
// into them), and the bitmap routines nothing in the program calls yet.

#include "tests/toolkit/window_fixture.h"
#include "toolkit/core/toolkit_state.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/lines.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::ElementsAre;
using testing::Contains;
using testing::ElementsAreArray;

// Colours are packed with red in the lowest byte, then green, then blue.
constexpr int kBitmapWhite = 0xFFFFFF;
constexpr int kBitmapRed = 0x0000FF;
constexpr int kBitmapGreen = 0x00FF00;
constexpr int kBitmapBlue = 0xFF0000;

// Two numberings meet in these tests: the WBitmap routines and IGrSelect take handles from 1,
// while the YYBitmap routines and pixelsOf take slots from 0. A slot is the handle minus 1.
class MemoryBitmaps : public testing_support::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot();
    // Clears whatever opening the window reported, so that later checks of lastError see only the
    // test's own errors.
    clearError();
  }
  void TearDown() override {
    // The table, the raster operation and the stretch mode outlive a test, so they are put back
    // here or the next test would start with leftovers.
    bitmapTable() = {};
    YYBitmapRasterOp(0);
    YYStretchModeSet(1);
    WindowTest::TearDown();
  }

  static int created(int width, int height, std::optional<int> colour = std::nullopt) {
    // -1 differs from both a handle and the 0 of a failed creation, so an output left unwritten
    // would be noticed.
    int handle = -1;
    WBitmapCreate(handle, width, height, colour);
    return handle;
  }
  // The pixels of a slot's rectangle, row by row from the top.
  static std::vector<int> pixelsOf(int slot, int x1, int y1, int x2, int y2) {
    std::vector<int> pixels;
    // The surface is dereferenced without a check, so the slot must hold a bitmap. Both corners
    // belong to the rectangle.
    const platform::Canvas& image = *bitmapSurface(slot);
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) pixels.push_back(image.pixel(x, y));
    }
    return pixels;
  }
};

TEST_F(MemoryBitmaps, FiftyOneSlotsOfWhichTheRoutinesAcceptFiftyHandles) {
  for (int k = 1; k <= 51; ++k) ASSERT_EQ(created(2, 2), k);
  EXPECT_THAT(reportsOf([] { EXPECT_EQ(created(2, 2), 0) << "a 52nd"; }),
              ElementsAre("Routine:WBitmapCreate Error=1020:Bitmap creation failed"));
  // Handle 51 exists but is refused, because the limit for callers is 50. The others are outside
  // the table or below the first handle.
  EXPECT_THAT(reportsOf([] {
                for (const int handle : {51, 0, -3, 52}) WBitmapDestroy(handle);
              }),
              ElementsAre("Routine:WBitmapDestroy Error=1021:Invalid bitmap handle",
                          "Routine:WBitmapDestroy Error=1021:Invalid bitmap handle",
                          "Routine:WBitmapDestroy Error=1021:Invalid bitmap handle",
                          "Routine:WBitmapDestroy Error=1021:Invalid bitmap handle"));
  int width = 0, height = 0;
  // Slot 50 is handle 51; its width of 2 shows that the refused call left it alone.
  YYBitmapSize(50, width, height);
  EXPECT_EQ(width, 2) << "handle 51 stays";
  IGrSelect(kDestBitmap, 51);
  EXPECT_EQ(lastError(), 1019) << "nor can it be selected";
  EXPECT_EQ(graphicsState().destKind, kDestWindow);

  // Freeing 7 before 5 shows that reuse goes by slot number and not by the order of freeing.
  WBitmapDestroy(7);
  WBitmapDestroy(5);
  // The 1019 of the failed selection is still there, so a successful destruction does not reset
  // the error.
  EXPECT_EQ(lastError(), 1019) << "destroying reports nothing";
  YYBitmapSize(4, width, height);
  EXPECT_EQ(width, 0);
  EXPECT_EQ(created(3, 3), 5) << "the lowest free slot";
  EXPECT_EQ(created(3, 3), 7);
  WBitmapDestroy(5);
  EXPECT_THAT(reportsOf([] { WBitmapDestroy(5); }), ElementsAre("Routine:WBitmapDestroy Error=1021:Invalid bitmap handle"))
      << "an empty slot";

  toolkitState().bitmapLimit = 51;  // as the page set-up has it while it runs
  WBitmapDestroy(51);
  toolkitState().bitmapLimit = 50;
  // Handles 5 and 51 are both free now. Getting 51 with the limit back at 50 shows that creation
  // searches the whole table and only the access by handle is limited.
  EXPECT_EQ(created(2, 2), 5);
  EXPECT_EQ(created(2, 2), 51);
}

TEST_F(MemoryBitmaps, ABitmapIsFilledWithItsColourOrPaletteEntryZero) {
  const int plain = created(4, 3);
  const int red = created(4, 3, kBitmapRed);
  EXPECT_THAT(pixelsOf(plain - 1, 0, 0, 3, 2), testing::Each(kBitmapWhite));
  EXPECT_THAT(pixelsOf(red - 1, 0, 0, 3, 2), testing::Each(kBitmapRed));
  // The colour is kept in the table because a later fill with -1 uses it again.
  EXPECT_EQ(bitmapTable()[static_cast<std::size_t>(red - 1)].colour, kBitmapRed);
}

TEST_F(MemoryBitmaps, ABitmapOfNoSizeOrTooLargeIsNotMade) {
  // The last pair is just over the pixel limit. 100000 x 100000 = 1e10 does not fit a 32-bit
  // integer, so the size check needs a wider product.
  const int half = static_cast<int>(kLargestBitmapPixels / 2);
  for (const auto& [width, height] : {std::pair{0, 5}, std::pair{5, -1}, std::pair{100000, 100000}, std::pair{half + 1, 2}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    // Clearing inside the loop makes each case produce its own 1020.
    clearError();
    EXPECT_EQ(created(width, height), 0);
    EXPECT_EQ(lastError(), 1020);
  }
}

TEST_F(MemoryBitmaps, ASelectedBitmapIsDrawnOnAndTheWindowIsNot) {
  const int handle = created(40, 20);
  IGrSelect(kDestBitmap, handle);
  ASSERT_EQ(lastError(), 0);
  EXPECT_EQ(graphicsState().surfaceWidth, 40);
  // True colour has to be on before IGrColourN, so that the number is taken as a colour value and
  // not as a palette entry. It is switched off again after the line.
  IGrTrueColour(24);
  IGrColourN(kBitmapBlue);
  IGrUnits(0, 0, 40, 20);
  // The units match the bitmap's size, and y = 10.5 keeps the line away from the border between
  // two pixel rows.
  IGrLineDraw(0, 10.5F, 40, 10.5F);
  IGrTrueColour(0);
  const std::vector<int> column = pixelsOf(handle - 1, 20, 0, 20, 19);
  EXPECT_EQ(std::count(column.begin(), column.end(), kBitmapBlue), 1) << "one thin line across";
  EXPECT_EQ(std::count(column.begin(), column.end(), kBitmapWhite), 19);
  EXPECT_NE(windowCanvas(0)->pixel(20, windowCanvas(0)->height() / 2), kBitmapBlue);
  // Makes the window the drawing surface again before TearDown empties the table that holds the
  // selected bitmap.
  WindowChoose(0);
}

TEST_F(MemoryBitmaps, PixelsGoInAndOutRowByRowAndRectanglesFill) {
  const int slot = created(4, 3) - 1;
  int result = -1;
  // Six values fill the rectangle (1, 1) to (3, 2), which is 3 wide and 2 high because both
  // corners count.
  const std::vector<std::int32_t> put = {kBitmapRed, kBitmapGreen, kBitmapBlue, 0, kBitmapRed, kBitmapGreen};
  YYBitmapPutPixels(slot, 1, 1, 3, 2, put, result);
  EXPECT_EQ(result, 0);
  std::vector<std::int32_t> got(12);
  YYBitmapGetPixels(slot, 0, 0, 3, 2, got, result);
  EXPECT_THAT(got, ElementsAre(kBitmapWhite, kBitmapWhite, kBitmapWhite, kBitmapWhite,  //
                               kBitmapWhite, kBitmapRed, kBitmapGreen, kBitmapBlue,       //
                               kBitmapWhite, 0, kBitmapRed, kBitmapGreen));
  YYBitmapFillRect(slot, 1, 0, 2, 0, kBitmapBlue, result);
  EXPECT_THAT(pixelsOf(slot, 0, 0, 3, 0), ElementsAre(kBitmapWhite, kBitmapBlue, kBitmapBlue, kBitmapWhite));
  YYBitmapFillRect(slot, 0, 0, 3, 2, -1, result);
  EXPECT_THAT(pixelsOf(slot, 0, 0, 3, 2), testing::Each(kBitmapWhite)) << "-1: the colour it was made with";
  // Slots 1 and 50 are in the table but empty; -1 and 51 lie outside it. They all give the same
  // error.
  for (const int empty : {1, 50, -1, 51}) {
    YYBitmapFillRect(empty, 0, 0, 1, 1, 0, result);
    EXPECT_EQ(result, kErrorBitmapHandle) << empty;
  }
}

TEST_F(MemoryBitmaps, MirroredTurnedAndResizedBitmapsKeepTheirPixels) {
  const int slot = created(3, 2) - 1;
  int result = -1;
  YYBitmapPutPixels(slot, 0, 0, 2, 1, std::vector<std::int32_t>{1, 2, 3, 4, 5, 6}, result);
  struct Row {
    const char* name;
    std::function<void()> change;
    int width, height;
    std::vector<int> pixels;
  };
  // The changes apply one after another to the same bitmap, so each row's pixels depend on the
  // rows before it and the order must stay. The quarter turn is anticlockwise: the right column 3,
  // 6 becomes the top row.
  const Row rows[] = {
      {"mirrored left to right", [&] { YYBitmapMirror(slot, false, result); }, 3, 2, {3, 2, 1, 6, 5, 4}},
      {"mirrored top to bottom", [&] { YYBitmapMirror(slot, true, result); }, 3, 2, {6, 5, 4, 3, 2, 1}},
      {"turned by 180 degrees", [&] { YYBitmapRotate(slot, 180, result); }, 3, 2, {1, 2, 3, 4, 5, 6}},
      {"turned by 90 degrees", [&] { YYBitmapRotate(slot, 90, result); }, 2, 3, {3, 6, 2, 5, 1, 4}},
      {"and by 270 back", [&] { YYBitmapRotate(slot, 270, result); }, 3, 2, {1, 2, 3, 4, 5, 6}},
      {"doubled", [&] { YYBitmapResize(slot, 6, 4, result); }, 6, 4,
       {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    row.change();
    EXPECT_EQ(result, 0);
    int width = 0, height = 0;
    YYBitmapSize(slot, width, height);
    EXPECT_EQ(width, row.width);
    EXPECT_EQ(height, row.height);
    EXPECT_THAT(pixelsOf(slot, 0, 0, width - 1, height - 1), ElementsAreArray(row.pixels));
  }
}

TEST_F(MemoryBitmaps, CopiesBetweenBitmapAndSurfaceTakeTheRasterOperation) {
  const int source = created(2, 1, kBitmapRed);
  const int target = created(4, 2, kBitmapGreen);
  IGrSelect(kDestBitmap, target);
  int result = -1;
  // The two red pixels land in columns 1 and 2 of row 1, and the green around them stays.
  YYBitmapTransfer(source - 1, 0, 0, 0, 1, 1, 2, 1, result);
  EXPECT_EQ(result, 0);
  EXPECT_THAT(pixelsOf(target - 1, 0, 1, 3, 1), ElementsAre(kBitmapGreen, kBitmapRed, kBitmapRed, kBitmapGreen));
  // Operation 3 combines source and target by exclusive or. The size of 0 x 0 in the next call
  // draws the bitmap at its own size.
  YYBitmapRasterOp(3);
  YYBitmapDraw(source - 1, 0, 0, 0, 0, result);
  EXPECT_THAT(pixelsOf(target - 1, 0, 0, 3, 0), ElementsAre(kBitmapRed ^ kBitmapGreen, kBitmapRed ^ kBitmapGreen, kBitmapGreen,
                                                          kBitmapGreen));
  // The operation stays in force until changed, so copying has to be restored before the stretched
  // draw.
  YYBitmapRasterOp(0);
  YYBitmapDraw(source - 1, 0, 0, 4, 2, result);
  EXPECT_THAT(pixelsOf(target - 1, 0, 0, 3, 1), testing::Each(kBitmapRed)) << "stretched over the surface";
  // Copies the other way, from the selected surface into the bitmap.
  YYBitmapGrab(source - 1, 2, 1, 2, 1, result);
  EXPECT_EQ(result, 0);
  YYBitmapRasterOp(9);
  YYStretchModeSet(4);
  EXPECT_EQ(YYStretchModeGet(), 4);
  // 7 is not accepted as a mode and sets 1; the earlier 4 is not kept.
  YYStretchModeSet(7);
  EXPECT_EQ(YYStretchModeGet(), 1);
  WindowChoose(0);
}

TEST_F(MemoryBitmaps, ImagesPutWithAlphaBlendOrSkipByMode) {
  const int target = created(3, 1, 0x808080);
  IGrSelect(kDestBitmap, target);
  const auto withAlpha = [](std::uint32_t alpha, std::uint32_t rgb) { return (alpha << 24) | rgb; };
  // Alpha sits in the top byte and works as transparency: 0 shows the image, 255 keeps the target,
  // and 128 mixes them about half and half.
  const std::vector<std::uint32_t> colours = {withAlpha(0, 0x0000FF), withAlpha(255, 0x0000FF), withAlpha(128, 0x0000FF)};
  YYImagePut(colours, 3, 1, 0, 0, 0, 0);
  // Blending: new (255 - a) / 255 + old a / 255, each term truncated: red 255 * 127 / 255 + 128 * 128 / 255 = 127 + 64.
  EXPECT_THAT(pixelsOf(target - 1, 0, 0, 2, 0), ElementsAre(0x0000FF, 0x808080, 0x4040BF));
  // The third pixel shows that nothing is blended again: a second pass would raise its red from
  // 191 to 127 + 191 x 128 / 255 = 222.
  YYImagePut(colours, 3, 1, 0, 0, 2, 255);
  EXPECT_THAT(pixelsOf(target - 1, 0, 0, 2, 0), ElementsAre(0x0000FF, 0x808080, 0x4040BF)) << "mode 2 with alpha 255";
  // The single alpha passed as the last argument replaces the pixels' own, so even the pixel with
  // alpha 255 is copied.
  YYImagePut(colours, 3, 1, 0, 0, 1, 0);
  EXPECT_THAT(pixelsOf(target - 1, 0, 0, 2, 0), testing::Each(0x0000FF)) << "mode 1: one alpha, 0 copies";
  WindowChoose(0);
}

TEST_F(MemoryBitmaps, ResourceBitmapsLoadIntoASlot) {
  int width = 0, height = 0;
  YYBitmapResourceSize(122, width, height);
  EXPECT_EQ(width, 24);
  EXPECT_EQ(height, 8);
  // For an unknown resource the size is written as 0, replacing the 24 from the call before.
  YYBitmapResourceSize(4711, width, height);
  EXPECT_EQ(width, 0);
  // The slot is made with the resource's size before the picture is loaded into it.
  const int slot = created(24, 8) - 1;
  int result = -1;
  YYBitmapLoadResource(slot, 122, result);
  EXPECT_EQ(result, 0);
  EXPECT_THAT(pixelsOf(slot, 0, 0, 23, 0), Contains(kBitmapRed));
  EXPECT_EQ(bitmapSurface(slot)->pixel(20, 4), kBitmapBlue);
  YYBitmapLoadResource(slot, 4711, result);
  EXPECT_EQ(result, kErrorBitmapTransfer);
}

}  // namespace
}  // namespace orva
