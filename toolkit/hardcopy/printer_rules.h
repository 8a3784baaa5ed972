#pragma once
// The printer driver's rules that do not depend on the printer: how the colour mode and monochrome
// output turn colours and the pen width from the line-width option (printer pixels). Where a solid
// line ends is platform::solidLineEnd, the screen driver's rule.

namespace orva {

struct PrinterRgb {
  int red = 0;
  int green = 0;
  int blue = 0;
  bool operator==(const PrinterRgb&) const = default;
};

// The colour as r + 256 g + 65536 b.
inline int printerRgbValue(const PrinterRgb& c) { return c.red + 256 * c.green + 65536 * c.blue; }

// Colour mode (option 6): 1 every component c becomes 255 - c; 2 only near-black (all three at
// most 9) and near-white (all three at least 246) colours are turned so; any other leaves it.
PrinterRgb applyColourMode(int mode, PrinterRgb colour);

// Monochrome output (option 7): white stays white, every other colour is black. The colour is
// white when it is exactly white (RGB model) or palette entry 0 (palette model).
PrinterRgb monochrome(bool white);

// The widest printer pen, pixels: as large as the largest text (platform/qt/text_font.cpp), far
// beyond any page.
inline constexpr int kLargestPrinterPen = 16384;

// The pen width in printer pixels of option 9 (1/720 inch) at the printer's resolution: each
// direction's width rounded and at least 1, then (wx + wy - 2) / 2, at most kLargestPrinterPen.
int printerPenWidth(int lineWidthOption, int dpiX, int dpiY);

}  // namespace orva
