#pragma once
// The images of the memory bitmaps (memory_bitmaps.h): each bitmap slot in use has an image of
// the slot's size, made at creation; a free slot has none.

#include "platform/qt/native_window.h"

namespace orva {

// The image of bitmap slot n (from 0), nullptr for an empty slot or one out of range.
platform::Canvas* bitmapSurface(int slot);

// Releases every bitmap's image at the program's end (the next drawing makes it again).
void releaseBitmapSurfaces();

}  // namespace orva
