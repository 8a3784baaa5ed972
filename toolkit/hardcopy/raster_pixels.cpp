/*
 * Reads, stores and fills pixels of the in-memory raster in four layouts: one bit, bit planes,
 * bytes or whole words. The caller sets BitsPerPixel and Planes, then YYRasterGeometry works out
 * the word counts and YYRasterLayoutSet the layout; writes are dropped until RasterWords has been
 * sized to match. The writing routines check a pixel or clamp a row first and then share one
 * unchecked store. Spans take one device value or the current fill style, while RGB pixels go
 * through the palette or, at 1 and 3 bits, through DitherTable, which has to be built beforehand.
 */
#include "toolkit/hardcopy/raster_state.h"

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/colour_pattern.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

namespace orva {

namespace {

// One value for each block of 16 palette indices, picked by YYMap16.
constexpr std::array<int, 16> kMap16 = {0, 9, 1, 11, 3, 10, 2, 14, 6, 12, 4, 13, 5, 15, 7, 8};

// Ink patterns for one-bit rasters, indexed by the three-plane value 0 to 7, plus 8 for a bright
// colour; bit c belongs to cell position c.
constexpr std::array<std::uint32_t, 16> kMonoDitherClasses = {
    0xFFFFFFFFU, 0xBFBFF7F7U, 0x73CE7CC7U, 0xC6EC3373U, 0xE7EF7E7FU, 0x7377EE67U, 0x676EE676U, 0x311148C8U,
    0xEDED7777U, 0xECEC3776U, 0x6643CCC8U, 0x64641313U, 0x3C669999U, 0xC663366CU, 0x32668CCCU, 0x00000000U};

constexpr int kDitherLevels = 16;
constexpr int kBrightComponent = 192;
constexpr int kGreyCellSpread = 4;

// The word vector must hold more than TotalWords words, so a raster that is sized but not yet
// allocated rejects every pixel. This test is what keeps the indexing in storeUnchecked within the
// vector.
bool inside(const RasterState& r, int x, int y) {
  return x >= 0 && y >= 0 && x < r.RasterWidth && y < r.RasterHeight && r.TotalWords > 0 &&
         static_cast<std::int64_t>(r.RasterWords.size()) > r.TotalWords;
}

// Bit c = (x mod 8) + 8 (y mod 4) of the 8 x 4 dither cell that pixel (x, y) falls in.
int cellBit(int x, int y) { return (x & 7) + 8 * (y & 3); }

std::uint32_t bitOf(std::uint32_t pattern, int bit) { return (pattern >> bit) & 1U; }

// Callers must have passed inside() for this pixel, because the word index is not tested here.
void storeUnchecked(RasterState& r, std::uint32_t value, int x, int y) {
  std::vector<std::uint32_t>& w = r.RasterWords;
  switch (r.RasterLayout) {
    case kWordLayout: w[static_cast<std::size_t>(rasterWordOf(r, x, y))] = value; return;
    case kByteLayout: {
      std::uint32_t& word = w[static_cast<std::size_t>(rasterWordOf(r, x, y))];
      // Four pixels share a word: x = 6 lies in the row's second word at shift 16. The mask clears
      // the old byte first, so neighbours keep theirs.
      const int shift = 8 * (x & 3);
      word = (word & ~(0xFFU << shift)) | ((value & 0xFFU) << shift);
      return;
    }
    case kPlaneLayout:
      for (int p = 0; p < r.Planes; ++p) {
        std::uint32_t& word = w[static_cast<std::size_t>(rasterWordOf(r, x, y, p))];
        const std::uint32_t bit = 1U << (x & 31);
        // Each plane's bit is set or cleared, so nothing of the old value remains: value 5 sets
        // planes 0 and 2 and clears plane 1.
        word = bitOf(value, p) != 0 ? (word | bit) : (word & ~bit);
      }
      return;
    default: {
      std::uint32_t& word = w[static_cast<std::size_t>(rasterWordOf(r, x, y))];
      const std::uint32_t bit = 1U << (x & 31);
      word = value != 0 ? (word | bit) : (word & ~bit);
    }
  }
}

// The device value of a cell's three patterns at bit c, weighted 1, 2, 4.
int cellValue(const DitherCell& cell, int c) {
  return static_cast<int>(bitOf(cell[0], c) + 2 * bitOf(cell[1], c) + 4 * bitOf(cell[2], c));
}

const DitherCell& ditherCellOf(const RasterState& r, int red, int green, int blue) {
  static const DitherCell kBlank{};
  // Components drop to 16 levels: red 200, green 16, blue 0 gives 0 + 16 + 12 = cell 28. A table
  // not yet built yields the blank cell, value 0.
  const std::size_t index = static_cast<std::size_t>((blue / 16) * 256 + (green / 16) * 16 + red / 16);
  return index < r.DitherTable.size() ? r.DitherTable[index] : kBlank;
}

}  // namespace

RasterState& rasterState() {
  static RasterState state;
  return state;
}

// Rows are rounded up to whole words: 100 pixels need 4 words at one bit, 25 at 8 bits and 100 at
// 24. RasterWords is not resized here.
bool YYRasterGeometry(RasterState& r, int width, int height) {
  if (width <= 0 || height <= 0 || width > kLargestRasterSide || height > kLargestRasterSide) return false;
  const int bits = r.BitsPerPixel;
  const std::int64_t perWord = bits == 24 ? 1 : (bits == 8 ? 4 : 32);
  r.RasterWidth = width;
  r.RasterHeight = height;
  r.WordsPerRow = (width + perWord - 1) / perWord;
  r.WordsPerPlane = r.WordsPerRow * height;
  r.TotalWords = r.WordsPerPlane * std::max(1, r.Planes);
  return true;
}

void YYRasterLayoutSet(RasterState& r) {
  r.LastColumn = r.RasterWidth - 1;
  r.LastRow = r.RasterHeight - 1;
  switch (r.BitsPerPixel) {
    case 24: r.RasterLayout = kWordLayout; break;
    case 8: r.RasterLayout = kByteLayout; break;
    case 4:
    case 3: r.RasterLayout = kPlaneLayout; break;
    default: r.RasterLayout = kOneBitLayout;
  }
}

std::uint32_t YYRasterPixel(const RasterState& r, int x, int y) {
  // The 0 returned outside the raster cannot be told from a stored 0.
  if (!inside(r, x, y)) return 0;
  const std::vector<std::uint32_t>& w = r.RasterWords;
  const std::uint32_t word = w[static_cast<std::size_t>(rasterWordOf(r, x, y))];
  switch (r.RasterLayout) {
    case kWordLayout: return word;
    case kByteLayout: return (word >> (8 * (x & 3))) & 0xFFU;
    case kPlaneLayout: {
      std::uint32_t value = 0;
      for (int p = 0; p < r.Planes; ++p) {
        value |= ((w[static_cast<std::size_t>(rasterWordOf(r, x, y, p))] >> (x & 31)) & 1U) << p;
      }
      return value;
    }
    default: return (word >> (x & 31)) & 1U;
  }
}

void YYRasterPutPixel(RasterState& r, std::uint32_t value, int x, int y) {
  assert(x >= 0 && y >= 0 && x < r.RasterWidth && y < r.RasterHeight);
  if (!inside(r, x, y)) return;
  storeUnchecked(r, value, x, y);
}

void YYRasterSpan(RasterState& r, std::uint32_t value, int x0, int y, int x1) {
  if (x1 < x0) return;
  // Builds with assertions stop on a span that leaves the raster; without them the clamp below
  // trims it.
  assert(x0 >= 0 && x1 < r.RasterWidth && y >= 0 && y < r.RasterHeight);
  x0 = std::max(x0, 0);
  x1 = std::min(x1, r.RasterWidth - 1);
  if (!inside(r, x0, y) || x1 < x0) return;
  for (int x = x0; x <= x1; ++x) storeUnchecked(r, value, x, y);
}

void YYRasterFillSpan(RasterState& r, int x0, int x1, int y) {
  if (x1 < x0) return;
  x0 = std::max(x0, 0);
  x1 = std::min(x1, r.RasterWidth - 1);
  // Testing the left end is enough, since x1 has already been clamped to the last column.
  if (!inside(r, x0, y) || x1 < x0) return;
  for (int x = x0; x <= x1; ++x) {
    const int c = cellBit(x, y);
    std::uint32_t value = 0;
    if (r.RasterLayout == kOneBitLayout) {
      // The row part of c is a multiple of 8, so c & 1 is the column's parity: odd columns take
      // FillPatternOdd.
      value = bitOf((c & 1) != 0 ? r.FillPatternOdd : r.FillPatternEven, c);
    } else if (r.BitsPerPixel == 3) {
      const bool previous = r.TwoColourFill && ((x + y) & 1) != 0;
      value = static_cast<std::uint32_t>(cellValue(previous ? r.PreviousPlanePatterns : r.PlanePatterns, c));
    } else if (r.TwoColourFill) {
      value = ((x + y) & 1) == 0 ? r.PreviousDeviceColour : r.DeviceColour;
    } else {
      value = r.DeviceColour;
    }
    storeUnchecked(r, value, x, y);
  }
}

void YYRasterPutColour(RasterState& r, int x, int y, std::int32_t rgb) {
  if (!inside(r, x, y)) return;
  const int bits = r.BitsPerPixel;
  if (bits == 24) {
    storeUnchecked(r, static_cast<std::uint32_t>(rgb), x, y);
    return;
  }
  if (bits == 8 || bits == 4) {
    // The marker is no colour of the palette: such a pixel is left as it was.
    if (rgb == kNoColourMarker) return;
    int index = 0;
    // The nearest palette index is stored directly at 8 bits and reduced to 16 values at 4 bits.
    YYNearestColour(rgb & 0xFFFFFF, index);
    storeUnchecked(r, static_cast<std::uint32_t>(bits == 8 ? index : YYMap16(index)), x, y);
    return;
  }
  // At 3 and 1 bits the marker counts as black, since the components stay 0.
  int red = 0, green = 0, blue = 0;
  if (rgb != kNoColourMarker) {
    red = rgb & 0xFF;
    green = (rgb >> 8) & 0xFF;
    blue = (rgb >> 16) & 0xFF;
  }
  const int c = cellBit(x, y);
  int v = cellValue(ditherCellOf(r, red, green, blue), c);
  // A nonzero ColourMode swaps only the extremes 0 and 7; the mixed values 1 to 6 stay.
  const bool exchange = r.ColourMode != 0 && (v == 0 || v == 7);
  if (exchange) v = 7 - v;
  if (bits == 3) {
    if (r.ColourKind == 2) v = 7 - v;
    storeUnchecked(r, static_cast<std::uint32_t>(v), x, y);
    return;
  }
  // The components follow the swap, so that the brightness test below judges the colour now being
  // drawn.
  if (exchange) {
    red = 255 - red;
    green = 255 - green;
    blue = 255 - blue;
  }
  if (std::max({red, green, blue}) >= kBrightComponent) v += 8;
  storeUnchecked(r, bitOf(kMonoDitherClasses[static_cast<std::size_t>(v)], c), x, y);
}

// Interpolates from the lower end, so swapping the ends gives the same column: (0,0)-(10,4)
// crosses row 1 at 10 / 4 = 2 either way round. Rows beyond the ends are extrapolated, and the
// products are formed in 64 bits.
int YYEdgeCrossing(int xa, int ya, int xb, int yb, int y) {
  constexpr int kNoCrossing = 32767;
  if (ya == yb) return kNoCrossing;
  const std::int64_t dx = static_cast<std::int64_t>(xb) - xa;
  const std::int64_t dy = static_cast<std::int64_t>(yb) - ya;
  if (yb > ya) return clampToInt(xa + (static_cast<std::int64_t>(y) - ya) * dx / dy);
  return clampToInt(xb + (static_cast<std::int64_t>(y) - yb) * dx / dy);
}

void YYDitherTableBuild(RasterState& r) {
  r.DitherTable.assign(kDitherLevels * kDitherLevels * kDitherLevels, DitherCell{});
  // Level 0 stays 0 and the others take the top of their step: 1 gives 31 and 15 gives 255.
  auto level = [](int k) { return k == 0 ? 0 : 16 * k + 15; };
  for (int b = 0; b < kDitherLevels; ++b) {
    for (int g = 0; g < kDitherLevels; ++g) {
      for (int red = 0; red < kDitherLevels; ++red) {
        const int qr = level(red), qg = level(g), qb = level(b);
        DitherCell& cell = r.DitherTable[static_cast<std::size_t>(b * 256 + g * 16 + red)];
        cell[0] = YYPlaneCell(qr / 255.0, 1);
        const auto [low, high] = std::minmax({qr, qg, qb});
        // Distinct levels differ by at least 16, so this holds only for equal components. Sharing
        // one pattern makes each grey pixel 0 or 7, without coloured dots.
        if (high - low < kGreyCellSpread) {
          cell[1] = cell[2] = cell[0];
        } else {
          cell[1] = YYPlaneCell(qg / 255.0, 2);
          cell[2] = YYPlaneCell(qb / 255.0, 3);
        }
      }
    }
  }
}

int YYMap16(int index) { return kMap16[static_cast<std::size_t>(std::clamp(index, 0, 255) / 16)]; }

}  // namespace orva
