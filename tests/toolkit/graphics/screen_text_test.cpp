// The screen driver's device-font text: the font made only when the text state asks for another,
// what each text quality does to it, the width measured, and text drawn on its baseline, justified,
// turned, on a background box, stacked.

#include "tests/support/recording_device.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/units.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

namespace orva {
namespace {

using testing_support::kBlack;
using testing_support::kRed;
using testing_support::kWhite;
using testing_support::Extent;
using testing_support::extentOf;
using testing_support::PixelSet;
using testing_support::ScreenTest;

// A device code for a recording hardcopy driver (one no driver is built for).
constexpr int kHardcopyTestDevice = 5;

class ScreenText : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    YYTextSize(0.12F, 0.3F);  // a cell of 7.7 x 14.4 pixels
  }
  void TearDown() override {
    GraphicsState& s = graphicsState();
    s.textStyle = 0;
    s.textQuality = 0;
    s.fontFamily = 1;
    s.justifyHorizontal = 1;
    s.stacked = 0;
    YYTextAngle(0);
    YYTextSize(0, 0);
    ScreenTest::TearDown();
  }

  static int fontsMade() { return screenDriverState().fontsMade; }
  static const DeviceFontCache& cache() { return screenDriverState().fontCache; }

  // Sends text with its reference point (the middle of the cell's height) at (x, y) and its end at
  // (endX, endY).
  static void text(const std::string& characters, float x, float y, float endX, float endY) {
    params().x = {x, 0.0F, endX, endX};
    params().y = {y, 0.0F, endY, endY};
    params().ix[0] = static_cast<int>(characters.size());
    params().ix[3] = 1;
    params().text.assign(characters);
    IGrPrintImage(kOpText);
  }

  // The row of the baseline for text whose reference point is at device y.
  static int baselineRow(float y) {
    const float drop = static_cast<float>(cache().ascent) - 0.5F * static_cast<float>(cache().madeHeight);
    return row(truncToInt(y - drop));
  }

  // Dark enough to be the text's ink, not the edge of a smoothed glyph.
  static PixelSet ink() {
    PixelSet dark;
    for (const auto& [x, r] : pixelsNot()) {
      const int v = pixel(x, r);
      if ((v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF) < 3 * 128) dark.insert({x, r});
    }
    return dark;
  }
};

TEST_F(ScreenText, TheFontIsMadeOnlyWhenTheTextStateAsksForAnother) {
  const int before = fontsMade();
  IGrPrintImage(kOpFont);
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before) << "the size set up made it already";
  IGrPrintImage(kOpBegin);
  IGrPrintImage(kOpFont);
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before + 1) << "the beginning of a drawing forgets the font";
  graphicsState().textStyle = 1;
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before + 2);
  graphicsState().textStyle = 8;
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before + 3);
}

TEST_F(ScreenText, AFaceNameCountsOnlyForFontNumberZero) {
  GraphicsState& s = graphicsState();
  s.fontFamily = 0;
  s.typeface = "DejaVu Serif";
  IGrPrintImage(kOpFont);
  const int before = fontsMade();
  s.typeface = "Courier New";
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before + 1);
  s.fontFamily = 2;
  IGrPrintImage(kOpFont);
  s.typeface = "Times New Roman";
  IGrPrintImage(kOpFont);
  EXPECT_EQ(fontsMade(), before + 2);
  EXPECT_EQ(cache().face.trimmed(), "");
}

TEST_F(ScreenText, TextQualityNarrowsTheFontAndQualityOneDropsTheUnderline) {
  GraphicsState& s = graphicsState();
  s.textStyle = 4;
  IGrPrintImage(kOpFont);
  const int fixedWidth = cache().width;
  EXPECT_EQ(cache().style & 4, 4);
  s.fontFamily = 2;
  s.textQuality = 1;
  IGrPrintImage(kOpFont);
  EXPECT_EQ(cache().style & 4, 0);
  EXPECT_LT(cache().width, fixedWidth);
  s.textQuality = 2;
  IGrPrintImage(kOpFont);
  EXPECT_EQ(cache().style & 4, 4);
}

TEST_F(ScreenText, TheAverageCharacterWidthIsTheAlphabetsWidthOverFiftyTwo) {
  graphicsState().textStyle = 1;
  IGrPrintImage(kOpFont);
  params().text = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  params().code = 52;
  IGrPrintImage(kOpTextExtent);
  const int alphabet = truncToInt(params().x[0]);
  EXPECT_EQ(graphicsState().deviceCellWidth, alphabet / 52);
  EXPECT_EQ(graphicsState().deviceCellHeight, cache().madeHeight);
  EXPECT_FLOAT_EQ(graphicsState().cellsAcross, static_cast<float>(kWidth) * 52.0F / static_cast<float>(alphabet));
}

