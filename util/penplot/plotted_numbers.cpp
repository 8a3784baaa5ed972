/*
 * A value is written as fixed-point text, and that text and its length go to a placement routine.
 * FormatNumber does the writing; PlotNumberLeft and PlotNumber differ only in the placement
 * function they hand to plotNumber.
 */
#include "util/penplot/plotted_numbers.h"

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "util/penplot/plotted_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace orva {
namespace {

constexpr int kNumberWidth = 48;  // the number is written right-justified in 48 columns

using TextPlacement = void (*)(float x, float y, float h, std::string_view text, float angle, int n);

// FormatNumber into a text of 20 characters, then the placement of its length.
void plotNumber(float x, float y, float h, float value, float angle, int decimals, TextPlacement place) {
  std::array<char, kPlotNumberField> text{};
  // decimals is this function's own copy, so the length FormatNumber writes into it does not reach
  // the caller.
  const int length = FormatNumber(value, text, decimals);
  place(x, y, h, std::string_view(text.data(), text.size()), angle, length);
}

}  // namespace

int FormatNumber(float value, std::span<char> text, int& decimals) {
  decimals = std::min(decimals, kMostPlotDecimals);
  // A negative count is formatted as 0, but decimals keeps its sign for the trailing-point test
  // below.
  const std::string written = formatFixed(value, kNumberWidth, std::max(decimals, 0));
  std::string_view number = written;
  // For an all-blank text find_first_not_of gives npos; the min turns that into the full size and
  // leaves an empty view.
  number.remove_prefix(std::min(number.find_first_not_of(' '), number.size()));
  number = number.substr(0, number.find(' '));
  std::fill(text.begin(), text.end(), ' ');
  // A number longer than the field loses its last characters: 25 characters in a field of 20 keep
  // the first 20.
  const std::size_t kept = std::min(number.size(), text.size());
  std::copy_n(number.begin(), kept, text.begin());
  int length = textLength(std::string_view(text.data(), text.size()));
  // Without decimals the whole number drops its trailing point ("10." becomes "10").
  if (decimals < 0 && length > 0 && text[static_cast<std::size_t>(length - 1)] == '.') --length;
  // Overwritten only now, after the sign test: 7.25 with 2 decimals leaves 4 here.
  decimals = length;
  return length;
}

void PlotNumberLeft(float x, float y, float h, float value, float angle, int decimals) {
  plotNumber(x, y, h, value, angle, decimals, PlotTextLeft);
}

void PlotNumber(float x, float y, float h, float value, float angle, int decimals) {
  plotNumber(x, y, h, value, angle, decimals, PlotText);
}

}  // namespace orva
