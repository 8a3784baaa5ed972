/*
 * Writes the raster as a BMP file: header and palette, then the rows, plain or run-length coded.
 * YYBmpWrite computes the layout once and uses it for both the header and the rows, so that their
 * sizes agree. The length of coded rows is not known when the header goes out, so a compressed
 * file first carries the sizes of a plain one. YYBmpPatchSizes corrects them and must run after
 * the whole image has been written.
 */
#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_codes.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/image_rows.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/raster_state.h"

#include <array>
#include <span>

namespace orva {

namespace {

constexpr std::uint32_t kHeaderBytes = 54;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// BMP numbers are stored low byte first, so 0x1234 becomes 34 12; bits above the sixteenth are
// dropped.
void putU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  putU16(out, value & 0xFFFFU);
  putU16(out, value >> 16);
}

struct BmpLayout {
  bool compressed = false;
  std::uint32_t rowBytes = 0;     // R
  std::uint32_t paddedBytes = 0;  // P
  std::uint32_t paletteBytes = 0;
};

// BMP rows end on a four-byte boundary. A width of 10 gives 30 bytes padded to 32 at 24 bits, 10
// to 12 at 8 bits, and 2 to 4 at one bit. At 4 bits the row is rounded up to 8 pixels, giving 8
// bytes that need no padding.
BmpLayout bmpLayout(const RasterState& r) {
  BmpLayout l;
  const int bits = r.BitsPerPixel;
  const auto w = static_cast<std::uint32_t>(r.RasterWidth);
  l.compressed = hardcopyOption(kImageFormatOption) == kRunLengthBmpFormat && (bits == 4 || bits == 8);
  switch (bits) {
    case 24: l.rowBytes = 3 * w; break;
    case 8: l.rowBytes = w; l.paletteBytes = 1024; break;
    case 4: l.rowBytes = 4 * ((w + 7) / 8); l.paletteBytes = 64; break;
    default: l.rowBytes = (w + 7) / 8; l.paletteBytes = 8;
  }
  l.paddedBytes = (l.rowBytes + 3) / 4 * 4;
  return l;
}

void putPaletteEntry(std::vector<std::uint8_t>& out, const ImageRgb& c) {
  for (const std::uint8_t b : {c.blue, c.green, c.red, std::uint8_t{0}}) out.push_back(b);
}

// The pixel data starts right after the palette: at 8 bits the offset is 54 + 1024 = 1078, and a
// plain 640 x 480 image makes a file of 308278 bytes. The height is written as a positive number,
// which in BMP means that the first row stored is the bottom one.
std::vector<std::uint8_t> bmpHead(const RasterState& r, const BmpLayout& l) {
  std::vector<std::uint8_t> out{'B', 'M'};
  const std::uint32_t offset = kHeaderBytes + l.paletteBytes;
  const std::uint32_t height = static_cast<std::uint32_t>(r.RasterHeight);
  putU32(out, offset + height * l.paddedBytes);
  putU32(out, 0);
  putU32(out, offset);
  putU32(out, kInfoHeaderBytes);
  putU32(out, static_cast<std::uint32_t>(r.RasterWidth));
  putU32(out, height);
  putU16(out, 1);
  putU16(out, static_cast<std::uint32_t>(r.BitsPerPixel));
  // The compression code is 1 for run-length at 8 bits and 2 at 4 bits, which 8 / bits yields; 0
  // means plain.
  putU32(out, l.compressed ? static_cast<std::uint32_t>(8 / r.BitsPerPixel) : 0U);
  // The header is filled up to this point for 34 bytes; the zeros that follow include the image
  // size, which YYBmpPatchSizes sets later in compressed files.
  out.resize(kHeaderBytes, 0);
  switch (r.BitsPerPixel) {
    case 24: break;
    case 8:
      for (int n = 0; n < 256; ++n) putPaletteEntry(out, paletteEntry(n));
      break;
    case 4:
      for (int n = 0; n < 16; ++n) putPaletteEntry(out, palette16Entry(n));
      break;
    default:
      // White comes first because a blank one-bit raster holds zeros and must show as paper.
      putPaletteEntry(out, {255, 255, 255});
      putPaletteEntry(out, {0, 0, 0});
  }
  return out;
}

std::vector<std::uint8_t> bmpRow(const RasterState& r, int row, std::uint32_t rowBytes) {
  const auto n = static_cast<int>(rowBytes);
  switch (r.BitsPerPixel) {
    case 24: {
      std::vector<std::uint8_t> bytes(rowBytes, 0);
      for (int x = 0; x < r.RasterWidth; ++x) {
        const ImageRgb c = imageRgbOf(static_cast<std::int32_t>(YYRasterPixel(r, x, row)));
        bytes[static_cast<std::size_t>(3 * x)] = c.blue;
        bytes[static_cast<std::size_t>(3 * x + 1)] = c.green;
        bytes[static_cast<std::size_t>(3 * x + 2)] = c.red;
      }
      return bytes;
    }
    case 8: return byteRow(r, row, n);
    case 4: return nibbleRow(r, row, n);
    default: return packedBitRow(r, row, n, [](std::uint32_t v) { return v & 1U; });
  }
}

}  // namespace

