/*
 * Builds the colour table once, on first use, from nine fixed entries, 24 hue rows of ten, a list
 * of exceptions and six greys, and then answers lookups in both directions. Number to RGB is a
 * range-checked read. RGB to number is a linear search that stops at an equal entry and otherwise
 * keeps the smallest squared distance between points on the HSV cone.
 */
#include "toolkit/hardcopy/dxf_colours.h"

#include "toolkit/graphics/colour_helpers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace orva {

namespace {

constexpr int dxfRgbValue(int red, int green, int blue) { return red + 256 * green + 65536 * blue; }

// Entries 1..9.
constexpr std::array<int, 9> kDxfBasicEntries = {
    dxfRgbValue(255, 0, 0), dxfRgbValue(255, 255, 0),   dxfRgbValue(0, 255, 0),   dxfRgbValue(0, 255, 255), dxfRgbValue(0, 0, 255),
    dxfRgbValue(255, 0, 255), dxfRgbValue(255, 255, 255), dxfRgbValue(76, 76, 76), dxfRgbValue(165, 165, 165)};

// Entries of the hue rows whose values are not those of the HSV rule.
constexpr std::array<std::pair<int, int>, 20> kDxfRowExceptions = {{
    {32, dxfRgbValue(185, 82, 0)},   {33, dxfRgbValue(165, 124, 82)},  {42, dxfRgbValue(165, 124, 0)},
    {43, dxfRgbValue(165, 145, 82)}, {62, dxfRgbValue(124, 165, 0)},   {63, dxfRgbValue(145, 165, 82)},
    {72, dxfRgbValue(82, 165, 72)},  {73, dxfRgbValue(124, 165, 82)},  {113, dxfRgbValue(82, 165, 124)},
    {122, dxfRgbValue(0, 165, 124)}, {123, dxfRgbValue(82, 165, 145)}, {142, dxfRgbValue(0, 124, 165)},
    {143, dxfRgbValue(82, 145, 165)}, {153, dxfRgbValue(82, 124, 165)}, {193, dxfRgbValue(124, 82, 165)},
    {202, dxfRgbValue(124, 0, 165)}, {203, dxfRgbValue(145, 82, 165)}, {222, dxfRgbValue(165, 0, 124)},
    {223, dxfRgbValue(165, 82, 145)}, {233, dxfRgbValue(165, 82, 124)},
}};

// Values by position in a hue row. They come in pairs because even positions use full saturation
// and odd ones half.
constexpr std::array<int, 10> kDxfRowValues = {255, 255, 165, 165, 127, 127, 76, 76, 38, 38};
constexpr std::array<int, 6> kDxfGreys = {84, 118, 152, 186, 220, 255};
constexpr int kDxfFirstHueEntry = 10;
constexpr int kDxfFirstGreyEntry = 250;
constexpr double kDxfDegreesPerHueRow = 15.0;
constexpr float kDxfFarAway = 10000000.0f;
// The answer when no entry comes closer than kDxfFarAway.
constexpr int kDxfNoneFound = 7;

// Hue in degrees, saturation 0..1 and value 0..255 as an RGB value, each component truncated.
int dxfHsvToRgb(double hue, double saturation, double value) {
  const double sector = hue / 60.0;
  // The sector picks which component holds the full value. Hue 30, saturation 1 and value 255 give
  // sector 0, f 0.5 and t 127.5, hence (255, 127, 0).
  const int i = static_cast<int>(sector) % 6;
  const double f = sector - std::floor(sector);
  const double p = value * (1.0 - saturation);
  const double q = value * (1.0 - saturation * f);
  const double t = value * (1.0 - saturation * (1.0 - f));
  const std::array<std::array<double, 3>, 6> sectors = {
      {{value, t, p}, {q, value, p}, {p, value, t}, {p, q, value}, {t, p, value}, {value, p, q}}};
  const auto& c = sectors[static_cast<std::size_t>(i)];
  return dxfRgbValue(static_cast<int>(c[0]), static_cast<int>(c[1]), static_cast<int>(c[2]));
}

std::array<int, kDxfColourCount + 1> dxfBuildTable() {
  // Indexed by colour number, so element 0 is unused and stays 0.
  std::array<int, kDxfColourCount + 1> table{};
  for (std::size_t k = 0; k < kDxfBasicEntries.size(); ++k) table[k + 1] = kDxfBasicEntries[k];
  for (int k = kDxfFirstHueEntry; k < kDxfFirstGreyEntry; ++k) {
    const int row = (k - kDxfFirstHueEntry) / 10;
    const int j = (k - kDxfFirstHueEntry) % 10;
    table[static_cast<std::size_t>(k)] = dxfHsvToRgb(kDxfDegreesPerHueRow * row, j % 2 == 0 ? 1.0 : 0.5,
                                                  kDxfRowValues[static_cast<std::size_t>(j)]);
  }
  // This must follow the hue loop, which would overwrite these entries. Entry 33 shows the need:
  // row 2, position 3 gives (165, 123, 82) by the rule, while the table has to hold 124 for green.
  for (const auto& [k, rgb] : kDxfRowExceptions) table[static_cast<std::size_t>(k)] = rgb;
  for (std::size_t k = 0; k < kDxfGreys.size(); ++k) {
    table[kDxfFirstGreyEntry + k] = dxfRgbValue(kDxfGreys[k], kDxfGreys[k], kDxfGreys[k]);
  }
  return table;
}

const std::array<int, kDxfColourCount + 1>& dxfTable() {
  static const std::array<int, kDxfColourCount + 1> table = dxfBuildTable();
  return table;
}

std::array<float, 3> dxfConePoint(int rgb) {
  float hue = 0.0f, saturation = 0.0f, value = 0.0f;
  YYRgbToHsv(rgb, hue, saturation, value);
  // Saturation 0 puts the point on the axis whatever the hue, and value 0 puts it at the tip, so
  // hue carries no weight where it has no meaning.
  return {saturation * value * std::cos(hue), saturation * value * std::sin(hue), value};
}

}  // namespace

int YYDxfPaletteRgb(int k) {
  if (k < 1 || k > kDxfColourCount) return 0;
  return dxfTable()[static_cast<std::size_t>(k)];
}

int YYDxfColourIndex(int rgb) {
  const std::array<float, 3> wanted = dxfConePoint(rgb);
  float best = kDxfFarAway;
  int found = kDxfNoneFound;
  for (int k = 1; k <= kDxfColourCount; ++k) {
    const int entry = YYDxfPaletteRgb(k);
    // Values can repeat: entry 10 works out to the same red as entry 1, and the search returns 1.
    if (entry == rgb) return k;
    const std::array<float, 3> p = dxfConePoint(entry);
    const float d = (p[0] - wanted[0]) * (p[0] - wanted[0]) + (p[1] - wanted[1]) * (p[1] - wanted[1]) +
                    (p[2] - wanted[2]) * (p[2] - wanted[2]);
    // The strict comparison keeps the lower number when two entries are equally far away.
    if (d < best) {
      best = d;
      found = k;
    }
  }
  return found;
}

}  // namespace orva
