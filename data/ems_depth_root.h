#pragma once
// The depth of investigation of an EM conductivity reading: where the EM conductivity data are
// plotted and where the starting models of their soundings reach.

namespace orva {

// The depth below ground at which the reading of coil spacing s and instrument height h has fallen
// to C = 0.367879 times its value at the instrument (single precision, x = h / s): for orientation
// 'V' (vertical dipoles) s sqrt((1 - C^2 + 4x^2) / (4C^2)) - h, for any other (the horizontal
// dipoles) s (1 - c^2) / (4c) - h with c = C (sqrt(1 + 4x^2) - 2x). In the unit of s and h. A
// spacing that is not positive (or not a number) gives the no-value marker 1e20.
float EmsDepthRoot(float spacing, float height, char orientation);

}  // namespace orva
