#pragma once
// Saving a rectangle of the current drawing surface (a window, a memory bitmap or a dialog
// graphics field) to the clipboard as a bitmap, or to a BMP, PCX or PNG file, in true colour: a
// BMP of 24 bits a pixel, a PCX of three 8-bit planes, an RGB PNG of 8 bits a sample.

#include <string_view>

namespace orva {

// Kinds, the codes of the picture drawing as well.
enum AreaSavingKind : int { kSaveClipboard = 0, kSaveBmp = 1, kSavePcx = 2, kSavePng = 15 };

// Saves the pixels x0..x1, y0..y1 (both included, counted from the surface's top-left corner;
// pixels off the surface are black) of the current drawing surface. error receives 0 or: 1 the
// file cannot be created, 2 a write fails (the part written stays), 1044 the PNG data cannot be
// compressed, 1072 no surface, an empty rectangle or one of more pixels than a bitmap may have,
// 1094 no clipboard, 27 another kind; detail the system's error number (zlib's code for 1044).
// An existing file is replaced. Nothing is reported.
void YYPngEncode(int kind, int x0, int y0, int x1, int y1, int& error, int& detail, std::string_view fileName);

}  // namespace orva
