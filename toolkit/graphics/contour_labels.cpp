/*
 * Writes the number of a contour level as short text into one shared buffer. YYContourLabel
 * chooses a form from the value, the caller's exponent and the decimals setting in the graphics
 * state, lets a writer fill the buffer through a Fortran-style format, then finds the word in it
 * and trims needless zeros. The label is the span from first to last, counted from 1, and lasts
 * until the next call overwrites it.
 */
#include "toolkit/graphics/contour_labels.h"

#include "toolkit/core/number_text.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orva {

namespace {

// Stands in for the logarithm of zero, which would be minus infinity.
constexpr float kMagnitudeOfZero = -38.0f;
constexpr std::size_t kFixedWidth = 9;
constexpr std::size_t kExponentWidth = 13;
constexpr int kMostExponentDigits = 6;

enum class ContourLabelKind { Zero, Fixed, Integer, Exponential };

ContourLabelKind kindOf(float value, int exponent, int decimals) {
  // Zero must be sorted out first, since the exponential form takes the logarithm of the value.
  if (value == 0.0f) return ContourLabelKind::Zero;
  if (exponent < -4 || exponent > 5) return ContourLabelKind::Exponential;
  // A negative setting means automatic, so exponents 1 to 5 give whole numbers unless decimals are
  // asked for.
  if (exponent <= 0 || decimals > 0) return ContourLabelKind::Fixed;
  return ContourLabelKind::Integer;
}

char digit(int value) { return static_cast<char>('0' + std::clamp(value, 0, 9)); }

void writeFixed(FixedText<200>& buffer, float value, int exponent, int flags, int option) {
  const bool automatic = option < 0;
  // With exponent -1 and the flag bit clear, 0.25 is written with 1 + 1 = 2 decimals. With the bit
  // set there are 3, giving 0.250, and the last zero is blanked below.
  const int decimals = automatic ? std::abs(exponent) + ((flags & 1) != 0 ? 2 : 1) : option;
  std::string format = "(F9. )";
  format[4] = digit(decimals);
  IRealToString(value, buffer.span().first(kFixedWidth), format);
  if (automatic && (flags & 1) != 0 && buffer.chars[kFixedWidth - 1] == '0') buffer.chars[kFixedWidth - 1] = ' ';
}

void writeExponential(FixedText<200>& buffer, float value, int exponent, int option) {
  // A negative exponent adds a digit for each full power of ten the value lies above it: 0.002
  // with exponent -5 gives 1 + 2 = 3, hence the format (1PE10.3). The limit of 6 keeps the width,
  // digits + 7, within the 13 characters of the field.
  const int digits = exponent >= 0
                         ? 1
                         : std::min(kMostExponentDigits,
                                    1 + truncToInt(std::fabs(std::log10(std::fabs(value)) - static_cast<float>(exponent))));
  std::string format = "(1PE  . )";
  std::array<char, 2> width{};
  IntegerToString(digits + 7, width, "(I2.2)");
  format[4] = width[0];
  format[5] = width[1];
  format[7] = digit(option >= 0 ? option : digits);
  IRealToString(value, buffer.span().first(kExponentWidth), format);
}

// The trimming rules, the first that applies.
void trim(FixedText<200>& buffer, int& first, int& last, int option) {
  auto at = [&](int position) { return buffer.chars[static_cast<std::size_t>(position - 1)]; };
  const int length = last - first + 1;
  const std::string_view text(&buffer.chars[static_cast<std::size_t>(first - 1)], static_cast<std::size_t>(length));
  // Examples of the rules: "0.0" becomes "0", "0.25" becomes ".25" and "0." becomes "0".
  if (text == "0.0") {
    first = last;
  } else if (at(first) == '0') {
    if (length >= 3) {
      ++first;
    } else {
      last = first;
    }
  } else if (text.starts_with("-0")) {
    // first counts from 1, so this index is the character after the sign: the minus overwrites the
    // zero and "-0.25" becomes "-.25".
    buffer.chars[static_cast<std::size_t>(first)] = '-';
    ++first;
  } else if (text.ends_with(".0") && option != 1) {
    // ".0" alone keeps its zero, while "12.0" loses the last two characters. A setting of exactly
    // one decimal leaves both as they are.
    if (length == 2) {
      first = last;
    } else {
      last -= 2;
    }
  }
}

}  // namespace

FixedText<200>& contourLabelBuffer() {
  static FixedText<200> buffer;
  return buffer;
}

float YYLevelMagnitude(float value) { return value == 0.0f ? kMagnitudeOfZero : std::log10(std::fabs(value)); }

void YYContourLabel(float value, int exponent, int flags, int& first, int& last) {
  FixedText<200>& buffer = contourLabelBuffer();
  const int option = graphicsState().contourLabelDecimals;
  buffer.clear();
  switch (kindOf(value, exponent, option)) {
    case ContourLabelKind::Zero: buffer.chars[0] = '0'; break;
    case ContourLabelKind::Fixed: writeFixed(buffer, value, exponent, flags, option); break;
    case ContourLabelKind::Integer: IntegerToString(truncToInt(value), buffer.span().first(kFixedWidth), "(I9)"); break;
    case ContourLabelKind::Exponential: writeExponential(buffer, value, exponent, option); break;
  }
  YYWordBounds(buffer.view().substr(0, kExponentWidth), first, last);
  // With no word found, first is 0 and trim would index before the buffer.
  if (first != 0) trim(buffer, first, last, option);
}

}  // namespace orva
