// YYPngEncode: the rectangle read from the surface's pixels, then written whole in the kind's
// form; the PNG and PCX encodings are the hardcopy's own (PNG chunks, PCX runs).

#include "toolkit/pictures/area_saving.h"

#include "platform/qt/picture_clipboard.h"
#include "toolkit/core/binary_file.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/hardcopy/compression.h"
#include "toolkit/hardcopy/image_writers.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace orva {

namespace {

constexpr int kCannotCreate = 1;
constexpr int kWriteFailed = 2;
constexpr int kUnknownKind = 27;
constexpr int kZlibFailed = 1044;
constexpr int kCaptureFailed = 1072;
constexpr int kNoClipboard = 1094;

// The captured rectangle: width x height RGB values (red in the low byte), top row first.
struct Capture {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;
  // Checks no bounds: x and y must lie inside the captured rectangle.
  std::int32_t at(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
  }
  // Channel 0 is red, 1 green and 2 blue: the pixel 0xC08040 gives 0x40, 0x80 and 0xC0.
  std::uint8_t sample(int x, int y, int channel) const { return static_cast<std::uint8_t>(at(x, y) >> (8 * channel)); }
};

bool capture(int x0, int y0, int x1, int y1, Capture& out) {
  const platform::Canvas* surface = screenSurface();
  // Both corners belong to the rectangle, so 10 to 12 is 3 pixels wide. The 64-bit difference
  // cannot overflow as an int could with far apart corners.
  const std::int64_t width = std::int64_t{x1} - x0 + 1;
  const std::int64_t height = std::int64_t{y1} - y0 + 1;
  // On failure the result is left untouched; the size limit is tested before any memory is taken.
  if (surface == nullptr || width <= 0 || height <= 0 || width * height > kLargestBitmapPixels) return false;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(static_cast<std::size_t>(width * height));
  for (int y = 0; y < out.height; ++y) {
    for (int x = 0; x < out.width; ++x) {
      // A negative value is no colour and is stored as black, which keeps the top byte of each
      // stored pixel clear.
      const int rgb = surface->pixel(x0 + x, y0 + y);
      out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(x)] =
          rgb < 0 ? 0 : rgb;
    }
  }
  return true;
}

