/*
 * Writes the raster as a PNG file: signature and header, a palette below 24 bits, one IDAT chunk
 * with all rows, and the end chunk. The helpers only build byte vectors; YYPngWrite sends them out
 * in file order and stops at the first piece that cannot be written. The whole image is held in
 * memory twice, raw and compressed, because a chunk's length has to precede its data.
 */
#include "toolkit/hardcopy/compression.h"
#include "toolkit/hardcopy/image_rows.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/raster_state.h"

#include <span>
#include <string_view>

namespace orva {

namespace {

constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
constexpr std::uint8_t kPaletteColourType = 3;
constexpr std::uint8_t kTrueColourType = 2;

std::uint32_t crcOf(const std::vector<std::uint8_t>& bytes, std::size_t from) {
  const auto span = std::as_bytes(std::span(bytes)).subspan(from);
  return YYCrc32(span, span.size());
}

std::vector<std::uint8_t> pngHead(const RasterState& r) {
  std::vector<std::uint8_t> out(kPngSignature.begin(), kPngSignature.end());
  std::vector<std::uint8_t> header;
  YYPutU32BE(static_cast<std::uint32_t>(r.RasterWidth), header);
  YYPutU32BE(static_cast<std::uint32_t>(r.RasterHeight), header);
  // The depth is per sample: 24-bit pixels have three samples of 8 bits, while 1, 4 and 8 go in as
  // they are.
  header.push_back(static_cast<std::uint8_t>(std::min(r.BitsPerPixel, 8)));
  header.push_back(r.BitsPerPixel == 24 ? kTrueColourType : kPaletteColourType);
  // Deflate compression, the standard filter set and no interlacing.
  header.insert(header.end(), {0, 0, 0});
  YYPngChunk(out, "IHDR", header);
  return out;
}

std::vector<std::uint8_t> pngPalette(int bits) {
  std::vector<std::uint8_t> entries;
  auto put = [&entries](const ImageRgb& c) { entries.insert(entries.end(), {c.red, c.green, c.blue}); };
  if (bits == 8) {
    for (int n = 0; n < 256; ++n) put(paletteEntry(n));
  } else if (bits == 4) {
    for (int n = 0; n < 16; ++n) put(palette16Entry(n));
  } else {
    // Index 0 is white and 1 black, so set bits show black and the 1-bit rows need no inversion.
    put({255, 255, 255});
    put({0, 0, 0});
  }
  std::vector<std::uint8_t> out;
  YYPngChunk(out, "PLTE", entries);
  return out;
}

// Gives the row's bytes without padding beyond the last byte: 10 pixels take 30 bytes at 24 bits,
// 10 at 8, 5 at 4 and 2 at 1.
std::vector<std::uint8_t> pngRow(const RasterState& r, int row) {
  const int w = r.RasterWidth;
  switch (r.BitsPerPixel) {
    case 24: {
      std::vector<std::uint8_t> bytes;
      bytes.reserve(static_cast<std::size_t>(3 * w));
      for (int x = 0; x < w; ++x) {
        const ImageRgb c = imageRgbOf(static_cast<std::int32_t>(YYRasterPixel(r, x, row)));
        bytes.insert(bytes.end(), {c.red, c.green, c.blue});
      }
      return bytes;
    }
    case 8: return byteRow(r, row, w);
    case 4: return nibbleRow(r, row, (w + 1) / 2);
    default: return packedBitRow(r, row, (w + 7) / 8, [](std::uint32_t v) { return v & 1U; });
  }
}

}  // namespace

void YYPngWrite() {
  const RasterState& r = rasterState();
  if (!writeImageBytes(pngHead(r))) return;
  if (r.BitsPerPixel < 24 && !writeImageBytes(pngPalette(r.BitsPerPixel))) return;
  std::vector<std::uint8_t> raw;
  // PNG stores the top row first, so the raster is read from its last row down to row 0.
  for (int row = r.LastRow; row >= 0; --row) {
    // Each row starts with its filter type; 0 leaves the bytes unfiltered.
    raw.push_back(0);
    const std::vector<std::uint8_t> bytes = pngRow(r, row);
    raw.insert(raw.end(), bytes.begin(), bytes.end());
  }
  const auto rawLength = static_cast<std::int64_t>(raw.size());
  constexpr std::int64_t kTypeAndCrc = 8;
  // Room for the type, the data and the CRC, with some slack for data that does not shrink: 1000
  // raw bytes give 1023, of which 1015 from offset 4 are offered to the compressor.
  std::vector<std::uint8_t> chunk(static_cast<std::size_t>(rawLength + rawLength / 1000 + 22), 0);
  // Goes in as the room available and comes back as the compressed size, with zero or less meaning
  // failure.
  std::int64_t length = static_cast<std::int64_t>(chunk.size()) - kTypeAndCrc;
  const auto data = std::as_writable_bytes(std::span(chunk)).subspan(4, static_cast<std::size_t>(length));
  WCompress(std::as_bytes(std::span(raw)), data, rawLength, length);
  if (length <= 0) {
    // Makes the close of the plot file drop the output instead of committing it.
    outputFailed() = -1;
    return;
  }
  std::vector<std::uint8_t> lengthBytes;
  // The length counts the data alone, without the type and the CRC.
  YYPutU32BE(static_cast<std::uint32_t>(length), lengthBytes);
  if (!writeImageBytes(lengthBytes)) return;
  const std::string_view type = "IDAT";
  std::copy(type.begin(), type.end(), chunk.begin());
  // Cut to type and data before the CRC is taken, since it covers exactly these; it is then
  // appended behind them.
  chunk.resize(static_cast<std::size_t>(4 + length));
  const std::uint32_t crc = crcOf(chunk, 0);
  YYPutU32BE(crc, chunk);
  if (!writeImageBytes(chunk)) return;
  std::vector<std::uint8_t> end;
  YYPngChunk(end, "IEND", {});
  writeImageBytes(end);
}

}  // namespace orva
