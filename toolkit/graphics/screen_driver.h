#pragma once
// The screen device driver IGrPrintImage: it carries out each opcode on the image of the current
// destination (a window's, a memory bitmap's or a dialog graphics field's), so drawing happens
// whenever the program draws and exclusive-or drawing twice leaves the image as it was. Positions
// arrive as device pixels from the bottom-left corner; row = surfaceHeight - y - 1.
//
// The driver keeps its own drawing attributes between opcodes and destinations (the pen, the
// raster operation, its two colours, the clip box, the dash tables, the device font and its
// cache, the palette copy of a 256-colour screen), made from the graphics state when an attribute
// opcode arrives. Opcodes it does not know are ignored; nothing at all happens while `screenOn`
// is 0. Picture files (38) are drawn by the pictures layer's drawing (picture_routines.h); printing
// the image (20) reaches the printer through window_printing.h.

#include "base/fixed_text.h"
#include "platform/qt/canvas_drawing.h"
#include "platform/qt/text_font.h"
#include "toolkit/graphics/device.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

namespace orva {

// The screen device: carries out the opcode on the current destination.
void IGrPrintImage(int opcode);

// The screen device as installed in graphicsDevices().
GraphicsDevice& screenDriverDevice();

inline constexpr int kDashedLineTypes = 7;  // line types 1..7
inline constexpr int kLongestDashTable = 6;

// One line type's dash pattern in pixels: dash, gap, dash, gap, ...
struct DashTable {
  std::array<std::uint32_t, kLongestDashTable> entries{};
  int count = 0;
};
using DashTables = std::array<DashTable, kDashedLineTypes>;

// The dash tables for a pen width: each base length x numerator / resolution (unsigned integer
// arithmetic; the numerator is the resolution of the surface, the screen's own on the screen),
// then for a width above 1 the width less 1 added to every gap (room for square line ends).
DashTables YYDashScale(std::uint32_t numerator, std::uint32_t resolution, int width);

// The floor of text on the screen: a font asked for fewer pixels than kScreenTextLiftEnd is made
// with kScreenTextFloor plus a seventh of what was asked, so no screen text is smaller than the
// floor, the sizes keep their order (a title asked larger than its numbers stays larger) and text
// of kScreenTextLiftEnd pixels or more is made as high as asked. The width grows in the same
// proportion and is never less than kScreenTextLeastWidth of the height made (a narrower font is
// unreadable). The screen's cells (cellsAcross, cellsDown) are those of the font made, so text is
// justified by what is drawn; screenTextWidening tells the plots how much wider it is. Only the
// screen driver lifts: hardcopies keep the sizes the plots ask for.
inline constexpr int kScreenTextFloor = 12;    // pixels
inline constexpr int kScreenTextLiftEnd = 14;  // pixels
inline constexpr float kScreenTextLeastWidth = 0.5f;
constexpr int liftedScreenTextHeight(int pixels) {
  return pixels >= kScreenTextLiftEnd ? pixels
                                      : kScreenTextFloor + std::max(pixels, 0) * (kScreenTextLiftEnd - kScreenTextFloor) /
                                                               kScreenTextLiftEnd;
}

// What the device font was last made of, and what it measured (-1: nothing yet).
struct DeviceFontCache {
  int width = -1;
  int height = -1;
  int angle = -1;
  int fontNumber = -1;
  int style = -1;
  FixedText<100> face;
  int madeHeight = 0;     // the font's height and ascent, pixels
  int ascent = 0;
  int alphabetWidth = 0;  // width of "A".."Z" and "a".."z", pixels
};

inline constexpr int kScreenPaletteSize = 256;
// The device colours of a palette screen (graphicsState().deviceColours).
inline constexpr int kPaletteScreenColours = 256;
// Whether the screen in use is such a palette screen.
bool paletteScreen();

struct ScreenDriverState {
  int penStyle = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot, 4 dash-dot-dot
  int lineType = 0;  // as last received, also one out of range
  int penWidth = 1;  // pixels
  platform::RasterOp rasterOp = platform::RasterOp::Copy;
  int currentColour = 0;   // r + 256 g + 65536 b, as drawn
  int previousColour = 0;  // the second colour of half-tone fills and the text background
  platform::Pen pen;       // made for colour, width and line type
  DashTables dashes = YYDashScale(1, 1, 1);
  bool clipOn = false;     // fills are clipped to clipBox while set
  platform::PixelBox clipBox;

  // A 256-colour screen (deviceColours 256): the colours of its palette entries, how a batch of
  // changes stands (0 none open, 3 open) and how often the palette was put into effect.
  std::array<int, kScreenPaletteSize> palette{};
  int paletteBatch = 0;
  int paletteRealised = 0;

  DeviceFontCache fontCache;
  std::unique_ptr<platform::TextFont> font;
  int fontsMade = 0;  // fonts made since the start, for tests of the cache
};

ScreenDriverState& screenDriverState();

}  // namespace orva