TEST_F(ScreenText, TheExtentOfANegativeCountIsNothing) {
  params().text = "Width";
  params().code = 5;
  IGrPrintImage(kOpTextExtent);
  EXPECT_GT(params().x[0], 10.0F);
  EXPECT_EQ(params().count, 1);
  params().code = -2;
  params().count = 0;
  IGrPrintImage(kOpTextExtent);
  EXPECT_EQ(params().x[0], 0.0F);
  EXPECT_EQ(params().count, 1);
}

TEST_F(ScreenText, TextStandsOnItsBaselineFromItsStart) {
  IGrPrintImage(kOpFont);
  graphicsState().justifyHorizontal = 0;
  text("HH", 10.0F, 20.0F, 40.0F, 20.0F);
  const Extent e = extentOf(ink());
  EXPECT_EQ(e.bottom, baselineRow(20.0F) - 1) << "the H sits on the baseline";
  EXPECT_GE(e.left, 10);
  EXPECT_LE(e.left, 12);
  EXPECT_EQ(params().ix[3], 0) << "the font underlines by itself";
}

TEST_F(ScreenText, JustificationPlacesTheTextAtTheStartTheMiddleOrTheEnd) {
  IGrPrintImage(kOpFont);
  GraphicsState& s = graphicsState();
  s.justifyHorizontal = 2;
  text("HH", 5.0F, 20.0F, 50.0F, 20.0F);
  const Extent right = extentOf(ink());
  EXPECT_LE(right.right, 50);
  EXPECT_GE(right.right, 47);
  IGrPrintImage(kOpClearSurface);
  s.justifyHorizontal = 1;
  text("HH", 10.0F, 20.0F, 50.0F, 20.0F);
  const Extent centred = extentOf(ink());
  EXPECT_NEAR((centred.left + centred.right) / 2.0, 30.0, 2.0);
  IGrPrintImage(kOpClearSurface);
  s.textQuality = 1;
  s.fontFamily = 2;
  IGrPrintImage(kOpFont);
  s.justifyHorizontal = 2;
  text("H", 10.0F, 20.0F, 50.0F, 20.0F);
  EXPECT_LE(extentOf(ink()).left, 13) << "quality 1 always starts at the start";
}

TEST_F(ScreenText, TurnedTextRisesAlongItsAngle) {
  YYTextAngle(30);
  IGrPrintImage(kOpFont);
  EXPECT_EQ(cache().angle, 30);
  graphicsState().justifyHorizontal = 0;
  text("HHHH", 5.0F, 10.0F, 40.0F, 30.0F);
  const PixelSet dark = ink();
  ASSERT_FALSE(dark.empty());
  const Extent e = extentOf(dark);
  int lowestOfLeftmost = -1, lowestOfRightmost = -1;
  for (const auto& [x, r] : dark) {
    if (x == e.left) lowestOfLeftmost = std::max(lowestOfLeftmost, r);
    if (x == e.right) lowestOfRightmost = std::max(lowestOfRightmost, r);
  }
  EXPECT_LT(lowestOfRightmost, lowestOfLeftmost - 5) << "the right end higher than the left";
}

TEST_F(ScreenText, TheBackgroundBoxTakesThePreviousColour) {
  colour(kRed);
  colour(kBlack);
  GraphicsState& s = graphicsState();
  s.textStyle = 8;
  s.justifyHorizontal = 0;
  IGrPrintImage(kOpFont);
  text("HH", 10.0F, 20.0F, 40.0F, 20.0F);
  const std::size_t background = kWidth * kHeight - pixelsNot(kRed).size();
  EXPECT_GT(background, 40u) << "the box around the letters";
  EXPECT_EQ(pixel(30, baselineRow(20.0F) - 1), kWhite) << "beyond the box";
  s.textQuality = 1;
  s.fontFamily = 2;
  IGrPrintImage(kOpFont);
  IGrPrintImage(kOpClearSurface);
  text("HH", 10.0F, 20.0F, 40.0F, 20.0F);
  EXPECT_FALSE(ink().empty());
  EXPECT_EQ(pixelsNot(kRed).size(), static_cast<std::size_t>(kWidth * kHeight)) << "no box at quality 1";
}

TEST_F(ScreenText, StackedCharactersStandOneUnderTheOther) {
  GraphicsState& s = graphicsState();
  s.stacked = 1;
  IGrPrintImage(kOpFont);
  s.textAdvance = {8.0F, 0.0F};
  s.textUp = {0.0F, 14.0F};
  text("III", 20.0F, 40.0F, 0.0F, 0.0F);
  const Extent e = extentOf(ink());
  EXPECT_GT(e.bottom - e.top, 2 * 14 - 4) << "three rows of characters";
  EXPECT_LT(e.right - e.left, 6) << "in one column";
}

