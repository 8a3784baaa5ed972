#pragma once
// Text on plots: a reference point in page inches relative to the plotting origin, a text height h
// in inches, an angle in degrees (counter-clockwise) and a count n of characters to draw (cut to
// the text; n <= 0 draws nothing and makes no toolkit call). The font size, set from h before
// each text, stays selected for later text. Text whose reference point or height is not finite
// is not drawn (and has no width). The justified-text routines of the printed listings place text at raw toolkit points.

#include <string_view>

namespace orva {

// Left-justified; the reference point is first moved by h/2 to (x + sin(angle) h/2,
// y + cos(angle) h/2), which raises unrotated text by half its height (and moves text at 90
// degrees to the right).
void PlotTextLeft(float x, float y, float h, std::string_view text, float angle, int n);
// Centred on (x, y).
void PlotText(float x, float y, float h, std::string_view text, float angle, int n);
// Right-justified at (x, y).
void PlotTextRight(float x, float y, float h, std::string_view text, float angle, int n);
// PlotText with h reduced to h * width / (0.5 n h) when 0.5 n h (the estimated length) exceeds
// the width, then further while the length as drawn (PlotTextWidth) exceeds it; left out when it
// does not fit at the screen's smallest text. True when it was drawn.
bool PlotTextFit(float x, float y, float h, std::string_view text, float angle, int n, float width);
// The estimated width of the text in inches: its extent in character widths (IGrTextEmit) at the
// left-justified font size, times 0.43 h, and on the screen (no hardcopy open) times how much
// wider the screen's text floor draws it.
float PlotTextWidth(float h, std::string_view text, float angle, int n);
// The height in inches, across its direction, of text of height h as the screen draws it (its
// font's height, never below the screen's text floor); 0 where the sizes asked for are kept (a
// hardcopy open, the screen off or the text as asked).
float PlotTextScreenHeight(float h, float angle);
// Half the height of text of height h: h/2, or half its height as the screen draws it where that
// is more (for a title centred beside the labels of an axis).
float PlotTextHalfHeight(float h, float angle);

// The first n characters centred on, right-justified at or left-justified at toolkit point
// (x, y) in the current units, font and angle; note y before x.
void PlotJustifiedText(float y, float x, std::string_view text, int n);
void PlotJustifiedTextRight(float y, float x, std::string_view text, int n);
void PlotJustifiedTextLeft(float y, float x, std::string_view text, int n);

}  // namespace orva
