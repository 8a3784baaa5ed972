#pragma once
// What the toolkit knows of the screen at start-up: the primary screen of the windowing system
// (Qt's offscreen screen where there is no display).

namespace orva {

struct ScreenFacts {
  int width = 0;          // pixels
  int height = 0;         // pixels
  int pixelsPerInch = 0;  // horizontal
  int planes = 1;
  int bitsPerPixel = 0;
};

// Colour bits beyond this count as this many.
inline constexpr int kMostColourBits = 24;
// The capability word whose two low bits WScreenQuery reports.
inline constexpr int kScreenCapabilities = 3;

ScreenFacts screenFacts();

// Whether windows opened now could be seen: a display is named (DISPLAY or WAYLAND_DISPLAY) or a
// window-system platform chosen (QT_QPA_PLATFORM, its offscreen platform included, chosen on
// purpose). Without either the windows are drawn offscreen, where nobody sees them.
bool windowSystemNamed();

// Palette size by colour count: 2 for 2 colours, 8 for 16, 16 for 256, 256 for any other count.
int defaultPaletteSize(int colourCount);

}  // namespace orva
