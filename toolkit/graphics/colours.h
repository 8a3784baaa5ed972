#pragma once
// Choosing colours. Colours are palette numbers 0..255 or, in RGB mode (IGrTrueColour(24)), RGB
// values r + 256 g + 65536 b. The state keeps the current colour with the previous one (fills
// and text backgrounds use the previous one as their second colour), each as palette index,
// RGB value and device colour number; every change is announced with opcode 3.

#include <string_view>

namespace orva {

// Palette mode: palette number n (0..255; other numbers report error 42 and change nothing).
// RGB mode: RGB value n, its palette index resolved at once when an active destination cannot
// show RGB values directly (the screen while on, an open hardcopy), else left pending (-1).
void IGrColourN(int n);

// One of eight colours by name (YYColourName; a bright name selects the plain colour); an
// unknown name reports error 42.
void IGrColour(std::string_view name);

// 24 selects RGB mode; any other value palette mode, resolving pending palette indices.
void IGrTrueColour(int bits);

// The RGB value of a hue (degrees; 0 blue, 120 red, 240 green), lightness and saturation (percent).
int IGrColourFromHLS(int hue, int lightness, int saturation);
// The hue-to-component step of IGrColourFromHLS: the component 0..255.
int YYHueValue(float hue, float m1, float m2);

// Redefines palette entry n (0..255; other entries change nothing): opcode 28 to both paths, then
// the tables. The current colour selection stays as it is.
void IGrPaletteSet(int n, int rgb, int flag = 0);
void IGrPaletteSetHLS(int n, int hue, int lightness, int saturation, int flag = 0);

// Targets of YYColourRestore (any value other than 1 and 2 means both).
enum ColourTarget : int { kColourBothSides = 0, kColourScreenSide = 1, kColourHardcopySide = 2 };

// Makes the triple the current colour (the old current becomes the previous one) and sends
// opcode 3 to the screen side, the hardcopy side or both.
void YYColourRestore(int index, int rgb, int devColour, int target);

}  // namespace orva
