// The built-in stroke fonts: each font's header and table (glyph count, index order, coordinates on
// its grid, runs of 2 to 100 points), where its capitals and small letters stand, outlines whose
// holes come out the same under the even-odd and the non-zero rule, the glyphs the generator gives
// letter for letter, the euro sign, and every character drawn inside its box.

#include "tests/toolkit/graphics/graphics_fixture.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_fonts.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/text_output.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::GraphicsTest;

using PointRun = std::vector<GlyphPoint>;  // one run of a glyph

// Every test walks the table of expected fonts, or names a few of them, and loads each into the
// one current slot before reading it with currentStrokeFont. Glyph text goes through glyphData and
// this helper to become runs of points, which are then measured, counted or tested for filling.
// The last test goes further and draws each character with YYStrokeText, comparing the recorded
// vertices with the box worked out from the font's header. As a load replaces the previous font,
// the lookups must follow the load of their own row, and the standard font is restored after each
// test.
std::vector<PointRun> pointRunsOf(std::string_view glyph) {
  std::vector<PointRun> runs;
  forEachGlyphRun(glyph, [&](std::span<const GlyphPoint> points) { runs.emplace_back(points.begin(), points.end()); });
  return runs;
}

struct FontRow {
  const char* name;
  void (*load)(int);
  // The cell is the advance of a character in font units, the box the nominal size the glyph is
  // drawn in; the box is centred across the cell.
  float cellWidth, cellHeight, boxWidth, boxHeight;
  // Bit 1 marks a font of lines rather than filled outlines, bit 2 one that has glyph 127, the
  // euro sign. The standard font has both, 3.
  int flags;
  int spacing;
  // Glyphs with at least one run: 95 + 95 = 190 with glyph 127, 189 without it.
  int glyphs;
  int gridWidth, gridHeight;           // coordinates 0..gridWidth, 0..gridHeight
  int baseline, capHeight, xHeight;    // xHeight 0: none
};

const FontRow kFonts[] = {
    {"standard.chr", YYFontStandard, 7.68f, 11.88f, 6, 11, 3, 0, 190, 6, 11, 2, 11, 8},
    {"symbol.chr", YYFontSymbol, 30.25f, 55, 55, 55, 0, 1, 189, 55, 55, 14, 44, 0},
    {"swiss.chr", YYFontSwiss, 36.3f, 55, 55, 55, 2, 1, 190, 55, 55, 11, 44, 35},
    {"swissbld.chr", YYFontSwissBold, 36.3f, 55, 55, 55, 2, 1, 190, 55, 55, 12, 45, 36},
    {"roman.chr", YYFontRoman, 36.3f, 55, 55, 55, 2, 1, 190, 55, 55, 14, 44, 34},
    {"romanbld.chr", YYFontRomanBold, 36.3f, 55, 55, 55, 2, 1, 190, 55, 55, 12, 44, 34},
    {"fixed.chr", YYFontFixed, 36.3f, 55, 55, 55, 2, 0, 190, 55, 55, 16, 42, 35},
    {"fixedbld.chr", YYFontFixedBold, 36.3f, 55, 55, 55, 2, 0, 190, 55, 55, 16, 42, 36},
    {"symbols.chr", YYFontMarkers, 36.75f, 36.75f, 35, 35, 1, 1, 189, 35, 35, 0, 0, 0},
};

std::vector<int> codesOf(const StrokeFontTable& font) {
  std::vector<int> codes;
  for (int code = 33; code <= 127; ++code) codes.push_back(code);
  for (int code = 161; code <= 255; ++code) codes.push_back(code);
  // The loop above has put 127 in, so find cannot return end(), which erase would not accept.
  if (font.glyph127 == 0) codes.erase(std::find(codes.begin(), codes.end(), 127));
  return codes;
}

class StrokeFonts : public GraphicsTest {
 protected:
  void TearDown() override {
    // Loaded before the base fixture is taken down, so that the next test does not start with the
    // last font of the table.
    YYFontStandard(0);
    GraphicsTest::TearDown();
  }
};

