// The stroke-font format: glyph decoding, the loader, and the standard font's glyphs.

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/stroke_font.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace orva {
namespace {

using GlyphRun = std::vector<std::pair<int, int>>;

// A glyph is text with two characters to a point, x then y, and forEachGlyphRun hands over its
// runs of joined points one at a time. The helper copies them into plain pairs that can be
// compared with literal lists. The tests apply it first to literal strings, then to what glyphData
// finds in the font that YYFontStandard has loaded. The font slots are shared by the whole
// program, so the fixture loads the standard font before each of its tests, and the loader test
// puts it back when it is done.
std::vector<GlyphRun> runsOf(std::string_view glyph) {
  std::vector<GlyphRun> runs;
  forEachGlyphRun(glyph, [&](std::span<const GlyphPoint> points) {
    GlyphRun run;
    for (const GlyphPoint& p : points) run.emplace_back(p.x, p.y);
    runs.push_back(run);
  });
  return runs;
}

TEST(StrokeFontFormat, TheDesignsGlyphExamplesDecodeToTheirRuns) {
  struct Row {
    const char* name;
    const char* data;
    std::vector<GlyphRun> runs;
  };
  // Digits stand for 0 to 9, capitals for 10 to 35 and small letters from a for 36 upwards, so
  // "3B" is (3, 11) and "st" is (54, 55). In "3233u363B" the u ends the run (3, 2), (3, 3) and the
  // next one starts at (3, 6). After the v of "0666v1" a lone 1 is left, half a point, which is
  // dropped.
  const Row rows[] = {
      {"!", "3233u363B", {{{3, 2}, {3, 3}}, {{3, 6}, {3, 11}}}},
      {"double quote", "1B19u4B49", {{{1, 11}, {1, 9}}, {{4, 11}, {4, 9}}}},
      {"+", "3339u0666", {{{3, 3}, {3, 9}}, {{0, 6}, {6, 6}}}},
      {"-", "0666", {{{0, 6}, {6, 6}}}},
      {"1", "323B19", {{{3, 2}, {3, 11}, {1, 9}}}},
      {"A", "023B62u1555", {{{0, 2}, {3, 11}, {6, 2}}, {{1, 5}, {5, 5}}}},
      {"degree", "2B4B49292B", {{{2, 11}, {4, 11}, {4, 9}, {2, 9}, {2, 11}}}},
      {"a pen-up at the end ends the glyph", "0666u", {{{0, 6}, {6, 6}}}},
      {"any character outside the alphabet lifts the pen", "0666v1", {{{0, 6}, {6, 6}}}},
      {"the top of the alphabet is 55", "sttt", {{{54, 55}, {55, 55}}}},
  };
  for (const Row& row : rows) EXPECT_EQ(runsOf(row.data), row.runs) << row.name;
  const std::vector<GlyphRun> zero = runsOf("1204091B5B696452125B");
  ASSERT_EQ(zero.size(), 1U);
  EXPECT_EQ(zero[0].size(), 10U) << "a closed oval of 9 points, then on to (5, 11)";
  const std::vector<GlyphRun> umlaut = runsOf("0803123254u5852u1A2A29191Au4A5A59494A");
  ASSERT_EQ(umlaut.size(), 4U);
  // The third run, "1A2A29191A", is a dot drawn as a square: four corners and the first one again,
  // since a run is not closed by itself.
  EXPECT_EQ(umlaut[2].size(), 5U);
  EXPECT_EQ(umlaut[3].front(), std::make_pair(4, 10));
}

TEST(StrokeFontFormat, AVeryLongRunGoesOnInANewRunFromItsLastPoint) {
  std::string glyph;
  // The points alternate between (0, 0) and (1, 1), ten more than one run can hold.
  for (int k = 0; k < kMostRunPoints + 10; ++k) glyph += k % 2 == 0 ? "00" : "11";
  const std::vector<GlyphRun> runs = runsOf(glyph);
  ASSERT_EQ(runs.size(), 2U);
  EXPECT_EQ(runs[0].size(), static_cast<std::size_t>(kMostRunPoints));
  // The last point of the full run is repeated to keep the line unbroken, so the second run has 1
  // + 10 = 11 points.
  EXPECT_EQ(runs[1].size(), 11U);
  EXPECT_EQ(runs[1].front(), runs[0].back());
  // One character is half a point and gives nothing to draw.
  EXPECT_TRUE(runsOf("3").empty());
  EXPECT_TRUE(runsOf("32").empty()) << "a single point is no run";
}

class StandardFont : public testing::Test {
 protected:
  void SetUp() override { YYFontStandard(); }
};

TEST_F(StandardFont, IsALineFontOnASevenByTwelveGridWithTheDesignsParameters) {
  const StrokeFontTable& font = currentStrokeFont();
  EXPECT_EQ(font.fileName.str(), "standard.chr");
  EXPECT_FLOAT_EQ(font.cellWidth, 7.68F);
  EXPECT_FLOAT_EQ(font.cellHeight, 11.88F);
  EXPECT_FLOAT_EQ(font.nominalWidth, 6);
  EXPECT_FLOAT_EQ(font.nominalHeight, 11);
  EXPECT_EQ(font.fontNumber, 8);
  EXPECT_EQ(font.lineFont, 1);
  EXPECT_EQ(font.glyph127, 1);
  EXPECT_EQ(font.defaultQuality, 0);
  // Offsets count from 1, not 0, so the first glyph starts at 1.
  EXPECT_EQ(font.firstOffsets[0], 1);
  // The second table has 96 entries for 95 codes; the extra one points just past the data and so
  // marks where glyph 255 ends.
  EXPECT_EQ(font.secondOffsets[95], static_cast<int>(font.data.size()) + 1);
  EXPECT_LE(font.data.size(), kStrokeFontDataLimit);
}

TEST_F(StandardFont, EveryGlyphHasRunsOfTwoOrMorePointsInsideTheGrid) {
  std::vector<int> codes;
  // The first table covers codes 33 to 127 and the second 161 to 255, 95 codes each; the codes
  // between have no glyph of their own.
  for (int code = 33; code <= 127; ++code) codes.push_back(code);
  for (int code = 161; code <= 255; ++code) codes.push_back(code);
  for (const int code : codes) {
    const std::vector<GlyphRun> runs = runsOf(glyphData(currentStrokeFont(), code));
    EXPECT_FALSE(runs.empty()) << code;
    for (const GlyphRun& run : runs) {
      EXPECT_GE(run.size(), 2U) << code;
      for (const auto& [x, y] : run) {
        EXPECT_TRUE(x >= 0 && x <= 6 && y >= 0 && y <= 11) << code << ": " << x << ", " << y;
      }
    }
  }
  EXPECT_TRUE(glyphData(currentStrokeFont(), 32).empty()) << "no glyph for a blank";
  EXPECT_TRUE(glyphData(currentStrokeFont(), 128).empty()) << "code 128 draws glyph 127";
  EXPECT_TRUE(glyphData(currentStrokeFont(), 160).empty());
  const std::vector<GlyphRun> bar = runsOf(glyphData(currentStrokeFont(), '-'));
  ASSERT_EQ(bar.size(), 1U);
  EXPECT_EQ(bar[0].size(), 2U) << "a minus is one line";
  // Equal y at both ends makes the line level.
  EXPECT_EQ(bar[0][0].second, bar[0][1].second);
  const std::vector<GlyphRun> exclamation = runsOf(glyphData(currentStrokeFont(), '!'));
  EXPECT_EQ(exclamation.size(), 2U) << "a stroke and a dot";
}

// The glyphs of the standard font that its generator gives letter for letter.
TEST_F(StandardFont, HoldsTheGivenGlyphsLetterForLetter) {
  struct Row {
    int code;
    std::string_view data;
  };
  const Row rows[] = {
      {'!', "3233u363B"},
      {'"', "1B19u4B49"},
      {'+', "3339u0666"},
      {'-', "0666"},
      {'0', "1204091B5B696452125B"},
      {'1', "323B19"},
      {'A', "023B62u1555"},
      {'C', "64521204091B5B69"},
      {'a', "5852u5422120406183856"},
      {'g', "00405158u5748180605134354"},
      {127, "63522214192B5B6Au0656u0767"},  // the euro sign
      {176, "2B4B49292B"},                  // degree
      {252, "0803123254u5852u1A2A29191Au4A5A59494A"},
  };
  for (const Row& row : rows) EXPECT_EQ(glyphData(currentStrokeFont(), row.code), row.data) << row.code;
}

// Baseline 2, capitals up to 11, descenders to 0; runs of at most 15 points, lifted by "u" alone.
TEST_F(StandardFont, KeepsTheFormatsGridRunLengthAndPenUpCharacter) {
  const StrokeFontTable& font = currentStrokeFont();
  const std::string_view alphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst";
  for (int code = 33; code <= 255; ++code) {
    // Codes 128 to 160 have no glyph data to check.
    if (code > 127 && code < 161) continue;
    const std::string_view glyph = glyphData(font, code);
    // The decoder would take any character outside the alphabet as a pen-up, so a stray one would
    // split a stroke unnoticed; the data may use u alone.
    for (const char c : glyph) EXPECT_TRUE(c == 'u' || alphabet.find(c) != std::string_view::npos) << code;
    for (const GlyphRun& run : runsOf(glyph)) EXPECT_LE(run.size(), 15U) << code;
  }
  const auto lowest = [&](int code) {
    // Starting from the top of the grid makes an empty glyph answer 11, which fails the baseline
    // and descender checks below.
    int y = 11;
    for (const GlyphRun& run : runsOf(glyphData(font, code))) {
      for (const auto& point : run) y = std::min(y, point.second);
    }
    return y;
  };
  const auto highest = [&](int code) {
    // An empty glyph answers 0 here and so fails the check for capitals.
    int y = 0;
    for (const GlyphRun& run : runsOf(glyphData(font, code))) {
      for (const auto& point : run) y = std::max(y, point.second);
    }
    return y;
  };
  for (const int code : {'A', 'E', 'H', 'M', 'x'}) EXPECT_EQ(lowest(code), 2) << "on the baseline: " << code;
  for (const int code : {'A', 'E', 'H', 'M', 'T'}) EXPECT_EQ(highest(code), 11) << "a capital: " << code;
  for (const int code : {'g', 'p', 'q', 'y'}) EXPECT_EQ(lowest(code), 0) << "a descender: " << code;
}

TEST(StrokeFontLoader, LoadsTheSecondSlotOrTheCurrentFontAndClearsTheLoadedBoldness) {
  YYFontStandard();
  // Set beforehand, so that the 0 expected after the load can come only from the loader.
  graphicsState().loadedBoldness = 1;
  // Code 33 starts at 1 and code 34 at 5, so glyph 33 is characters 1 to 4 of the data, "0011".
  // The remaining entries are zero, which is no valid position, as code 40 shows below.
  const std::array<int, 95> first{1, 5};
  const std::array<int, 96> second{};
  YYFontLoad({36.3F, 55.0F, 55.0F, 55.0F, 7, 0, 1}, 1, "other.chr", "0011u2233", first, second);
  EXPECT_EQ(currentStrokeFont().fileName.str(), "standard.chr") << "selector 1 loads the second slot";
  EXPECT_EQ(secondStrokeFont().fileName.str(), "other.chr");
  EXPECT_EQ(secondStrokeFont().lineFont, 0);
  EXPECT_EQ(secondStrokeFont().glyph127, 0);
  EXPECT_EQ(graphicsState().loadedBoldness, 0);
  EXPECT_EQ(glyphData(secondStrokeFont(), 33), "0011");
  EXPECT_TRUE(glyphData(secondStrokeFont(), 127).empty()) << "no glyph 127";
  EXPECT_TRUE(glyphData(secondStrokeFont(), 40).empty()) << "offsets outside the data";
  // Data over the limit is cut to it, not refused: five characters too many are given and exactly
  // kStrokeFontDataLimit remain. Selector 0 loads the current font.
  YYFontLoad({1, 1, 1, 1, 8, 3, 0}, 0, "big.chr", std::string(kStrokeFontDataLimit + 5, '0'), first, second);
  EXPECT_EQ(currentStrokeFont().data.size(), kStrokeFontDataLimit);
  // Both slots outlive the test, so the standard font goes back in place of the oversized one.
  YYFontStandard();
}

}  // namespace
}  // namespace orva
