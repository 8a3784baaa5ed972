#include "toolkit/hardcopy/image_rows.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>
#include <array>

namespace orva {

namespace {

constexpr std::size_t kPcxHeaderBytes = 128;
constexpr int kLongestRun = 63;
constexpr std::uint8_t kRunMark = 0xC0;
constexpr std::uint8_t kPaletteMark = 0x0C;
constexpr int kPcxDotsPerInch = 75;

void putU16At(std::vector<std::uint8_t>& out, std::size_t at, int value) {
  out[at] = static_cast<std::uint8_t>(value & 0xFF);
  out[at + 1] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
}

// Bytes per line and plane, made even.
int pcxLineBytes(const RasterState& r) {
  const int bytes = r.BitsPerPixel >= 8 ? r.RasterWidth : (r.RasterWidth + 7) / 8;
  return bytes + (bytes & 1);
}

std::vector<std::uint8_t> pcxHead(const RasterState& r, int lineBytes) {
  std::vector<std::uint8_t> head(kPcxHeaderBytes, 0);
  const int bits = r.BitsPerPixel;
  head[0] = 10;
  head[1] = bits > 1 ? 5 : 3;
  head[2] = 1;
  head[3] = bits >= 8 ? 8 : 1;
  putU16At(head, 8, r.RasterWidth - 1);
  putU16At(head, 10, r.RasterHeight - 1);
  putU16At(head, 12, kPcxDotsPerInch);
  putU16At(head, 14, kPcxDotsPerInch);
  if (bits == 4) {
    for (int n = 0; n < 16; ++n) {
      const ImageRgb c = palette16Entry(n);
      head[static_cast<std::size_t>(16 + 3 * n)] = c.red;
      head[static_cast<std::size_t>(17 + 3 * n)] = c.green;
      head[static_cast<std::size_t>(18 + 3 * n)] = c.blue;
    }
  }
  // One bit: entry 0 black and entry 1 white, as the set bits are written (Ghostscript's pcxmono
  // does the same); readers that take the header's palette then agree with those that do not.
  if (bits == 1) std::fill(head.begin() + 19, head.begin() + 22, std::uint8_t{255});
  head[65] = bits == 24 ? 3 : (bits == 4 ? 4 : 1);
  putU16At(head, 66, lineBytes);
  putU16At(head, 70, lineBytes);
  putU16At(head, 72, r.RasterHeight);
  return head;
}

// The plane rows of one raster row in file order: 4 bits planes 2, 1, 0, 3; 24 bits red, green,
// blue; else the one plane. A 1-bit row is written with set bits white, as PCX readers take them.
std::vector<std::vector<std::uint8_t>> pcxPlaneRows(const RasterState& r, int row, int lineBytes) {
  switch (r.BitsPerPixel) {
    case 24: return {byteRow(r, row, lineBytes, 0), byteRow(r, row, lineBytes, 8), byteRow(r, row, lineBytes, 16)};
    case 8: return {byteRow(r, row, lineBytes)};
    case 4: {
      std::vector<std::vector<std::uint8_t>> planes;
      for (const int p : {2, 1, 0, 3}) {
        planes.push_back(packedBitRow(r, row, lineBytes, [p](std::uint32_t v) { return (v >> p) & 1U; }));
      }
      return planes;
    }
    default: {
      std::vector<std::uint8_t> bits = packedBitRow(r, row, lineBytes, [](std::uint32_t v) { return v & 1U; });
      for (std::uint8_t& b : bits) b = static_cast<std::uint8_t>(~b);
      return {bits};
    }
  }
}

}  // namespace

void YYPcxPackRow(const std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& out) {
  std::size_t k = 0;
  while (k < row.size()) {
    const std::uint8_t b = row[k];
    std::size_t n = 1;
    while (k + n < row.size() && row[k + n] == b && n < kLongestRun) ++n;
    if (n >= 2 || b >= kRunMark) out.push_back(static_cast<std::uint8_t>(kRunMark + n));
    out.push_back(b);
    k += n;
  }
}

void YYPcxWrite() {
  const RasterState& r = rasterState();
  const int lineBytes = pcxLineBytes(r);
  if (!writeImageBytes(pcxHead(r, lineBytes))) return;
  for (int row = r.LastRow; row >= 0; --row) {
    for (const std::vector<std::uint8_t>& plane : pcxPlaneRows(r, row, lineBytes)) {
      std::vector<std::uint8_t> coded;
      YYPcxPackRow(plane, coded);
      if (!writeImageBytes(coded)) return;
    }
  }
  if (r.BitsPerPixel != 8) return;
  std::vector<std::uint8_t> palette{kPaletteMark};
  for (int n = 0; n < 256; ++n) {
    const ImageRgb c = paletteEntry(n);
    palette.insert(palette.end(), {c.red, c.green, c.blue});
  }
  writeImageBytes(palette);
}

}  // namespace orva
