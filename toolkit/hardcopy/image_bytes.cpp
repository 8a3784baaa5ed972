/*
 * Supplies the byte-level helpers of the image writers: big-endian numbers and PNG chunks are
 * built in memory, writeImageBytes sends a finished buffer to the plot file, and palette values
 * are split into colour bytes.
 */
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/compression.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/raster_state.h"

#include <span>

namespace orva {

void YYPutU32BE(std::uint32_t value, std::vector<std::uint8_t>& out) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void YYPngChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data) {
  YYPutU32BE(static_cast<std::uint32_t>(data.size()), out);
  const std::size_t typeAt = out.size();
  out.insert(out.end(), type.begin(), type.end());
  out.insert(out.end(), data.begin(), data.end());
  // The span starts at the type, which leaves the length out of the CRC. It points into out, so
  // the CRC must be computed before YYPutU32BE appends and may move the storage.
  const auto typeAndData = std::as_bytes(std::span(out)).subspan(typeAt);
  YYPutU32BE(YYCrc32(typeAndData, typeAndData.size()), out);
}

bool writeImageBytes(const std::vector<std::uint8_t>& bytes) {
  if (outputFailed() != 0) return false;
  const auto span = std::as_bytes(std::span(bytes));
  YYPlotBytes(kPlotFileSlot, span, static_cast<int>(bytes.size()));
  return outputFailed() == 0;
}

ImageRgb imageRgbOf(std::int32_t rgb) {
  return {static_cast<std::uint8_t>(rgb & 0xFF), static_cast<std::uint8_t>((rgb >> 8) & 0xFF),
          static_cast<std::uint8_t>((rgb >> 16) & 0xFF)};
}

ImageRgb palette16Entry(int n) {
  int rgb = 0;
  YYPalette16(n, rgb);
  return imageRgbOf(rgb);
}

// The mask keeps the index within 0..255: 256 reads entry 0.
ImageRgb paletteEntry(int n) { return imageRgbOf(rasterState().Palette[static_cast<std::size_t>(n & 0xFF)]); }

}  // namespace orva
