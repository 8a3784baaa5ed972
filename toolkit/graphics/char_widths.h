#pragma once
// The relative character widths of proportional text, in units of the character cell width: one
// table for every font, slots 0..94 for codes 32..126, slot 95 for the euro sign (code 128) and
// slots 96..190 for codes 161..255. Fonts never change it; YYCharWidthSet restores its values.

#include <array>

namespace orva {

inline constexpr int kCharWidthSlots = 191;

std::array<float, kCharWidthSlots>& charWidths();

// The slot of a character code, -1 for a code without one.
int charWidthSlot(int code);

// Code 0 restores the whole table; 32..126 and 161..255 restore one width; 128 sets the euro
// slot to 0.74. Any other code reports error 66 under the name in the routine-name buffer and
// changes nothing.
void YYCharWidthSet(int code);

}  // namespace orva
