#pragma once
// Drawing a picture, the clipboard's bitmap or a BMP, PCX or PNG file, into the current drawing
// surface (a window, a memory bitmap or a dialog graphics field): the screen driver's picture-file
// request (opcode 38).

#include <string_view>

namespace orva {

inline constexpr int kPictureOnSurface = 0;

// kind: 0 the clipboard's bitmap, 1 BMP, 2 PCX, 15 PNG (as the file is identified). The target is
// x0..x1, y0..y1 in image pixels (rows downward). Without stretch the picture is drawn at its own
// size from (x0, y0) under the screen driver's clip box; with it, stretched into the target, smoothly
// for stretch mode 4. An orientation of 90, 180 or 270 turns the drawing about the origin (the
// clipboard's bitmap is never turned). error receives 0 or: 1 the file cannot be opened, 2 a read
// fails or the file is cut short, 27 no picture of the kind (or another device than 0), 34 too
// large, 1044 PNG data that do not inflate (zlib's code in detail), 1066 no surface to draw on, 1094
// no clipboard, 1095 no bitmap on it. Nothing is drawn and nothing reported on a failure.
void YYPngDraw(int kind, int device, int x0, int y0, int x1, int y1, int stretch, int stretchMode, int orientation,
               int originX, int originY, int& error, int& detail, std::string_view fileName);

// Hands the drawing and the image loading to the drivers below this layer (picture_routines.h).
void joinPicturesLayer();

}  // namespace orva
