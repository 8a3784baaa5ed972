/*
 * Turns the toolkit's colour values into the components the vector drivers write. A value is split
 * into red, green and blue by the palette, for a fill perhaps averaged with the previous colour,
 * and then passes through the colour mode of option 6. The float and the 0 to 255 forms share one
 * template for that mode and differ in their full value and thresholds.
 */
#include "toolkit/hardcopy/hardcopy_colours.h"

#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"

#include <algorithm>
#include <cstddef>

namespace orva {

namespace {

constexpr int kColourOption = 6;

template <class T>
bool allBelow(const std::array<T, 3>& c, T limit) {
  return std::all_of(c.begin(), c.end(), [limit](T e) { return e < limit; });
}

template <class T>
bool allAbove(const std::array<T, 3>& c, T limit) {
  return std::all_of(c.begin(), c.end(), [limit](T e) { return e > limit; });
}

// The colour mode applied to components of which full is the largest.
template <class T>
std::array<T, 3> afterColourMode(std::array<T, 3> c, T full, T nearBlack, T nearWhite) {
  // The thresholds are strict and must hold for all three components. In mode 2 with the integer
  // limits, 9, 9, 9 becomes 246, 246, 246, while 10, 10, 10 and the pure blue 0, 0, 255 stay as
  // they are.
  const int mode = hardcopyOption(kColourOption);
  const bool invert =
      mode == kColoursInverted || (mode == kBlackWhiteSwapped && (allBelow(c, nearBlack) || allAbove(c, nearWhite)));
  if (invert) {
    for (T& e : c) e = full - e;
  }
  return c;
}

}  // namespace

int currentColourValue() {
  const GraphicsState& s = graphicsState();
  return s.colourModel == kRgbModel ? s.curRgb : s.curIndex;
}

std::array<int, 3> colourComponents(int value) {
  std::array<int, 3> rgb{};
  YYColourComponents(value, rgb[0], rgb[1], rgb[2]);
  return rgb;
}

std::array<float, 3> YYPsColour(int value) {
  std::array<float, 3> c{};
  // For -1 the components keep their initial zeros, but the colour mode still applies: inverted or
  // swapped, this black comes out white.
  if (value != -1) {
    const std::array<int, 3> rgb = colourComponents(value);
    for (std::size_t k = 0; k < 3; ++k) c[k] = static_cast<float>(rgb[k]) / 255.0f;
  }
  return afterColourMode(c, 1.0f, 0.04f, 0.96f);
}

std::array<int, 3> svgColourMode(const std::array<int, 3>& rgb) { return afterColourMode(rgb, 255, 10, 245); }

std::array<int, 3> fillColourComponents(int style) {
  const GraphicsState& s = graphicsState();
  std::array<int, 3> rgb = colourComponents(currentColourValue());
  if (style == kTwoColourFill) {
    const std::array<int, 3> previous = colourComponents(s.colourModel == kRgbModel ? s.prevRgb : s.prevIndex);
    // The mean is a whole number, cut down: 255 and 0 give 127. It is taken before the colour
    // mode, so mode 2 judges the mixed colour and not its two parts.
    for (std::size_t k = 0; k < 3; ++k) rgb[k] = (previous[k] + rgb[k]) / 2;
  }
  return svgColourMode(rgb);
}

std::string YYHexTriplet(int red, int green, int blue) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const int c : {red, green, blue}) {
    // Limiting comes first because the digits are looked up by index: 300 gives "ff", and a
    // negative value would index before the table.
    const int v = std::clamp(c, 0, 255);
    text += kDigits[v / 16];
    text += kDigits[v % 16];
  }
  return text;
}

}  // namespace orva