// Appends the low byte first: 54 in 4 bytes becomes 54, 0, 0, 0.
void putLE(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

std::vector<std::uint8_t> bmpBytes(const Capture& c) {
  constexpr std::uint32_t kHeaders = 54;
  // BMP rows fill whole groups of 4 bytes: a width of 5 needs 15 bytes and takes 16.
  const auto rowBytes = static_cast<std::uint32_t>((3 * c.width + 3) / 4 * 4);
  const std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(c.height);
  std::vector<std::uint8_t> out{'B', 'M'};
  putLE(out, kHeaders + imageBytes, 4);
  putLE(out, 0, 4);
  putLE(out, kHeaders, 4);
  for (const std::uint32_t field : {40U, static_cast<std::uint32_t>(c.width), static_cast<std::uint32_t>(c.height)}) putLE(out, field, 4);
  putLE(out, 1, 2);
  putLE(out, 24, 2);
  for (const std::uint32_t field : {0U, imageBytes, 0U, 0U, 0U, 0U}) putLE(out, field, 4);
  // The height in the header is positive, which in a BMP means that the bottom row comes first.
  for (int y = c.height - 1; y >= 0; --y) {
    const std::size_t rowStart = out.size();
    // BMP stores blue, green, red, the reverse of the channel numbers.
    for (int x = 0; x < c.width; ++x) out.insert(out.end(), {c.sample(x, y, 2), c.sample(x, y, 1), c.sample(x, y, 0)});
    // Fills the row with zeros up to its padded length, which the image size in the header counts
    // on.
    out.resize(rowStart + rowBytes, 0);
  }
  return out;
}

// Three 8-bit planes of w2 bytes (the width rounded up to even; the extra column black).
std::vector<std::uint8_t> pcxBytes(const Capture& c) {
  constexpr std::size_t kPcxHeader = 128;
  // A width of 5 gives lines of 6 bytes, one of 6 stays as it is.
  const int lineBytes = c.width + c.width % 2;
  std::vector<std::uint8_t> out(kPcxHeader, 0);
  const auto put16 = [&out](std::size_t at, int value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  out[0] = 10;
  out[1] = 5;
  out[2] = 1;
  out[3] = 8;
  // The header holds the last column and row, not the size; the first ones, at 4 and 6, stay 0.
  put16(8, c.width - 1);
  put16(10, c.height - 1);
  put16(12, 75);
  put16(14, 75);
  out[65] = 3;
  put16(66, lineBytes);
  put16(68, 1);
  put16(70, lineBytes);
  put16(72, c.height);
  // One buffer serves all planes. The loop below writes just the real columns, so the extra byte
  // of an odd width keeps its 0.
  std::vector<std::uint8_t> plane(static_cast<std::size_t>(lineBytes), 0);
  for (int y = 0; y < c.height; ++y) {
    for (int channel = 0; channel < 3; ++channel) {
      for (int x = 0; x < c.width; ++x) plane[static_cast<std::size_t>(x)] = c.sample(x, y, channel);
      // Each plane of a row is packed by its own call, in the order red, green, blue.
      YYPcxPackRow(plane, out);
    }
  }
  return out;
}

// An RGB PNG of 8 bits a sample, the rows unfiltered, in one IDAT chunk.
bool pngBytes(const Capture& c, std::vector<std::uint8_t>& out, int& detail) {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(3 * c.width + 1) * static_cast<std::size_t>(c.height));
  for (int y = 0; y < c.height; ++y) {
    // Each PNG row starts with its filter type, 0 for none, hence the 3 * width + 1 bytes reserved
    // per row.
    raw.push_back(0);
    for (int x = 0; x < c.width; ++x) raw.insert(raw.end(), {c.sample(x, y, 0), c.sample(x, y, 1), c.sample(x, y, 2)});
  }
  const auto rawLength = static_cast<std::int64_t>(raw.size());
  // Leaves room for data that does not shrink: 10000 raw bytes get 10000 + 10 + 22 = 10032.
  std::vector<std::uint8_t> packed(static_cast<std::size_t>(rawLength + rawLength / 1000 + 22));
  // Goes in as the room available and comes back as the packed length; zero or less means failure.
  std::int64_t length = static_cast<std::int64_t>(packed.size());
  {
    // Lives for this block alone, so that a failed compression reaches the caller as a code and is
    // not reported.
    const SilentToolkitCall quiet;
    WCompress(std::as_bytes(std::span(raw)), std::as_writable_bytes(std::span(packed)), rawLength, length);
  }
  if (length <= 0) {
    detail = toolkitErrors().osErrorValue;
    return false;
  }
  packed.resize(static_cast<std::size_t>(length));
  out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<std::uint8_t> header;
  YYPutU32BE(static_cast<std::uint32_t>(c.width), header);
  YYPutU32BE(static_cast<std::uint32_t>(c.height), header);
  // 8 bits a sample, colour type 2 (RGB), then the standard compression and filter methods and no
  // interlacing.
  header.insert(header.end(), {8, 2, 0, 0, 0});
  YYPngChunk(out, "IHDR", header);
  YYPngChunk(out, "IDAT", packed);
  YYPngChunk(out, "IEND", {});
  return true;
}

// Creates the file and writes the bytes: 0, or the error with the system's number as detail.
int writeWhole(std::string_view fileName, const std::vector<std::uint8_t>& bytes, int& detail) {
  std::int32_t handle = kNoFile;
  // Drops trailing blanks from the name. A name of blanks alone becomes empty, as npos + 1 wraps
  // to 0.
  const std::string name(fileName.substr(0, fileName.find_last_not_of(' ') + 1));
  if (const int opened = YYFileOpen(name, kFileWrite, handle); opened != 0) {
    detail = opened;
    return kCannotCreate;
  }
  std::int32_t written = 0;
  const int failed = YYFileWrite(handle, std::as_bytes(std::span(bytes)), written);
  // Closes before the result is judged, so the handle is released after a failed write too.
  YYFileClose(handle);
  if (failed != 0 || written != static_cast<std::int32_t>(bytes.size())) {
    // A short write without an error code of its own is given as a full disk.
    detail = failed != 0 ? failed : ENOSPC;
    return kWriteFailed;
  }
  return 0;
}

}  // namespace

void YYPngEncode(int kind, int x0, int y0, int x1, int y1, int& error, int& detail, std::string_view fileName) {
  error = 0;
  detail = 0;
  // Tested before the capture, so an unknown kind gives its own error even with an empty
  // rectangle.
  if (kind != kSaveClipboard && kind != kSaveBmp && kind != kSavePcx && kind != kSavePng) {
    error = kUnknownKind;
    return;
  }
  Capture c;
  if (!capture(x0, y0, x1, y1, c)) {
    error = kCaptureFailed;
    return;
  }
  std::vector<std::uint8_t> bytes;
  switch (kind) {
    case kSaveClipboard:
      // The clipboard takes the captured pixels directly; no file is made and the file name is not
      // used.
      if (!platform::putClipboardBitmap(c.width, c.height, c.pixels)) error = kNoClipboard;
      return;
    case kSaveBmp: bytes = bmpBytes(c); break;
    case kSavePcx: bytes = pcxBytes(c); break;
    // Just PNG can arrive here, since the test at the top has turned other kinds away.
    default:
      if (!pngBytes(c, bytes, detail)) {
        error = kZlibFailed;
        return;
      }
  }
  // Reached with a complete image in memory, so a failed capture or compression leaves an existing
  // file as it was.
  error = writeWhole(fileName, bytes, detail);
}

}  // namespace orva
