#pragma once
// Setting and reading the hardcopy options by code (the words are in
// toolkit/graphics/hardcopy_option_words.h), the page aspect, and the other hardcopy facts that
// IGrHardCopyInfo gives.

#include <string>
#include <string_view>

namespace orva {

// Pages larger than this (page units: points, or pixels for SVG and bit images) are refused.
inline constexpr int kLargestPageSize = 32767;
// The bit-image drivers' option of bits per pixel.
inline constexpr int kBitsOption = 23;

// Stores value under code after the checks of its row; a code outside the table, or a value it
// does not accept, leaves the option as it was, without a report:
//   1, 2 page width and height: 1..kLargestPageSize, then YYPageAspect;
//   3, 4 margins: any; with the printer (device 10) selected, a value whose size reaches the
//     paper's side across it is refused (no printable area would be left);
//   7, 15, 17, 18, 19, 20, 25, 27, 28, 29: any;
//   5 orientation 0..3: value mod 2 stored; 2 makes option 1 the smaller of options 1 and 2 and
//     option 2 the larger (portrait), 3 the other way round;
//   6 colour mode, 10 line join, 11 line cap: 0..2; 10 sends opcode 36, 11 opcode 37 at once;
//   8 copies, 9 line width: values below 1 become 1; 9 sends opcode 30 at once;
//   12 hatch spacing: values below 100 become 100;
//   13 printer-file resolution 1..the printer type's count; the driver's resolution follows;
//   16: 10..255; 21: 1..127; 24: 0..the printer type's limit;
//   22 EPS: with the PostScript driver selected and a DefaultFileName, its extension becomes
//     ".eps" (non-zero) or ".ps";
//   23 bits per pixel: 1, 4, 8 or 24 with the bit-image driver, 3, 4, 8 or 24 with DXF, else
//     nothing;
//   26 bit-image format: with the bit-image driver and a DefaultFileName, its extension becomes
//     ".bmp" (1, 2), ".png" (3) or ".pcx";
//   101..104, 108: above 0; 105: 1..4; 106, 107, 109: any. Code 14 is no option.
void IGrHardCopyOption(int code, int value);

// The value of code, 0 for a code it does not know: 2 the printer type's count of resolutions,
// 3..6 those resolutions, 7 pens, 11 printer type, 12 plotter type, 15 HP-GL/2 printer type, 21,
// 22, 25 whether those were given explicitly, 33 printer found, 91, 92 paper sides, 100
// DriverCode, 101..129 options 1..29, 201..209 options 101..109.
int IGrHardCopyInfo(int code);

// PageAspect from options 1 and 2 (width over height, or height over width while the drawing is
// turned by 90 or 270 degrees); the hardcopy's page size in the graphics state follows. Nothing
// changes while either option is 0 or less.
void YYPageAspect();

// The name with its extension replaced (a "." after the last folder separator, "/" or "\"), or
// the extension added after the name's last non-blank character when it has none.
std::string replacedExtension(std::string_view name, std::string_view extension);

}  // namespace orva