// Codes a row in groups of four bytes. At 8 bits, eight bytes of 5 followed by 1 2 3 4 become 08
// 05, then 00 04 01 02 03 04, then the end-of-line mark 00 00. The result is appended to out, so
// earlier contents stay.
void YYBmpRunLengthRow(const std::vector<std::uint8_t>& row, int bitsPerPixel, std::vector<std::uint8_t>& out) {
  const int pixelsPerGroup = bitsPerPixel == 4 ? 8 : 4;
  // A run's count must fit in one byte. At 8 bits it grows in steps of 4 and stops at 252; at 4
  // bits it grows in steps of 8 and stops at 248.
  const int limit = bitsPerPixel == 4 ? 247 : 251;
  std::vector<std::uint8_t> padded = row;
  padded.resize((padded.size() + 3) / 4 * 4, 0);
  const std::size_t start = out.size();
  std::size_t runCount = 0;  // position of the open run's count in out; 0: the last item was no run
  bool runOpen = false;
  for (std::size_t g = 0; g < padded.size(); g += 4) {
    const std::uint8_t b = padded[g];
    const bool equal = padded[g + 1] == b && padded[g + 2] == b && padded[g + 3] == b;
    if (equal) {
      // An open run means the previous group was uniform, so its last byte stands for the whole
      // group and g - 1 is a valid position.
      if (runOpen && padded[g - 1] == b && out[runCount] < limit) {
        out[runCount] = static_cast<std::uint8_t>(out[runCount] + pixelsPerGroup);
        continue;
      }
      runCount = out.size();
      out.push_back(static_cast<std::uint8_t>(pixelsPerGroup));
      out.push_back(b);
      runOpen = true;
      continue;
    }
    // A mixed group is stored literally after a zero and its pixel count. Its four data bytes keep
    // the stream on the two-byte boundary that BMP requires.
    out.push_back(0);
    out.push_back(static_cast<std::uint8_t>(pixelsPerGroup));
    out.insert(out.end(), padded.begin() + static_cast<std::ptrdiff_t>(g), padded.begin() + static_cast<std::ptrdiff_t>(g + 4));
    runOpen = false;
  }
  if ((out.size() - start) % 2 != 0) out.push_back(0);
  out.push_back(0);
  out.push_back(0);
}

void YYBmpWrite() {
  const RasterState& r = rasterState();
  const BmpLayout l = bmpLayout(r);
  if (!writeImageBytes(bmpHead(r, l))) return;
  for (int row = 0; row <= r.LastRow; ++row) {
    std::vector<std::uint8_t> bytes = bmpRow(r, row, l.rowBytes);
    if (l.compressed) {
      std::vector<std::uint8_t> coded;
      YYBmpRunLengthRow(bytes, r.BitsPerPixel, coded);
      bytes = std::move(coded);
    } else {
      bytes.resize(l.paddedBytes, 0);
    }
    if (!writeImageBytes(bytes)) return;
  }
  // The pair 0, 1 marks the end of a run-length bitmap.
  if (l.compressed) writeImageBytes({0, 1});
}

void YYBmpPatchSizes(const std::string& name, int bitsPerPixel) {
  std::int32_t handle = kNoFile;
  IFileOpen(name, kFileReadWrite, handle);
  if (handle == kNoFile) return;
  std::int64_t length = 0;
  IFileSeek(handle, length, kFromEnd);
  const auto fileSize = static_cast<std::uint32_t>(length);
  // Header and palette are taken off the file's length: 1078 bytes at 8 bits and 118 at 4 bits, so
  // a file of 5000 bytes at 8 bits has an image size of 3922.
  const std::uint32_t imageSize = fileSize - (kHeaderBytes + 4U * (1U << bitsPerPixel));
  for (const auto& [offset, value] : {std::pair<std::int64_t, std::uint32_t>{2, fileSize}, {34, imageSize}}) {
    std::int64_t at = offset;
    IFileSeek(handle, at, kFromStart);
    std::vector<std::uint8_t> bytes;
    putU32(bytes, value);
    std::int32_t written = 0;
    IFileWrite(handle, std::as_bytes(std::span(bytes)), 4, written);
    if (written != 4) {
      // A short write is reported here, while a negative count is not. Either way the loop ends
      // through break, so that the file is still closed.
      if (written >= 0) WErrorReport(kErrorReadingWritingFile, routineName().str());
      break;
    }
  }
  IFileClose(handle);
}

}  // namespace orva
