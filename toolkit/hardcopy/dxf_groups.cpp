/*
 * Turns numbers and points into DXF groups and sends them to the plot file. The integer, real,
 * point and entity writers all end in YYDxfPair, which writes the code record and then the value
 * record, so the two stay adjacent. Numbers are limited to a fixed range first, and points also
 * take the scales of the shared hardcopy state.
 */
#include "toolkit/hardcopy/dxf_groups.h"

#include "base/fixed_format.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"

#include <algorithm>
#include <cmath>

namespace orva {

namespace {

constexpr int kLargestDxfInteger = 99999999;
constexpr int kSmallestDxfInteger = -9999999;
// The widest values of 15 characters with 6 decimals.
constexpr double kLargestDxfReal = 9999999.0;
constexpr double kSmallestDxfReal = -999999.0;

void dxfDxfRecord(std::string_view text) { YYPROU(kPlotFileSlot, text, static_cast<int>(text.size())); }

}  // namespace

// Both limits are 8 characters long, the minus sign included, so 123456789 is written as 99999999.
std::string dxfIntegerText(int value) {
  return std::to_string(std::clamp(value, kSmallestDxfInteger, kLargestDxfInteger));
}

std::string dxfRealText(float value) {
  // NaN and the infinities are written as zero, since clamping cannot turn a NaN into a number.
  const double v = std::isfinite(value) ? std::clamp(static_cast<double>(value), kSmallestDxfReal, kLargestDxfReal) : 0.0;
  std::string text = formatFixed(v, 15, 6);
  text.erase(0, text.find_first_not_of(' '));
  // The decimal point stops the trimming: 10.500000 becomes 10.5, and 3.000000 keeps its point as
  // "3.".
  text.erase(text.find_last_not_of('0') + 1);
  return text;
}

void YYDxfPair(std::string_view code, std::string_view value) {
  dxfDxfRecord(code);
  dxfDxfRecord(value);
}

void YYDxfInteger(std::string_view code, int value) { YYDxfPair(code, dxfIntegerText(value)); }

void YYDxfReal(std::string_view code, float value) { YYDxfPair(code, dxfRealText(value)); }

void YYDxfPoint(std::string_view xCode, std::string_view yCode, float x, float y) {
  const HardcopyState& h = hardcopyState();
  YYDxfReal(xCode, x * h.ScaleX);
  YYDxfReal(yCode, y * h.ScaleY);
}

void YYDxfEntity(std::string_view name, int colour) {
  YYDxfPair("0", name);
  YYDxfPair("8", "1");
  YYDxfInteger(hardcopyOption(23) == kDxfTrueColourForm ? "420" : "62", colour);
}

}  // namespace orva