TEST_F(StrokeFonts, EveryFontHasItsHeaderAndAWellFormedTable) {
  for (const FontRow& row : kFonts) {
    row.load(0);
    const StrokeFontTable& font = currentStrokeFont();
    SCOPED_TRACE(row.name);
    EXPECT_EQ(font.fileName.str(), row.name);
    EXPECT_FLOAT_EQ(font.cellWidth, row.cellWidth);
    EXPECT_FLOAT_EQ(font.cellHeight, row.cellHeight);
    EXPECT_FLOAT_EQ(font.nominalWidth, row.boxWidth);
    EXPECT_FLOAT_EQ(font.nominalHeight, row.boxHeight);
    EXPECT_EQ(font.fontNumber, 8);
    EXPECT_EQ(font.lineFont, row.flags & 1);
    // Dividing by 2 brings the second flag down to 0 or 1: flags 3 give 2 / 2 = 1.
    EXPECT_EQ(font.glyph127, (row.flags & 2) / 2);
    EXPECT_EQ(font.defaultQuality, row.spacing);
    EXPECT_EQ(font.firstOffsets[0], 1);
    EXPECT_EQ(font.secondOffsets[95], static_cast<int>(font.data.size()) + 1);
    EXPECT_LE(font.data.size(), kStrokeFontDataLimit);
    // A glyph's text runs up to a later offset, so an entry out of order would give it a negative
    // length or a neighbour's strokes. The first table must not pass the start of the second
    // either.
    EXPECT_TRUE(std::is_sorted(font.firstOffsets.begin(), font.firstOffsets.begin() + 95));
    EXPECT_TRUE(std::is_sorted(font.secondOffsets.begin(), font.secondOffsets.end()));
    EXPECT_LE(font.firstOffsets[94], font.secondOffsets[0]);
    int glyphs = 0;
    for (const int code : codesOf(font)) {
      const std::vector<PointRun> runs = pointRunsOf(glyphData(font, code));
      if (!runs.empty()) ++glyphs;
      for (const PointRun& run : runs) {
        EXPECT_GE(run.size(), 2U) << code;
        EXPECT_LE(run.size(), 100U) << code;
        for (const GlyphPoint& p : run) {
          EXPECT_TRUE(p.x >= 0 && p.x <= row.gridWidth && p.y >= 0 && p.y <= row.gridHeight) << code;
        }
      }
    }
    EXPECT_EQ(glyphs, row.glyphs);
  }
}

// The lowest and highest y of a glyph's points.
std::pair<int, int> heightOf(const StrokeFontTable& font, int code) {
  // These starting values come back unchanged for an empty glyph, and the pair (1000, -1) matches
  // no row.
  int low = 1000, high = -1;
  for (const PointRun& run : pointRunsOf(glyphData(font, code))) {
    for (const GlyphPoint& p : run) {
      low = std::min(low, p.y);
      high = std::max(high, p.y);
    }
  }
  return {low, high};
}

TEST_F(StrokeFonts, CapitalsAndSmallLettersStandOnTheFontsBaselineUpToItsHeights) {
  for (const FontRow& row : kFonts) {
    if (row.capHeight == 0) continue;  // the marker font has no letters
    row.load(0);
    SCOPED_TRACE(row.name);
    const int capital = row.xHeight == 0 ? 'A' : 'H';  // the symbol font's Alpha
    EXPECT_EQ(heightOf(currentStrokeFont(), capital), std::make_pair(row.baseline, row.capHeight));
    if (row.xHeight != 0) {
      EXPECT_EQ(heightOf(currentStrokeFont(), 'x').second, row.xHeight);
    }
  }
}

// Where the closed run's edges cross the line at height y, each with its direction (1 upward,
// -1 downward).
struct Crossing {
  double x;
  int direction;
};

std::vector<Crossing> crossingsAt(const PointRun& run, double y) {
  std::vector<Crossing> crossings;
  for (std::size_t k = 0; k < run.size(); ++k) {
    const GlyphPoint a = run[k];
    // The index wraps round, so the last point is joined to the first even if the data does not
    // repeat it. If it does, the extra edge has no length and the next line drops it.
    const GlyphPoint b = run[(k + 1) % run.size()];
    // An edge counts only if exactly one end is above y. Level edges drop out, which also keeps
    // the division below from dividing by zero, and a corner shared by two edges is not counted
    // twice in passing.
    if ((a.y > y) == (b.y > y)) continue;
    // The x at height y is found in proportion along the edge: from (0, 0) to (10, 20) at y = 5 it
    // is 0 + 5 * 10 / 20 = 2.5, with direction 1.
    crossings.push_back({a.x + (y - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y), b.y > a.y ? 1 : -1});
  }
  return crossings;
}

// Whether a point of the line lies inside the run by the even-odd rule, and its winding number:
// from the crossings to its right.
void classify(const std::vector<Crossing>& crossings, double x, bool& oddInside, int& winding) {
  oddInside = false;
  winding = 0;
  // An upward and a downward crossing to the right give even-odd outside and winding 0, which
  // agree. Two upward ones also give even-odd outside but winding 2, which counts as inside: this
  // is the disagreement the test looks for.
  for (const Crossing& c : crossings) {
    if (x < c.x) {
      oddInside = !oddInside;
      winding += c.direction;
    }
  }
}

TEST_F(StrokeFonts, OutlinesFillTheSameByTheEvenOddAndTheNonZeroRule) {
  for (const FontRow& row : kFonts) {
    // Line fonts are stroked, so they have no inside to compare.
    if ((row.flags & 1) != 0) continue;
    row.load(0);
    const StrokeFontTable& font = currentStrokeFont();
    for (const int code : codesOf(font)) {
      // Runs are judged singly, so a hole has to belong to the same run as its outline to be
      // tested here; overlaps between two runs do not show.
      for (const PointRun& run : pointRunsOf(glyphData(font, code))) {
        int disagreements = 0;
        // Samples off the grid lines, so that none falls on an edge.
        for (double y = 0.37; y < 56; y += 0.5) {
          const std::vector<Crossing> crossings = crossingsAt(run, y);
          for (double x = 0.29; x < 56; x += 0.5) {
            bool odd = false;
            int winding = 0;
            classify(crossings, x, odd, winding);
            if (odd != (winding != 0)) ++disagreements;
          }
        }
        EXPECT_EQ(disagreements, 0) << row.name << " code " << code;
      }
    }
  }
}

