#pragma once
// The numbered options of presentation plots. Each routine corrects its value silently (clamps,
// or ignores what it cannot take); options that no drawing reads are kept as set.

namespace orva {

// Options 1..3: an angle in degrees (kept in radians) and a value.
void IPgOption1(float angle, float value);
void IPgOption2(float angle, float value);
void IPgOption3(float angle, float value);
// Option 4: a colour, kept as palette number and RGB value (the other found from the palette).
void IPgOption4(int colour);
// Option 5 of set n (1..500): the contour label's number or symbol.
void IPgOption5(int n, int value);
// Option 6: the surface's grid lines, 0 none, 1 lines of constant column, 2 of constant row, 3 both.
void IPgOption6(int mode);
// Option 7: the 3-D elevation in degrees, clamped to 0..45, kept as a fraction of 45.
void IPgElevation3D(float degrees);
// Option 8: the 3-D rotation in degrees; 360 or more, -360 or less (or not a number) give 0, a
// negative angle has 360 added.
void IPgRotation3D(float degrees);
// Options 9, 11..14 and 17, clamped to 0..1 (11..14 place the axis titles).
void IPgOption9(float value);
void IPgOption11(float value);
void IPgOption12(float value);
void IPgOption13(float value);
void IPgOption14(float value);
void IPgOption17(float value);
// Options 10 and 21..23: negative values become 0.
void IPgOption10(float value);
void IPgOption21(float value);
void IPgOption22(float value);
void IPgOption23(float value);
// Options 15 and 16: a pair a <= b, enabled; a > b disables the option and keeps the pair.
void IPgOption15(float a, float b);
void IPgOption16(float a, float b);
// Option 18: sub-steps per cell of filled contours, taken when above 0.
void IPgConFillSteps(int steps);
// Option 19: two counts, each at least 1.
void IPgOption19(int i, int j);
// Option 20: decimals of contour level labels, at most 9; negative: chosen from the magnitude.
void IPgOption20(int decimals);

}  // namespace orva
