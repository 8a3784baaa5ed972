/*
 * Converts and looks up colours for other drawing code. Most of the functions work on their
 * arguments alone; YYColourRamp also depends on the colour model in the graphics state and may
 * report an error. YYRgbToHsv relies on YYRgbUnpack for the byte order, and YYFamilySlot is one
 * row of YYColourOrder.
 */
#include "toolkit/graphics/colour_helpers.h"

#include "base/fixed_text.h"
#include "toolkit/core/error_report.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orva {

namespace {

constexpr float kSameComponent = 0.039f;  // components closer than this count as equal
constexpr int kLastPaletteEntry = 255;
constexpr int kLargestRgb = 16777215;
constexpr int kPaletteRampStart = 63;  // what a ramp takes for a colour outside the model's range
constexpr int kPaletteRampEnd = 31;
constexpr int kRgbRampStart = 65535;
constexpr int kRgbRampEnd = 255;
constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kDegreesPerSixth = 60.0f;

bool same(float a, float b) { return std::fabs(a - b) < kSameComponent; }

}  // namespace

void YYRgbToHsv(int rgb, float& hue, float& saturation, float& value) {
  int red = 0, green = 0, blue = 0;
  YYRgbUnpack(rgb, &red, &green, &blue);
  const float r = static_cast<float>(red) / 255.0f;
  const float g = static_cast<float>(green) / 255.0f;
  const float b = static_cast<float>(blue) / 255.0f;
  const float high = std::max({r, g, b});
  const float low = std::min({r, g, b});
  value = high;
  // Equal components would make the spread 0 and the divisions below undefined; black, with a high
  // of 0, leaves here too.
  if (high == low) {
    hue = saturation = 0.0f;
    return;
  }
  const float spread = high - low;
  saturation = spread / high;
  const float rr = (high - r) / spread;
  const float gg = (high - g) / spread;
  const float bb = (high - b) / spread;
  // Hue in sixths of a circle. Pure red has gg = bb = 1 and takes 5 + bb = 6, a full turn rather
  // than 0; yellow has gg = 0 and gives 1 - gg = 1, or 60 degrees; blue has gg = 1 and gives 3 +
  // gg = 4, or 240 degrees.
  float sixths = 0.0f;
  if (same(r, high)) {
    sixths = same(g, low) ? 5.0f + bb : 1.0f - gg;
  } else if (!same(g, high)) {
    sixths = same(r, low) ? 3.0f + gg : 5.0f - rr;
  } else {
    sixths = same(b, low) ? 1.0f + rr : 3.0f - bb;
  }
  hue = sixths * kDegreesPerSixth * kDegreesToRadians;
}

void YYRgbUnpack(int rgb, int* red, int* green, int* blue) {
  const auto bits = static_cast<unsigned>(rgb);
  if (red != nullptr) *red = static_cast<int>(bits & 0xFFu);
  if (green != nullptr) *green = static_cast<int>((bits >> 8) & 0xFFu);
  if (blue != nullptr) *blue = static_cast<int>((bits >> 16) & 0xFFu);
}

int YYColourOrder(int n, int row) {
  constexpr std::array<std::array<int, 8>, 2> kOrders = {{{0, 4, 6, 2, 3, 1, 5, 7}, {0, 5, 3, 4, 1, 6, 2, 7}}};
  if (n < 0 || n > 15) return -1;
  // The order repeats for the upper eight: n = 9 in row 0 looks up 1, finds 4 and returns 12.
  return kOrders[row == 1 ? 1 : 0][static_cast<std::size_t>(n % 8)] + (n >= 8 ? 8 : 0);
}

int YYFamilySlot(int k) { return YYColourOrder(k, 0); }

void YYColourRamp(int start, int end, int& red, int& green, int& blue, int& redStep, int& greenStep, int& blueStep) {
  const bool palette = graphicsState().colourModel == kPaletteModel;
  const int highest = palette ? kLastPaletteEntry : kLargestRgb;
  bool replaced = false;
  // Returns the colour, or the replacement when it is out of range, and notes that it did so. Both
  // ends share the flag, so two bad colours still give one report.
  auto checked = [&](int colour, int replacement) {
    if (colour >= 0 && colour <= highest) return colour;
    replaced = true;
    return replacement;
  };
  start = checked(start, palette ? kPaletteRampStart : kRgbRampStart);
  end = checked(end, palette ? kPaletteRampEnd : kRgbRampEnd);
  if (replaced) WErrorReport(kErrorUnknownColour, routineName().trimmed());
  int endRed = 0, endGreen = 0, endBlue = 0;
  // The start components go straight into the caller's outputs, and the differences below are
  // taken from them. A difference is negative where the end is darker: red 200 to 50 gives -150.
  YYColourComponents(start, red, green, blue);
  YYColourComponents(end, endRed, endGreen, endBlue);
  redStep = endRed - red;
  greenStep = endGreen - green;
  blueStep = endBlue - blue;
}

int YYColourName(std::string_view name) {
  int first = 0, last = 0;
  YYWordBounds(name, first, last);
  // A blank name has no word, and its bounds would start the substring before the text.
  if (first == 0) return -1;
  FixedText<4> word(name.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1)));
  YYUpperCase(word.span());
  const std::string_view letters = word.view();
  // The "L" test keeps BLACK and BLUE from reading as a bright colour. "BRED" is bright and gives
  // 8 + 4 = 12; "BBLUE" is cut to "BBLU", its remainder "BLU" matches, and the result is 9.
  const bool bright = letters[0] == 'B' && letters[1] != 'L';
  const int base = bright ? 8 : 0;
  const std::string_view examined = letters.substr(bright ? 1 : 0, 3);
  if (examined == "BLA") return base;
  if (examined == "BLU") return base + 1;
  const std::size_t place = std::string_view("GCRMYW").find(examined[0]);
  if (place == std::string_view::npos) return -1;
  // The letters start at code 2, since black and blue were settled above: R is at place 2 and
  // gives 4.
  return base + static_cast<int>(place) + 2;
}

}  // namespace orva
