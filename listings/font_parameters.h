#pragma once
// Edit > Font Type: dialog 227 "Font Parameters" over the [Font] settings (IFont, IStyle, FWidth,
// FHeight) that the page listing and the plots of the sounding, map and profile windows draw their
// text with.

namespace orva {

// The smallest and largest character width and height the dialog takes, as fractions of the
// graphics area: at the largest a listing page still holds five body lines.
inline constexpr float kSmallestFontFraction = 0.005f;
inline constexpr float kLargestFontFraction = 0.2f;

// Shows the dialog with the settings. OK: a width or height outside the range (or no number) is
// refused with a message and the dialog shown again with that field focused; else the four
// settings are stored and the cancel flag cleared. Cancel (or the close box): nothing changes and
// the flag is set. Nothing is redrawn: the new font is used from the next redraw or listing on.
void FontParameters(bool& cancel);

}  // namespace orva
