// The screen driver's palette, on a screen of exactly 256 colours: single changes and batches
// put into effect once, changes that change nothing left out, and drawing in the palette's colours.

#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/palette.h"

#include <gmock/gmock.h>

namespace orva {
namespace {

using testing_support::kRed;
using testing_support::ScreenTest;

class ScreenPalette : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // The colour count is set before the reload, so the reload already runs for a 256-colour
    // screen. IGrTrueColour(0) makes IGrColourN take entry numbers, as in the drawing test below.
    graphicsState().deviceColours = 256;
    IGrTrueColour(0);
    IGrPrintImage(kOpReloadColours);
  }
  void TearDown() override {
    // The colour count and the palette outlive a test, so both are reset while the base fixture is
    // still set up.
    graphicsState().deviceColours = 0;
    YYPaletteInit();
    ScreenTest::TearDown();
  }
  static int realised() { return screenDriverState().paletteRealised; }
  static int entry(int n) { return screenDriverState().palette[static_cast<std::size_t>(n)]; }
  static int table(int n) { return paletteTables().Palette[static_cast<std::size_t>(n)]; }
};

TEST_F(ScreenPalette, AReloadWritesEveryEntryAsOneBatch) {
  EXPECT_EQ(entry(0), table(0));
  EXPECT_EQ(entry(223), table(223));
  // SetUp has reloaded once already, so the tests compare with a count taken here and not with a
  // fixed number.
  const int before = realised();
  IGrPrintImage(kOpReloadColours);
  EXPECT_EQ(realised(), before + 1);
}

TEST_F(ScreenPalette, AChangeToTheColourAnEntryHoldsWritesNothing) {
  const int before = realised();
  // The reload in SetUp copied the table to the driver, so table(40) is the colour entry 40
  // already holds.
  IGrPaletteSet(40, table(40));
  EXPECT_EQ(realised(), before);
  IGrPaletteSet(40, 0x102030);
  EXPECT_EQ(realised(), before + 1);
  EXPECT_EQ(entry(40), 0x102030);
}

TEST_F(ScreenPalette, ABatchOfChangesTakesEffectOnceAtItsLast) {
  const int before = realised();
  // A third argument of 1 holds the change back and 0 closes the batch: 50 and 51 wait, and 52
  // brings all three into effect for a single count.
  IGrPaletteSet(50, 0x010101, 1);
  IGrPaletteSet(51, 0x020202, 1);
  EXPECT_EQ(screenDriverState().paletteBatch, 3);
  IGrPaletteSet(52, 0x030303, 0);
  EXPECT_EQ(realised(), before + 1);
  EXPECT_EQ(screenDriverState().paletteBatch, 0);
  EXPECT_EQ(entry(50), 0x010101);
  EXPECT_EQ(entry(52), 0x030303);
  IGrPaletteSet(53, 0x040404, 1);
  IGrPaletteSet(54, table(54), 0);
  EXPECT_EQ(realised(), before + 2) << "an unchanged last entry still closes the batch";
}

TEST_F(ScreenPalette, DrawingUsesTheEntrysColourAndFollowsItsChange) {
  IGrColourN(60);
  params().ix = {3, 0, 0, 0};
  params().iy = {3, 0, 0, 0};
  IGrPrintImage(kOpPixel);
  EXPECT_EQ(pixel(3, row(3)), table(60));
  // The colour number is not selected again, so the second pixel can turn red only through entry
  // 60 itself.
  IGrPaletteSet(60, kRed);
  params().ix = {3, 0, 0, 0};
  params().iy = {3, 0, 0, 0};
  IGrPrintImage(kOpPixel);
  EXPECT_EQ(pixel(3, row(3)), kRed);
}

}  // namespace
}  // namespace orva
