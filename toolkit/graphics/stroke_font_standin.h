#pragma once
// Stand-ins for the built-in family fonts until their glyph tables exist: each of these loads the
// standard font's glyphs under the family font's own name and default quality (0 for fixed, 1 for
// the others), so that text falling back to a family font is drawn legibly. The stroke-font tables
// replace this file and stroke_font_standin.cpp.

namespace orva {

// Selector absent or 0: the font becomes current; 1: it goes into the second slot.
void YYFontFixed(int selector = 0);
void YYFontFixedBold(int selector = 0);
void YYFontSwiss(int selector = 0);
void YYFontSwissBold(int selector = 0);
void YYFontRoman(int selector = 0);
void YYFontRomanBold(int selector = 0);
void YYFontSymbol(int selector = 0);

}  // namespace orva
