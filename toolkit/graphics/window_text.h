#pragma once
// Plain window text: one window-text font with its settings, two colour indices into the window
// colour table, and text output and extent on the current window's image. Sizes are kept in
// pixels and in 0..9999 units of the current window.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

struct WindowTextSettings {
  std::int32_t textColour = 0;        // index 0..16 into the window colour table
  std::int32_t backgroundColour = 15;  // index 0..15 or 17
  std::int32_t underline = 0;
  std::int32_t font = 0;  // 0 system, 1 fixed system, 2 serif, 3 sans serif, 4 monospace, 5 symbol, 6 dingbats, -99 GUI
  std::int32_t bold = 0, italic = 0;
  std::int32_t pixelWidth = 0, pixelHeight = 0;        // requested; after a creation the created font's
  std::int32_t relativeWidth = 0, relativeHeight = 0;  // the same in 0..9999 units of the current window
  // The values of the last font creation, -1 before the first.
  std::int32_t createdFont = -1, createdBold = -1, createdItalic = -1, createdWidth = -1, createdHeight = -1;
};

WindowTextSettings& windowTextSettings();

// The window colour table: 16 colours, then the system's window-text and window colours; and the
// window layer's current text colour index, background index and underline flag.
struct WindowColourTable {
  std::array<std::int32_t, 18> colours{};
  std::int32_t textColour = 0;
  std::int32_t backgroundColour = 15;
  std::int32_t underline = 0;
};

WindowColourTable& windowColourTable();

// Record of 8: font 0..6, relative width, relative height, bold, italic, underline, text colour,
// background colour. A font outside 0..6 makes the call do nothing. Does not create the font.
void WindowTextFont(std::span<const int> record);
// Pixel width and height from the relative ones for the current window.
void YYWindowTextSize();
// Text colour 0..16 and background 0..15 (16 becomes 17) are stored, other values ignored.
void YYWindowTextColours(int text, int background);
void YYWindowColoursSet(int text, int background);
void YYWindowTextUnderline(int flag);
void YYWindowUnderlineSet(int flag);
// Creates the window-text font and returns its average character width and height in pixels.
void YYWindowTextFont(int font, int bold, int italic, int& width, int& height);
// Creates the font when the settings differ from the last creation.
void YYWindowTextFontUpdate();
// Draws all characters but the last (the terminator) with the baseline at pixel (x, y) of the
// current window; x, y become the position after the text.
void YYWindowTextOut(int& x, int& y, std::string_view text);
// The pixel width of all characters but the last.
void YYWindowTextExtent(int& width, std::string_view text);
// Entry index of the window colour table := red + 256 green + 65536 blue.
void YYWindowColourDefine(int index, int red, int green, int blue);

// The window text at the root window's opening: colours 0 and 15, no underline, the system font.
void openWindowText();
// Releases the window-text font at the program's end (the next text makes it again).
void closeWindowText();

}  // namespace orva
