#pragma once
// The rows of the raster as the image writers lay them out: one bit a pixel packed first pixel in
// the most significant bit, two 4-bit file values a byte, one byte or three bytes a pixel. Pixels
// past the raster's width are blank.

#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/raster_state.h"

#include <cstdint>
#include <vector>

namespace orva {

// byteCount bytes of bits, bit of pixel 8k + j in bit 7 - j of byte k; bitOf(value) picks the bit
// of a pixel's value.
template <typename BitOf>
std::vector<std::uint8_t> packedBitRow(const RasterState& r, int row, int byteCount, BitOf bitOf) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(byteCount), 0);
  const int last = std::min(r.RasterWidth, 8 * byteCount);
  for (int x = 0; x < last; ++x) {
    if (bitOf(YYRasterPixel(r, x, row)) != 0) bytes[static_cast<std::size_t>(x / 8)] |= static_cast<std::uint8_t>(0x80U >> (x & 7));
  }
  return bytes;
}

// byteCount bytes of two 4-bit file values, the first pixel in the high nibble.
inline std::vector<std::uint8_t> nibbleRow(const RasterState& r, int row, int byteCount) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(byteCount), 0);
  const int last = std::min(r.RasterWidth, 2 * byteCount);
  for (int x = 0; x < last; ++x) {
    const int f = fileValueOf16(YYRasterPixel(r, x, row));
    bytes[static_cast<std::size_t>(x / 2)] |= static_cast<std::uint8_t>((x & 1) == 0 ? f << 4 : f);
  }
  return bytes;
}

// One byte a pixel: a palette index, or the component at shift (0 red, 8 green, 16 blue) of an RGB
// value.
inline std::vector<std::uint8_t> byteRow(const RasterState& r, int row, int byteCount, int shift = 0) {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(byteCount), 0);
  const int last = std::min(r.RasterWidth, byteCount);
  for (int x = 0; x < last; ++x) bytes[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(YYRasterPixel(r, x, row) >> shift);
  return bytes;
}

}  // namespace orva
