#pragma once
// Saving and restoring attributes and the clip rectangle around fills and page ends (one slot
// each, not a stack).

namespace orva {

// 0 save the two colours, line type, stacked-text flag and hatch style, direction and density;
// 1 restore them (the colours through YYColourRestore, opcode 3 to both paths each; the line
// type only when it differs); 2 save the area fractions; 3 clip to the saved area (the area
// itself is not changed); 4 save the area and clip to the whole surface unless the integer clip
// box already covers it. Drawing mode, pen widths and outlineFill are not saved.
void YYGraphicsStateSave(int code);

}  // namespace orva
