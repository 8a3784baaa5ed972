/*
 * Pairs header constants with glyph tables: an initialiser picks a header, a font name and a
 * table, and load() spreads them into YYFontLoad's arguments. Fonts that share a header differ in
 * name and glyphs alone, so a change to one header constant reaches all fonts that use it.
 */
#include "toolkit/graphics/stroke_fonts.h"

#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/stroke_font_glyphs.h"

#include <string_view>

namespace orva {

namespace {

constexpr int kCharacterSetBits = 8;
constexpr int kFixedPitch = 0;
constexpr int kProportional = 1;
constexpr StrokeFontHeader kLatinOutline{36.3f, 55.0f, 55.0f, 55.0f, kCharacterSetBits, kGlyph127Flag, kProportional};
constexpr StrokeFontHeader kFixedOutline{36.3f, 55.0f, 55.0f, 55.0f, kCharacterSetBits, kGlyph127Flag, kFixedPitch};
constexpr StrokeFontHeader kSymbolOutline{30.25f, 55.0f, 55.0f, 55.0f, kCharacterSetBits, 0, kProportional};
// The cell is 1.05 times the 35-unit box (35 x 1.05 = 36.75); half the box gives the markers'
// centre, 17.5.
constexpr StrokeFontHeader kMarkerStrokes{36.75f, 36.75f, 35.0f, 35.0f, kCharacterSetBits, kLineFontFlag, kProportional};

// The offsets are positions in this very data string, so the three must come from the same table.
void load(const StrokeFontHeader& header, std::string_view name, const StrokeFontGlyphs& glyphs, int selector) {
  YYFontLoad(header, selector, name, glyphs.data, glyphs.firstOffsets, glyphs.secondOffsets);
}

}  // namespace

void YYFontSymbol(int selector) { load(kSymbolOutline, "symbol.chr", kSymbolGlyphs, selector); }
void YYFontSwiss(int selector) { load(kLatinOutline, "swiss.chr", kSwissGlyphs, selector); }
void YYFontSwissBold(int selector) { load(kLatinOutline, "swissbld.chr", kSwissBoldGlyphs, selector); }
void YYFontRoman(int selector) { load(kLatinOutline, "roman.chr", kRomanGlyphs, selector); }
void YYFontRomanBold(int selector) { load(kLatinOutline, "romanbld.chr", kRomanBoldGlyphs, selector); }
void YYFontFixed(int selector) { load(kFixedOutline, "fixed.chr", kFixedGlyphs, selector); }
void YYFontFixedBold(int selector) { load(kFixedOutline, "fixedbld.chr", kFixedBoldGlyphs, selector); }
void YYFontMarkers(int selector) { load(kMarkerStrokes, "symbols.chr", kMarkerGlyphs, selector); }

}  // namespace orva
