#pragma once
// Pointer positions in window units (0..10000 on both axes, y downwards, as the mouse events give
// them) to page inches (10 x 8, y upwards), in single precision with the multiplication first.

namespace orva {

inline constexpr int kWindowUnits = 10000;

float windowToPageX(int ix);
float windowToPageY(int iy);

}  // namespace orva
