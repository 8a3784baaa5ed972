// Plain window text: settings, colours, the font, and text drawn on the window's image.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/window_text.h"

#include <gmock/gmock.h>

#include <array>

namespace orva {
namespace {

using testing_support::GraphicsTest;

// Exercises the window text calls, from settings and colours through font creation to drawing, and
// reads the results from windowTextSettings(), windowColourTable() and the pixels of the window's
// canvas. Both records are shared and outlive a test, so TearDown resets them before the fixture
// closes down. The colours come from a copy made at program start, before a test can redefine one.
class WindowText : public GraphicsTest {
 protected:
  void TearDown() override {
    windowTextSettings() = WindowTextSettings{};
    windowColourTable() = WindowColourTable{};
    windowColourTable().colours = kColours;
    GraphicsTest::TearDown();
  }
  static inline const std::array<std::int32_t, 18> kColours = windowColourTable().colours;
};

TEST_F(WindowText, TheRootWindowOpensWithTheSystemFontAndItsSizeInRelativeUnits) {
  const WindowTextSettings& s = windowTextSettings();
  EXPECT_EQ(s.createdFont, 0);
  EXPECT_GT(s.pixelHeight, 0);
  EXPECT_EQ(s.createdHeight, s.pixelHeight);
  int width = 0, height = 0;
  YYRelToPixels(s.relativeWidth, s.relativeHeight, width, height);
  // The size has been converted from pixels to relative units and back, and rounding may cost one
  // pixel.
  EXPECT_NEAR(width, s.pixelWidth, 1);
  EXPECT_NEAR(height, s.pixelHeight, 1);
  EXPECT_EQ(windowColourTable().backgroundColour, 15);
}

TEST_F(WindowText, AFontOutsideZeroToSixChangesNothingNotEvenTheColours) {
  // Only the font number, 7, is out of range. The other values differ from the current settings,
  // so a record applied in part would show.
  const std::array<int, 8> record = {7, 500, 500, 1, 1, 1, 4, 2};
  const WindowTextSettings before = windowTextSettings();
  WindowTextFont(record);
  EXPECT_EQ(windowTextSettings().font, before.font);
  EXPECT_EQ(windowTextSettings().textColour, before.textColour);
  EXPECT_EQ(windowColourTable().underline, 0);

  // The font number comes first, then width and height in relative units; the last two values are
  // the text colour 4 and the background 2.
  const std::array<int, 8> valid = {3, 100, 400, 1, 0, 1, 4, 2};
  WindowTextFont(valid);
  EXPECT_EQ(windowTextSettings().font, 3);
  int width = 0, height = 0;
  YYRelToPixels(100, 400, width, height);
  EXPECT_EQ(windowTextSettings().pixelWidth, width) << "relative units of the current window";
  EXPECT_EQ(windowTextSettings().pixelHeight, height);
  EXPECT_EQ(windowColourTable().textColour, 4);
  EXPECT_EQ(windowColourTable().backgroundColour, 2);
  EXPECT_EQ(windowColourTable().underline, 1);
}

TEST_F(WindowText, BackgroundSixteenMeansTheSystemWindowColourAndOtherValuesAreIgnored) {
  // The same number ends up differently for the two colours: text 16 is stored as 16, background
  // 16 as 17. Text 17 and background 18 in the second call are out of range and change nothing.
  YYWindowTextColours(16, 16);
  EXPECT_EQ(windowTextSettings().textColour, 16);
  EXPECT_EQ(windowTextSettings().backgroundColour, 17);
  YYWindowTextColours(17, 18);
  EXPECT_EQ(windowTextSettings().textColour, 16);
  EXPECT_EQ(windowTextSettings().backgroundColour, 17);
  EXPECT_EQ(windowColourTable().backgroundColour, 17);
}

TEST_F(WindowText, AFontIsMadeOnlyWhenItsSettingsChange) {
  WindowTextSettings& s = windowTextSettings();
  s.pixelWidth = 3;  // a request that is not the created size
  s.bold = 1;
  YYWindowTextFontUpdate();
  EXPECT_EQ(s.createdBold, 1);
  const int createdWidth = s.createdWidth;
  // The size really obtained is written back over the request. The next update then finds request
  // and font equal and creates nothing; otherwise a size that cannot be met exactly would cause a
  // new font on every call.
  EXPECT_EQ(s.pixelWidth, createdWidth) << "the created font's size";
  YYWindowTextFontUpdate();
  EXPECT_EQ(s.createdWidth, createdWidth);
  EXPECT_EQ(s.pixelWidth, createdWidth) << "no second creation";
}

TEST_F(WindowText, TextIsDrawnOnTheImageWithoutItsTerminatorAndThePositionMovesOn) {
  YYWindowColourDefine(9, 255, 0, 0);
  YYWindowTextColours(9, 11);  // red on green
  YYWindowTextUnderline(1);
  int extent = 0;
  YYWindowTextExtent(extent, "WWW\n");
  int x = 20, y = 100;
  YYWindowTextOut(x, y, "WWW\n");
  // The position advances by exactly the measured extent, so a following piece of text joins on
  // without a gap.
  EXPECT_EQ(x, 20 + extent);
  EXPECT_EQ(y, 100);
  platform::Canvas& canvas = *windowCanvas(0);
  int red = 0, green = 0;
  // The box covers the 20 rows above the baseline at 100 and the width of the text.
  for (int px = 20; px < x; ++px) {
    for (int py = 80; py < 100; ++py) {
      // Red is held in the lowest byte, so colour 9, defined as (255, 0, 0), reads 0x0000FF.
      red += canvas.pixel(px, py) == 0x0000FF ? 1 : 0;
      green += canvas.pixel(px, py) == 0x00FF00 ? 1 : 0;
    }
  }
  // A lower bound and not an exact count, because the shape of the letters depends on the font in
  // use.
  EXPECT_GT(red, 20) << "the letters";
  EXPECT_GT(green, 20) << "the opaque background";
  EXPECT_EQ(canvas.pixel(25, 102), 0x0000FF) << "the underline two pixels below the baseline";
  EXPECT_EQ(canvas.pixel(x + 5, 95), 0xFFFFFF) << "nothing after the text";
}

}  // namespace
}  // namespace orva
