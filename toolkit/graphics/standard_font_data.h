#pragma once
// The glyph data of the standard stroke font "standard.chr" in the stroke-font format
// (stroke_font.h), made by tools/gen_stroke_font.

#include <array>
#include <string_view>

namespace orva {

inline constexpr int kGlyphOffsets = 96;

extern const std::string_view kStandardFontData;
// 1-based positions in the data of glyphs 33..127 and of glyphs 161..255, each table ending with
// the position one past its last glyph.
extern const std::array<int, kGlyphOffsets> kStandardFontFirstOffsets;
extern const std::array<int, kGlyphOffsets> kStandardFontSecondOffsets;

}  // namespace orva
