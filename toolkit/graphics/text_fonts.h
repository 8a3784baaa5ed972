#pragma once
// Fonts, quality and size of plotted text: device fonts or the toolkit's stroke fonts, the text
// quality (0 fixed pitch, 1 proportional with the width table, 2 device proportional), the
// character size as fractions of the graphics area, and the choice between a device font and a
// stroke font per destination.

#include <optional>
#include <string_view>

namespace orva {

// Text style flags (textStyle) and the slant of italic stroke glyphs (tan 25 degrees).
inline constexpr int kTextBold = 1;
inline constexpr int kTextItalic = 2;
inline constexpr int kTextUnderline = 4;
inline constexpr int kTextBox = 8;
inline constexpr float kItalicSlant = 0.4663f;

// Text font settings, each optional. kind 1 stroke mode (quality: the stroke font's default), 2
// device fonts (quality 0 for family 1, else 2), 100..104 family kind - 100 (101: family 1 at
// quality 0, others quality 2), 201..203 families 101..103 at quality 2; width and height above 0
// are stored; style is stored; mode 0..2 sets the quality for the mode; the typeface is stored while
// the family is 0. A named family without a typeface reports error 1058 and falls back to family 1
// or 2. The font is applied when anything changed.
void WGrTextFont(std::optional<int> kind = std::nullopt, std::optional<int> style = std::nullopt, float width = 0,
                 float height = 0, std::optional<std::string_view> typeface = std::nullopt,
                 std::optional<int> mode = std::nullopt);

// Family and style by font number 1..12 (families 2, 3, 4 in groups of four: normal, italic, bold,
// bold italic); at quality 0 the family is 1. Keeps the underline flag, clears the box flag.
void IGrTextFontNumber(int n);

// Quality by letter: "H" 2, "P" 1, anything else 0 (either case); quality 0 forces family 1, another
// quality turns family 1 into 2.
void IGrTextQuality(std::string_view letter);

// Character size on a grid of 75 columns by 25 rows of the area (a value not above 0 counts as 1).
void IGrTextSizeRel(float width, float height);
// Character size as fractions of the area; a value not above 0 takes its default (1/75, 1/30).
void YYTextSize(float width, float height);
// Limits the width (selector 0) or height (other) to value, scaling the other dimension alike;
// never enlarges the characters.
void YYTextSizeLimit(float value, int selector);

// Load the bold or normal stroke font of a family by the style's bold flag and record it.
void YYStrokeFontFixed();
void YYStrokeFontSwiss();
void YYStrokeFontRoman();

// True when text of this cell size (device units) must be drawn with a stroke font on
// destination 0 (screen) or 1 (hardcopy).
bool YYFontChoice(int destination, float cellWidth, float cellHeight);

// 1, 2 pen position; 3, 4 character width and height in user units; 7..10 the area; 11..14 the
// user units; 15 the text angle; 16, 17 the surface's and the hardcopy page's aspect; other 0.
float IGrRealQuery(int code);

}  // namespace orva
