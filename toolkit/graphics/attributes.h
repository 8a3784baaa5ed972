#pragma once
// Drawing attributes: pen widths, fill (hatch) style, drawing mode and line type. The setters
// store them in the graphics state and announce a change with an opcode; none reports an error:
// out-of-range values take the defaults, non-positive pen widths are ignored.

#include <string_view>

namespace orva {

// Pen widths in device pixels for the screen (opcode 30 to the screen side unless a picture slot
// is the destination), the hardcopy (hardcopy option 9, opcode 30 to the hardcopy side) and
// picture slots (opcode 30 to the screen side only while a picture slot is the destination).
// A width counts only when it is above 0 (0: absent).
void IGrPenWidth(int screen = 0, int hardcopy = 0, int picture = 0);

// Fill style -2..4 (a negative style hatches without outline; 0 outline only, 1 hatch, 2 cross
// hatch, 3 two-colour fill, 4 solid fill; other styles: 0 with outline), density 1..5 (else 2)
// and direction 1..4 (else 3: 1 rising, 2 falling, 3 horizontal, 4 vertical). No opcode.
void IGrHatchStyle(int style, int density = 2, int direction = 3);

// Drawing mode by the first letter: "O"/"o" or, "A"/"a" and, "E"/"e" exclusive-or, anything else
// (and an absent or empty text) copy.
void IGrDrawMode(std::string_view mode = {});

// Stores the drawing mode (no range check) and sends opcode 27 to the screen side only.
void YYDrawModeSet(int mode = 0);

// Stores the line type 0..7 (else 0) and sends opcode 29 to both paths.
void YYLineTypeSet(int type = 0);

}  // namespace orva
