#pragma once
// Stroke fonts: the toolkit's own vector fonts, used wherever a device cannot draw text. A font is
// a text of letter pairs and two offset tables:
// - a point is two symbols of kGlyphAlphabet (value 0..55 by position), x to the right along the
//   baseline, then y upward; y 0 is the bottom of the character cell;
// - a glyph is one or more runs (pen-down polylines of two or more points) separated by one
//   pen-up character, any character outside the alphabet;
// - glyphs exist for codes 33..127 (127 is drawn for code 128, the euro sign) and 161..255; entry
//   k of the first offsets is the 1-based position in the data of glyph 33 + k, of the second
//   offsets that of glyph 161 + k; entry 95 of each is one past its last glyph.
// The standard font "standard.chr" (7 x 12 grid, baseline 2) is current from the graphics state's
// initialisation until another font is loaded.

#include "base/fixed_text.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace orva {

inline constexpr std::string_view kGlyphAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrst";
inline constexpr std::size_t kStrokeFontDataLimit = 17000;
inline constexpr int kStrokeOffsetCount = 96;
inline constexpr int kMostRunPoints = 152;  // points of one run that text output keeps

// Flag masks of YYFontLoad.
inline constexpr int kLineFontFlag = 1;   // every run is a polyline (else a filled outline)
inline constexpr int kGlyph127Flag = 2;   // the font has glyph 127

struct StrokeFontTable {
  float cellWidth = 0.0f;      // glyph units per character-cell width
  float cellHeight = 0.0f;     // glyph units per character-cell height
  float nominalWidth = 0.0f;   // width of the design box, centred in the cell; below 8 a small grid
  float nominalHeight = 0.0f;  // height of the design box
  std::int32_t fontNumber = 0;  // 8 in every built-in font; 7: codes 161..255 print as spaces
  std::int32_t lineFont = 0;    // 1 polylines, 0 filled outlines
  std::int32_t glyph127 = 0;    // 1: code 128 prints glyph 127
  std::int32_t defaultQuality = 0;
  FixedText<260> fileName;
  std::string data;             // at most kStrokeFontDataLimit characters
  std::array<std::int32_t, kStrokeOffsetCount> firstOffsets{};
  std::array<std::int32_t, kStrokeOffsetCount> secondOffsets{};
};

// The current stroke font, and the second slot (selector 1), which text output never reads.
StrokeFontTable& currentStrokeFont();
StrokeFontTable& secondStrokeFont();

struct StrokeFontHeader {
  float cellWidth, cellHeight, nominalWidth, nominalHeight;
  int fontNumber;
  int flags;  // kLineFontFlag, kGlyph127Flag
  int defaultQuality;
};

// The standard font: a 7 x 12 grid, its design box 6 x 11, line strokes, glyph 127 present, fixed
// pitch by default, font number 8.
inline constexpr StrokeFontHeader kStandardFontHeader{7.68f, 11.88f, 6.0f, 11.0f, 8, kLineFontFlag | kGlyph127Flag, 0};

// Loads a font into the second slot (selector 1) or makes it current (any other selector): the
// header, the name, the data (cut to kStrokeFontDataLimit), the first offsets (95 of them when
// the font has no glyph 127) and the second offsets; then clears the loaded boldness of the text
// state.
void YYFontLoad(const StrokeFontHeader& header, int selector, std::string_view fileName, std::string_view data,
                std::span<const int> firstOffsets, std::span<const int> secondOffsets);

// Makes the standard font current (selector absent or 0) or loads it into the second slot (1).
void YYFontStandard(int selector = 0);

// The data of glyph `code` (33..127, 161..255) of a font; empty for any other code, a font without
// glyph 127, or offsets outside the data.
std::string_view glyphData(const StrokeFontTable& font, int code);

struct GlyphPoint {
  int x = 0;
  int y = 0;
};

// Reads a glyph's runs: each run's points go to the visitor as one span, in order. A run never
// holds more than kMostRunPoints points (a longer one goes on in a new run from its last point).
template <class Visitor>
void forEachGlyphRun(std::string_view glyph, Visitor visit) {
  std::array<GlyphPoint, kMostRunPoints> points{};
  auto value = [](char c) { return static_cast<int>(kGlyphAlphabet.find(c)); };
  auto isSymbol = [](char c) { return kGlyphAlphabet.find(c) != std::string_view::npos; };
  std::size_t at = 0;
  std::size_t count = 0;
  // Reads the point at `at` into the run; false when the glyph has no whole point there.
  auto readPoint = [&]() {
    if (at + 1 >= glyph.size() || !isSymbol(glyph[at]) || !isSymbol(glyph[at + 1])) return false;
    if (count == points.size()) {
      visit(std::span<const GlyphPoint>(points.data(), count));
      points[0] = points[count - 1];
      count = 1;
    }
    points[count++] = {value(glyph[at]), value(glyph[at + 1])};
    at += 2;
    return true;
  };
  while (readPoint() && readPoint()) {
    while (glyph.size() - at > 1 && isSymbol(glyph[at])) {
      if (!readPoint()) break;
    }
    visit(std::span<const GlyphPoint>(points.data(), count));
    count = 0;
    if (glyph.size() - at <= 1) return;
    ++at;  // the pen-up character
  }
}

}  // namespace orva