TEST_F(StrokeFonts, TheGlyphsTheDesignGivesAreThose) {
  YYFontStandard(0);
  EXPECT_EQ(glyphData(currentStrokeFont(), '!'), "3233u363B");
  EXPECT_EQ(glyphData(currentStrokeFont(), 'A'), "023B62u1555");
  EXPECT_EQ(glyphData(currentStrokeFont(), 127), "63522214192B5B6Au0656u0767") << "the euro sign";
  YYFontSwiss(0);
  EXPECT_EQ(glyphData(currentStrokeFont(), 'I'), "PBUBUiPi");
  EXPECT_EQ(glyphData(currentStrokeFont(), 'H'), "DBIBIQbQbBgBgibibUIUIiDi");
  YYFontMarkers(0);
  // Its two lines, from (17, 3) to (17, 32) and from (3, 17) to (32, 17), cross at (17, 17).
  EXPECT_EQ(glyphData(currentStrokeFont(), 206), "H3HWu3HWH") << "the plus marker";
  // As a line glyph the square repeats its first corner, (4, 4), or its left side would be
  // missing.
  EXPECT_EQ(glyphData(currentStrokeFont(), 223), "44V4VV4V44") << "the square marker";
}

TEST_F(StrokeFonts, CodeOneTwentyEightDrawsTheEuroWhereTheFontHasIt) {
  for (const FontRow& row : kFonts) {
    row.load(0);
    const bool euro = (row.flags & 2) != 0;
    // The euro sign is stored as glyph 127 but asked for as 128. Without that glyph 128 becomes a
    // blank, 32, and 127 itself is a blank in every font of the table.
    EXPECT_EQ(mappedCharacter(128), euro ? 128 : 32) << row.name;
    EXPECT_EQ(mappedCharacter(127), 32) << row.name;
    if (euro) {
      EXPECT_FALSE(glyphData(currentStrokeFont(), 127).empty()) << row.name;
    }
  }
}

TEST_F(StrokeFonts, EveryCharacterIsDrawnInsideItsBox) {
  WGrTextFont(1);
  IGrTextQuality("F");
  IGrTextJustify(0);
  constexpr float kX = 100.0F, kY = 100.0F, kCell = 40.0F, kCellHeight = 60.0F;
  for (const FontRow& row : kFonts) {
    row.load(0);
    const StrokeFontTable& font = currentStrokeFont();
    // Font units are scaled so that one cell becomes 40 by 60. For the standard font that is 40 /
    // 7.68 = 5.21 across and 60 / 11.88 = 5.05 up.
    const float sx = kCell / font.cellWidth;
    const float sy = kCellHeight / font.cellHeight;
    // kX is the left edge of the cell and the box sits in its middle: for the standard font 100 +
    // 20 - 3 * 5.21 = 104.4.
    const float left = kX + 0.5F * kCell - 0.5F * font.nominalWidth * sx;
    // kY is the middle of the cell's height, so the bottom is 100 - 30 = 70.
    const float bottom = kY - 0.5F * kCellHeight;
    for (const int code : codesOf(font)) {
      devices.clear();
      // Glyph 127 can be drawn only through character 128.
      const std::string text(1, static_cast<char>(code == 127 ? 128 : code));
      YYStrokeText(kX, kY, text, kCell, kCellHeight, 1);
      std::vector<float> xs, ys;
      for (const auto& command : devices.screen.commands) {
        xs.insert(xs.end(), command.vertexX.begin(), command.vertexX.end());
        ys.insert(ys.end(), command.vertexY.begin(), command.vertexY.end());
        // A single line carries its two ends in params and not in the vertex lists, so both places
        // are gathered; otherwise glyphs made of two-point strokes, such as the minus, would seem
        // empty.
        if (command.opcode == kOpLine) {
          xs.insert(xs.end(), {command.params.x[0], command.params.x[1]});
          ys.insert(ys.end(), {command.params.y[0], command.params.y[1]});
        }
      }
      // This has to stop the test, as minmax_element on an empty list returns end(), which must
      // not be read below.
      ASSERT_FALSE(xs.empty()) << row.name << " code " << code << " draws nothing";
      const auto [lowX, highX] = std::minmax_element(xs.begin(), xs.end());
      const auto [lowY, highY] = std::minmax_element(ys.begin(), ys.end());
      // The margin of 0.01 allows for float rounding where a glyph touches the edge of its box.
      EXPECT_GE(*lowX, left - 0.01F) << row.name << " code " << code;
      EXPECT_LE(*highX, left + font.nominalWidth * sx + 0.01F) << row.name << " code " << code;
      EXPECT_GE(*lowY, bottom - 0.01F) << row.name << " code " << code;
      EXPECT_LE(*highY, bottom + font.nominalHeight * sy + 0.01F) << row.name << " code " << code;
    }
  }
}

}  // namespace
}  // namespace orva
