/*
 * Turns the current colour into 32-bit dither cells for raster output. The colour's components are
 * first inverted as the colour mode and the kind of raster ask; then each plane's level becomes a
 * number of set bits, laid in runs over the cell and finally turned row by row where rows repeat.
 * Two-colour devices take one plane of luminance, others three planes, with a grey sharing one
 * cell. The result depends on the graphics state and the option words at the time of the call.
 */
#include "toolkit/hardcopy/colour_pattern.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

namespace orva {

namespace {

constexpr int kCellBits = 32;
constexpr int kRowBits = 8;
constexpr int kRows = 4;
constexpr double kFullLevel = 0.975;
constexpr int kInvertAll = 1;
constexpr int kExchangeBlackAndWhite = 2;

bool bitSet(std::uint32_t cell, int position) { return ((cell >> position) & 1U) != 0; }

// At k 0 both shifts are 0 and the row comes back unchanged; otherwise the bits pushed out at the
// top return at the bottom.
std::uint8_t rotatedRow(std::uint8_t row, int places) {
  const int k = places % kRowBits;
  return static_cast<std::uint8_t>((row << k) | (row >> ((kRowBits - k) % kRowBits)));
}

// Rows that repeat are turned so the cell does not show stripes.
std::uint32_t variedRows(std::uint32_t cell, int plane) {
  std::array<std::uint8_t, kRows> rows{};
  for (int i = 0; i < kRows; ++i) rows[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(cell >> (kRowBits * i));
  for (std::size_t i = 0; i < kRows; ++i) {
    if (rows[i] == 0 || rows[i] == 0xFF) continue;
    for (std::size_t j = i + 1; j < kRows; ++j) {
      if (rows[j] != rows[i]) continue;
      rows[j] = rotatedRow(rows[j], plane + 2);
      // A turned row may now match an earlier one, which is then turned by one place less. On
      // plane 1 at level 0.5 four rows of 0x55 end as 0x55, 0xAA, 0x55, 0xAA.
      for (std::size_t k = 0; k < j; ++k) {
        if (rows[k] == rows[j]) rows[k] = rotatedRow(rows[k], plane + 1);
      }
    }
  }
  std::uint32_t varied = 0;
  for (int i = 0; i < kRows; ++i) varied |= static_cast<std::uint32_t>(rows[static_cast<std::size_t>(i)]) << (kRowBits * i);
  return varied;
}

}  // namespace

std::uint32_t YYPlaneCell(double level, int plane) {
  const int n = static_cast<int>(std::floor(level * kCellBits + 0.5));
  if (n < 1) return 0;
  if (level > kFullLevel) return 0xFFFFFFFFU;
  const int gap = kCellBits - n;
  // Dense cells get long runs, sparse ones wide steps: 24 bits give runs of 3 and steps of 1, 8
  // bits give runs of 1 and steps of 3.
  const int run = std::max(1, n / std::max(1, gap));
  const int step = std::max(1, gap / std::max(1, n));
  std::uint32_t cell = 0;
  int left = n;
  int position = ((plane + 2) * (n / (plane + 1))) % kCellBits;
  int inRun = 0;
  for (int move = 0; move < kCellBits; ++move) {
    if (inRun < run && left > 0 && !bitSet(cell, position)) {
      cell |= 1U << position;
      --left;
      ++inRun;
      position = (position + 1) % kCellBits;
    } else {
      position = (position + step) % kCellBits;
      inRun = 0;
    }
  }
  // The walk has only 32 moves and may leave bits over; these fill free positions from both ends
  // inward, so exactly n bits are set.
  for (int j = 0; j < kCellBits && left > 0; ++j) {
    for (const int at : {j, kCellBits - 1 - j}) {
      if (left > 0 && !bitSet(cell, at)) {
        cell |= 1U << at;
        --left;
      }
    }
  }
  return variedRows(cell, plane);
}

void YYColourPattern(int kind, std::int32_t& value, std::int32_t& plane2, std::int32_t& plane3) {
  const GraphicsState& s = graphicsState();
  int red = 0, green = 0, blue = 0;
  YYColourComponents(s.colourModel == kRgbModel ? s.curRgb : s.curIndex, red, green, blue);
  std::array<int, 3> c{red, green, blue};
  const int mode = hardcopyOption(kColourModeOption);
  const bool blackOrWhite = std::all_of(c.begin(), c.end(), [](int v) { return v < 10; }) ||
                            std::all_of(c.begin(), c.end(), [](int v) { return v >= 246; });
  if (mode == kInvertAll || (mode == kExchangeBlackAndWhite && blackOrWhite)) {
    for (int& v : c) v = 255 - v;
  }
  const int colours = s.hardcopyInfo.colourCount;
  if (kind == kSubtractivePattern && colours > 2) {
    for (int& v : c) v = 255 - v;
  }
  if (colours == 2) {
    // The weights add up to 1.05, so white exceeds the full level and gets every bit.
    const double level = (0.35 * c[0] + 0.59 * c[1] + 0.11 * c[2]) / 255.0;
    std::uint32_t w = YYPlaneCell(level, 1);
    value = std::bit_cast<std::int32_t>(w);
    if (mode == kInvertAll || mode == kExchangeBlackAndWhite) w = ~w;
    plane2 = plane3 = std::bit_cast<std::int32_t>(w);
    return;
  }
  const std::uint32_t first = YYPlaneCell(c[0] / 255.0, 1);
  value = std::bit_cast<std::int32_t>(first);
  const auto [low, high] = std::minmax({c[0], c[1], c[2]});
  if (high - low < 4) {
    plane2 = plane3 = value;
    return;
  }
  plane2 = std::bit_cast<std::int32_t>(YYPlaneCell(c[1] / 255.0, 2));
  plane3 = std::bit_cast<std::int32_t>(YYPlaneCell(c[2] / 255.0, 3));
}

int YYByteValue(std::string_view c) { return c.empty() ? 0 : static_cast<unsigned char>(c.front()); }

}  // namespace orva
