#pragma once
// Colours as the vector drivers write them: the colour value of the toolkit turned into red,
// green and blue after the colour mode (option 6), and the six-digit hexadecimal triplet.

#include <array>
#include <string>

namespace orva {

// Colour modes (option 6).
inline constexpr int kColoursAsDrawn = 0;
inline constexpr int kColoursInverted = 1;
inline constexpr int kBlackWhiteSwapped = 2;  // near black and near white exchanged

// The toolkit's current colour in its colour model (palette index or RGB value).
int currentColourValue();

// The PostScript driver's colour: -1 is black, any other value a colour of the current colour
// model; components 0..1 after the colour mode (mode 2 works on the fractions: below 0.04 all
// three, or above 0.96 all three).
std::array<float, 3> YYPsColour(int value);

// Red, green and blue 0..255 of a colour value of the current colour model.
std::array<int, 3> colourComponents(int value);

// Components 0..255 after the colour mode as the SVG driver applies it (mode 2: all three below
// 10, or all three above 245).
std::array<int, 3> svgColourMode(const std::array<int, 3>& rgb);

// The CGM driver applies the colour mode as the SVG driver does.
inline std::array<int, 3> YYCgmColourMode(const std::array<int, 3>& rgb) { return svgColourMode(rgb); }

// The fill colour of a fill style after the colour mode (SVG and CGM): the current colour, or for
// the two-colour style the mean, component by component, of the previous and the current colour.
std::array<int, 3> fillColourComponents(int style);

// Six lowercase hexadecimal digits, red first; components outside 0..255 are limited to it.
std::string YYHexTriplet(int red, int green, int blue);

}  // namespace orva
