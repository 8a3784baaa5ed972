#pragma once
// The built-in stroke fonts beside the standard one (stroke_font.h), each loaded by its initialiser
// with its header values, name and glyph table; every call loads the font again. Selector absent or
// 0: the font becomes current; 1: it goes into the second slot.
//
// | initialiser      | name           | drawn as        | cell          | box     | flags | spacing |
// | YYFontSymbol     | "symbol.chr"   | filled outlines | 30.25 x 55    | 55 x 55 | 0     | 1       |
// | YYFontSwiss      | "swiss.chr"    | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 1       |
// | YYFontSwissBold  | "swissbld.chr" | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 1       |
// | YYFontRoman      | "roman.chr"    | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 1       |
// | YYFontRomanBold  | "romanbld.chr" | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 1       |
// | YYFontFixed      | "fixed.chr"    | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 0       |
// | YYFontFixedBold  | "fixedbld.chr" | filled outlines | 36.3 x 55     | 55 x 55 | 2     | 0       |
// | YYFontMarkers    | "symbols.chr"  | line strokes    | 36.75 x 36.75 | 35 x 35 | 1     | 1       |
// Every font has character-set bits 8; flags 2: the euro sign is glyph 127. The marker font holds
// pictograms and markers centred on (17.5, 17.5): arrows, hands, stars, card suits, office and chart
// pictograms, music (33..126), mathematical signs, fractions, plot markers, astronomy and the zodiac
// and circuit symbols (161..255).

namespace orva {

void YYFontSymbol(int selector = 0);
void YYFontSwiss(int selector = 0);
void YYFontSwissBold(int selector = 0);
void YYFontRoman(int selector = 0);
void YYFontRomanBold(int selector = 0);
void YYFontFixed(int selector = 0);
void YYFontFixedBold(int selector = 0);
void YYFontMarkers(int selector = 0);

}  // namespace orva