// Text asked smaller than the screen's floor is made readable: the "H" drawn at least 70 % of
// the floor high (its cap height), the sizes in their order, a font asked narrow not squeezed, and
// text asked large made as large as asked.
TEST_F(ScreenText, SmallTextIsLiftedToTheScreensFloorInItsOrder) {
  struct Row {
    const char* name;
    float widthPixels, heightPixels;  // the cell asked for
  };
  const Row rows[] = {{"one pixel", 1.0F, 1.0F},          {"six pixels", 3.0F, 6.0F}, {"ten pixels", 6.0F, 10.0F},
                      {"six pixels asked narrow", 1.0F, 6.0F}, {"thirty pixels", 18.0F, 30.0F}};
  GraphicsState& s = graphicsState();
  s.justifyHorizontal = 0;
  int previousHeight = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    s.charWidth = row.widthPixels / s.textRefAreaX;
    s.charHeight = row.heightPixels / s.textRefAreaY;
    IGrPrintImage(kOpClearSurface);
    IGrPrintImage(kOpFont);
    text("HH", 2.0F, 24.0F, 60.0F, 24.0F);
    const Extent e = extentOf(ink());
    const int inkHeight = e.bottom - e.top + 1;
    EXPECT_GE(inkHeight, static_cast<int>(0.7F * static_cast<float>(kScreenTextFloor)));
    EXPECT_GT(e.right - e.left + 1, inkHeight) << "two letters side by side are wider than high";
    if (row.heightPixels > kScreenTextLiftEnd) {
      EXPECT_NEAR(inkHeight, 0.73F * row.heightPixels, 2.0F) << "made as asked";
    } else if (row.widthPixels > 1.0F) {
      EXPECT_GE(inkHeight, previousHeight) << "no smaller than a text asked smaller";
      previousHeight = inkHeight;
    }
  }
}

// Proportional text is drawn at its font's own spacing, whatever fraction of a pixel the cell asked
// for and whatever the width table says of its letters (placed a character at a time by the table
// a word read letter-spaced: "5 0 0", "E x a m p l e", "M E T 1", "O hm-m"): its ink is as wide as
// the font's own word less the bearings of its ends.
TEST_F(ScreenText, ProportionalTextStandsAsCloseAsTheFontsOwnWord) {
  GraphicsState& s = graphicsState();
  IGrUnits(0, 0, 64, 48);
  IGrTextQuality("P");
  s.justifyHorizontal = 0;
  for (const std::string word : {"nnnn", "MET1", "Ohm-m", "iWi"}) {
    for (const float widthPixels : {1.1F, 1.9F, 2.9F, 3.4F, 4.2F}) {  // a font 10 pixels high
      SCOPED_TRACE(word + " at " + std::to_string(widthPixels));
      YYTextSize(widthPixels / (s.textRefAreaX * 0.607F), 10.0F / (s.textRefAreaY * 0.821F));
      IGrPrintImage(kOpClearSurface);
      IGrTextOut(1, 24, word);
      const Extent e = extentOf(ink());
      const int fontWord = screenDriverState().font->width(word);
      EXPECT_LE(e.right - e.left + 1, fontWord);
      EXPECT_GE(e.right - e.left + 1, fontWord - 4) << "two bearings of a pixel or two";
    }
  }
}

// A hardcopy drawn at the same time receives the cell the text state asks for: the floor is the
// screen's alone, and so is the widening the plots measure text by.
TEST_F(ScreenText, TheHardcopyKeepsTheSizeAskedFor) {
  testing_support::RecordingDevice hardcopy{testing_support::DeviceSide::Hardcopy};
  const testing_support::InstalledHardcopyDriver installed(kHardcopyTestDevice, hardcopy);
  IGrDriverSelect(kOpStart, kHardcopyTestDevice);
  IGrHardCopy("F");
  ASSERT_NE(graphicsState().hardcopyOpen, 0);
  IGrUnits(0, 0, 64, 48);
  YYTextSize(0.02F, 0.05F);  // a cell of 1.3 x 2.4 pixels
  hardcopy.clear();
  IGrTextOut(32, 24, "Hi");
  const std::vector<testing_support::RecordedCommand> sent = hardcopy.withOpcode(kOpText);
  ASSERT_FALSE(sent.empty());
  const GraphicsState& s = graphicsState();
  EXPECT_FLOAT_EQ(sent.front().textCellHeight, s.charHeight * s.textRefAreaY);
  EXPECT_FLOAT_EQ(sent.front().textCellWidth, s.charWidth * s.textRefAreaX);
  EXPECT_GT(s.screenTextWidening, 1.0F) << "while the screen drew it wider";
  IGrHardCopy("S");
}

TEST_F(ScreenText, PublicTextReachesTheImage) {
  IGrUnits(0, 0, 64, 48);
  IGrTextOut(32, 24, "Hi");
  EXPECT_FALSE(ink().empty());
}

}  // namespace
}  // namespace orva
