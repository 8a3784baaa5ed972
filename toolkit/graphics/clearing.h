#pragma once
// Clearing the drawing surface and ending a page.

#include "toolkit/window/window_table.h"

#include <string_view>

namespace orva {

// Clears the clip rectangle on the screen side: opcode 17 when the integer clip box is the whole
// surface; otherwise a solid rectangle (opcode 10) in palette entry 0 in copy mode, with the
// drawing mode, colour and hatch style put back afterwards. Every opcode goes to the screen
// side only.
void YYScreenClear();

// Fills a pixel rectangle of the current window's image (YYFillRect): defaults 0, 0, the window's
// width - 1 and height - 1 (kAbsent: the default), colour -2 (the window's own colour; -1 the
// current background colour).
void IGrClearToColour(int ix0 = 0, int iy0 = 0, int ix1 = kAbsent, int iy1 = kAbsent, int colour = -2);

// Ends a page: opcode 20 to the hardcopy side with code = the first non-blank character of the
// options (the first character when all are blank, a blank when there are none) and count 0;
// then, unless "P" (either case) is among the options, clears the whole screen surface.
void IGrEndPage(std::string_view options = {});

}  // namespace orva
