#pragma once
// The screen driver's own routines, shared by its files (screen_driver.h is its public face).
// Each works on the driver's state and, where it draws, on the canvas of the current destination.

#include "platform/qt/canvas_drawing.h"
#include "platform/qt/native_window.h"

#include <span>
#include <string_view>

namespace orva {

// The canvas of the current destination (a window, a memory bitmap or a dialog graphics field),
// nullptr when it has none (a picture slot, a window that is closed).
platform::Canvas* screenSurface();
// The image row of a device y (rows from the top): surfaceHeight - y - 1, kept within the int range.
int screenRow(int y);
// The device x and image row of a device point as a pixel.
platform::Pixel screenPixel(int x, int y);

// Fill kinds of the shape opcodes.
inline constexpr int kHalftoneFill = 3;
inline constexpr int kSolidFill = 4;

// Attributes (screen_attributes.cpp).
void YYGdiColour(int deviceIndex, int rgb);
// Whether YYGdiColour with these values would leave the driver as it is: the colour is its current
// and its previous one and the pen is made from it.
bool YYGdiColourIsSet(int deviceIndex, int rgb);
void YYGdiPen();
void YYGdiLineType(int lineType);
void YYGdiPenWidth(int width);
void YYGdiDrawMode(int drawMode);
// Clips fills to the rectangle, its right column and bottom row left out (opcode 24 removes
// clipping itself, with a flag rather than a bottom of -1, which is a row like any other).
void YYGdiClip(int left, int top, int right, int bottom);
platform::Brush YYGdiHalftoneBrush();
// Opcodes 3, 18, 24, 27, 29 and 30; false for any other.
bool attributeOpcode(int opcode);

// Shapes (screen_shapes.cpp): opcodes 2, 4 to 17, 26, 31, 32 and 34 on the canvas; false for any
// other.
bool shapeOpcode(int opcode, platform::Canvas& canvas);

// Opcode 23 (screen_area_copy.cpp).
void areaCopyOpcode(platform::Canvas& canvas);

// Opcodes 28 and 35 (screen_palette.cpp).
void paletteEntryOpcode();
void paletteReloadOpcode();

// Text (screen_text.cpp): opcodes 21 and 33 (the font), 22 (text, on the canvas) and 25 (extent).
void fontOpcode();
void textOpcode(platform::Canvas& canvas);
void textExtentOpcode();

// Opcode 20 (screen_print.cpp): the clip rectangle printed on one page.
void printImageOpcode();

// Opcode 38 (screen_picture.cpp).
void pictureFileOpcode();

// Opcode 40 (screen_shaded_fill.cpp).
void shadedPolygonOpcode(platform::Canvas& canvas);

}  // namespace orva
