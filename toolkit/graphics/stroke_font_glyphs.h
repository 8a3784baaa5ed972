#pragma once
// The glyph tables of the built-in stroke fonts in the stroke-font format (stroke_font.h), made by
// tools/gen_stroke_font: "standard.chr" from the Hershey Simplex Roman glyphs, the filled-outline
// fonts from the DejaVu faces, the marker font "symbols.chr" from the Hershey symbol sets.

#include <array>
#include <string_view>

namespace orva {

inline constexpr int kGlyphOffsets = 96;

struct StrokeFontGlyphs {
  std::string_view data;
  // 1-based positions in the data of glyphs 33..127 and of glyphs 161..255, each table ending with
  // the position one past its last glyph.
  std::array<int, kGlyphOffsets> firstOffsets;
  std::array<int, kGlyphOffsets> secondOffsets;
};

extern const StrokeFontGlyphs kStandardGlyphs;
extern const StrokeFontGlyphs kSymbolGlyphs;
extern const StrokeFontGlyphs kSwissGlyphs;
extern const StrokeFontGlyphs kSwissBoldGlyphs;
extern const StrokeFontGlyphs kRomanGlyphs;
extern const StrokeFontGlyphs kRomanBoldGlyphs;
extern const StrokeFontGlyphs kFixedGlyphs;
extern const StrokeFontGlyphs kFixedBoldGlyphs;
extern const StrokeFontGlyphs kMarkerGlyphs;

}  // namespace orva
