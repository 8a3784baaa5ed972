#pragma once
// Small colour helpers of the graphics toolkit shared by the colour routines, the hardcopy
// drivers and the shaded fills. An RGB value is r + 256 g + 65536 b (0xFF is pure red).

#include <string_view>

namespace orva {

// Hue in radians (red 2 pi, yellow pi/3, green 2 pi/3, blue 4 pi/3, magenta 5 pi/3), saturation
// and value 0..1 of an RGB value; two components within 0.039 of each other count as equal.
// Grey gives hue and saturation 0.
void YYRgbToHsv(int rgb, float& hue, float& saturation, float& value);

// The first, second and third byte of an RGB value (red, green, blue); absent outputs are skipped.
void YYRgbUnpack(int rgb, int* red, int* green, int* blue);

// The 16 basic colour numbers reordered by one of two permutations of 0..7 (row 0: 0 4 6 2 3 1 5 7;
// row 1, its inverse: 0 5 3 4 1 6 2 7), numbers 8..15 as their remainder plus 8; -1 for a number
// outside 0..15. Other rows count as row 0.
int YYColourOrder(int n, int row);

// The slot of colour family k (0 white, 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta,
// 7 dark grey) in the 8-colour table, plus 8 for k 8..15 (the 16-colour table's second half);
// -1 for k outside 0..15: YYColourOrder row 0.
int YYFamilySlot(int k);

// The components of a start colour and the differences end - start (a ramp between them), of
// palette entries in the palette model (numbers outside 0..255: start 63, end 31) or of RGB values
// (outside 0..16777215: start 65535, end 255). A replaced colour reports error 42 once under the
// name in the routine-name buffer.
void YYColourRamp(int start, int end, int& red, int& green, int& blue, int& redStep, int& greenStep, int& blueStep);

// The colour code 0..15 of a colour name: the first word, its first four characters upper-cased;
// a leading "B" not followed by "L" means bright (adds 8) and is skipped; then "BLA" 0 (black),
// "BLU" 1 (blue), otherwise the first letter's place in "GCRMYW" plus 1 (G green 2 ... W white 7);
// -1 when nothing matches.
int YYColourName(std::string_view name);
// The same under the graphics state inquiry's name.
inline int YYColourNameIndex(std::string_view name) { return YYColourName(name); }

}  // namespace orva
