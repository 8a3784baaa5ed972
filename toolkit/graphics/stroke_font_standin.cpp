/*
 * The initialisers share one loader, which varies a copy of the standard font's header and passes
 * YYFontLoad the same glyph data and offset tables under a different name.
 */
#include "toolkit/graphics/stroke_font_standin.h"

#include "toolkit/graphics/standard_font_data.h"
#include "toolkit/graphics/stroke_font.h"

#include <string_view>

namespace orva {

namespace {

void loadStandardGlyphsAs(std::string_view name, int defaultQuality, int selector) {
  // The header is a copy, so setting the quality here leaves the standard font's constant
  // unchanged, and the other header values stay the standard font's.
  StrokeFontHeader header = kStandardFontHeader;
  header.defaultQuality = defaultQuality;
  YYFontLoad(header, selector, name, kStandardFontData, kStandardFontFirstOffsets, kStandardFontSecondOffsets);
}

}  // namespace

void YYFontFixed(int selector) { loadStandardGlyphsAs("fixed.chr", 0, selector); }
void YYFontFixedBold(int selector) { loadStandardGlyphsAs("fixedbld.chr", 0, selector); }
void YYFontSwiss(int selector) { loadStandardGlyphsAs("swiss.chr", 1, selector); }
void YYFontSwissBold(int selector) { loadStandardGlyphsAs("swissbld.chr", 1, selector); }
void YYFontRoman(int selector) { loadStandardGlyphsAs("roman.chr", 1, selector); }
void YYFontRomanBold(int selector) { loadStandardGlyphsAs("romanbld.chr", 1, selector); }
void YYFontSymbol(int selector) { loadStandardGlyphsAs("symbol.chr", 1, selector); }

}  // namespace orva
