// The PNG decoder: the chunk walk (every CRC checked), the image data inflated whole by
// WUnCompress, the row filters undone, the rows turned into pixels. Colour types 2 (RGB), 3
// (indexed, 1 to 8 bits) and 6 (RGBA) of 8 or 16 bits a sample; no interlacing.

#include "toolkit/hardcopy/compression.h"
#include "toolkit/pictures/image_loading.h"
#include "toolkit/pictures/picture_decoders.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace orva {

namespace {

// A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, so it takes 12 bytes more
// than its length.
constexpr std::size_t kPngSignatureBytes = 8;
constexpr std::size_t kChunkHeadBytes = 8;
constexpr std::size_t kChunkCrcBytes = 4;
constexpr std::uint32_t kHeaderChunkBytes = 13;
// No deflate stream inflates to more than about 1032 times its length.
constexpr std::int64_t kLargestInflation = 1032;

enum PngColourType : int { kPngRgb = 2, kPngIndexed = 3, kPngRgba = 6 };

// All sizes follow from colour type, depth and width. RGBA at 16 bits has 4 samples and 8
// pixelBytes; indexed at 1 bit and 10 pixels wide has 2 rowBytes, and its pixelBytes is raised
// from 0 to 1.
struct PngLayout {
  int colourType = 0;
  int depth = 0;
  std::int64_t samples = 0;     // samples a pixel
  std::int64_t rowBytes = 0;    // without the filter byte
  std::int64_t pixelBytes = 0;  // of a complete pixel, at least 1
};

// Indexed pictures stop at 8 bits, which keeps every index within the 256 entries of the colour
// table.
bool validDepth(int colourType, int depth) {
  if (colourType == kPngIndexed) return depth == 1 || depth == 2 || depth == 4 || depth == 8;
  return depth == 8 || depth == 16;
}

// Picks the neighbour closest to left + up - upperLeft, with ties going to left, then up. For 10,
// 20 and 15 the estimate is 15, the distances are 5, 5 and 0, and upperLeft is returned. The order
// of the ties is part of the format, so changing it would corrupt rows.
std::uint8_t paeth(int left, int up, int upperLeft) {
  const int p = left + up - upperLeft;
  const int toLeft = std::abs(p - left);
  const int toUp = std::abs(p - up);
  const int toUpperLeft = std::abs(p - upperLeft);
  if (toLeft <= toUp && toLeft <= toUpperLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpperLeft ? up : upperLeft);
}

// Undoes one row in place. It must run from left to right, because row[i - bpp] has to be restored
// already when it is used; above must be a finished row for the same reason. Neighbours outside
// the picture count as 0.
void unfilterRow(std::uint8_t filter, std::span<std::uint8_t> row, std::span<const std::uint8_t> above, std::size_t bpp) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const int left = i >= bpp ? row[i - bpp] : 0;
    const int up = above.empty() ? 0 : above[i];
    const int upperLeft = !above.empty() && i >= bpp ? above[i - bpp] : 0;
    int add = 0;
    switch (filter) {
      case 1: add = left; break;
      case 2: add = up; break;
      // The sum is formed in int, so 200 and 100 average to 150 without wrapping. Only the final
      // addition wraps to a byte: 200 + 150 is stored as 94.
      case 3: add = (left + up) / 2; break;
      case 4: add = paeth(left, up, upperLeft); break;
      // Filter 0 means the bytes are stored as they are; numbers above 4 are treated the same way.
      default: return;
    }
    row[i] = static_cast<std::uint8_t>(row[i] + add);
  }
}

// head is the offset of the chunk's length, so the type starts 4 bytes on. The caller must have
// checked that those bytes exist, since the comparison does not.
bool chunkIs(PictureBytes file, std::size_t head, std::string_view type) {
  return std::equal(type.begin(), type.end(), file.bytes.begin() + static_cast<std::ptrdiff_t>(head + 4));
}

// Walks the chunks after the signature: the IDAT data gathered, the PLTE into the table. 0 at IEND.
int walkPngChunks(PictureBytes file, std::int64_t compressedRoom, std::vector<std::uint8_t>& compressed,
                  PictureColourTable& table) {
  std::size_t at = kPngSignatureBytes;
  for (bool first = true;; first = false) {
    if (!file.has(at, kChunkHeadBytes)) return kLoadReadError;
    const std::uint32_t length = file.be32(at);
    const std::size_t data = at + kChunkHeadBytes;
    // The length comes from the file and may be any 32-bit value, so both ranges are checked
    // before subspan relies on them.
    if (!file.has(data, std::size_t{length}) || !file.has(data + length, kChunkCrcBytes)) return kLoadReadError;
    const auto typeAndData = std::as_bytes(file.bytes.subspan(at + 4, std::size_t{length} + 4));
    // The CRC covers the type and the data but not the length, hence the start at + 4 and the
    // count of length + 4.
    if (YYCrc32(typeAndData, typeAndData.size()) != file.be32(data + length)) return kLoadReadError;
    // With IHDR first and 13 bytes long, the fixed offsets that decodePngPicture reads from are
    // known to be header fields.
    if (first && (!chunkIs(file, at, "IHDR") || length != kHeaderChunkBytes)) return kLoadUnsupported;
    if (chunkIs(file, at, "IEND")) return 0;
    if (chunkIs(file, at, "IDAT")) {
      // An image may be split over many IDAT chunks, so the limit applies to their running total.
      if (static_cast<std::int64_t>(compressed.size() + length) > compressedRoom) return kLoadReadError;
      compressed.insert(compressed.end(), file.bytes.begin() + static_cast<std::ptrdiff_t>(data),
                        file.bytes.begin() + static_cast<std::ptrdiff_t>(data + length));
    } else if (chunkIs(file, at, "PLTE")) {
      // Three bytes make a colour. A remainder is dropped, entries past 256 are ignored, and those
      // the chunk lacks keep their earlier value.
      const std::size_t colours = std::min<std::size_t>(length / 3, table.size());
      for (std::size_t k = 0; k < colours; ++k) {
        table[k] = pictureRgb(file.at(data + 3 * k), file.at(data + 3 * k + 1), file.at(data + 3 * k + 2));
      }
    }
    // IHDR at 8 has its data at 16 and 13 bytes of it, so the next chunk starts at 16 + 13 + 4 =
    // 33. Chunks of other types are passed over here too.
    at = data + length + kChunkCrcBytes;
  }
}

void convertPngRows(std::span<const std::uint8_t> raw, const PngLayout& png, PictureTarget& picture,
                    const PictureColourTable& table, bool transparent) {
  const auto stride = static_cast<std::size_t>(png.rowBytes + 1);
  const std::int64_t sampleBytes = png.depth / 8;
  for (std::int64_t y = 0; y < picture.height; ++y) {
    // The added 1 steps over the row's filter byte, which stays in raw after unfiltering.
    const std::uint8_t* row = raw.data() + static_cast<std::size_t>(y) * stride + 1;
    for (std::int64_t x = 0; x < picture.width; ++x) {
      std::int32_t& pixel = picture.at(x, y);
      if (png.colourType == kPngIndexed) {
        const std::int64_t bit = x * png.depth;
        // The leftmost pixel sits in the highest bits. At depth 2, x = 5 starts at bit 10: byte 1,
        // shift 8 - 2 - 2 = 4, mask 3.
        const int shift = 8 - png.depth - static_cast<int>(bit % 8);
        const unsigned index = (row[bit / 8] >> shift) & ((1U << png.depth) - 1U);
        pixel = table[index];
        continue;
      }
      const std::uint8_t* sample = row + x * png.samples * sampleBytes;
      // At 16 bits sampleBytes is 2 and bytes 0, 2 and 4 are taken. Samples are stored high byte
      // first, so this keeps the upper 8 bits of each.
      pixel = pictureRgb(sample[0], sample[sampleBytes], sample[2 * sampleBytes]);
      if (transparent && png.colourType == kPngRgba) {
        // The top byte holds transparency, not opacity: alpha 255 adds 0 and leaves the plain RGB
        // value, while alpha 0 gives 255.
        pixel = static_cast<std::int32_t>(static_cast<std::uint32_t>(pixel) |
                                          (static_cast<std::uint32_t>(255 - sample[3 * sampleBytes]) << 24));
      }
    }
  }
}

}  // namespace

// rowLength includes the filter byte. Rows are undone from the top because each may depend on the
// finished row above, and a buffer holding fewer complete rows than asked limits the count.
void YYPngUnfilter(std::span<std::uint8_t> raw, std::size_t rowLength, std::size_t rows, std::size_t pixelBytes) {
  if (rowLength == 0) return;
  rows = std::min(rows, raw.size() / rowLength);
  const std::size_t bpp = std::max<std::size_t>(pixelBytes, 1);
  for (std::size_t y = 0; y < rows; ++y) {
    const std::span<std::uint8_t> row = raw.subspan(y * rowLength, rowLength);
    const std::span<const std::uint8_t> above =
        y == 0 ? std::span<const std::uint8_t>{} : std::span<const std::uint8_t>(raw.subspan((y - 1) * rowLength + 1, rowLength - 1));
    unfilterRow(row[0], row.subspan(1), above, bpp);
  }
}

int decodePngPicture(PictureBytes file, PictureTarget& picture, PictureColourTable& table, bool transparent) {
  constexpr std::size_t kHeaderEnd = 33;
  // 33 bytes are the signature, 8, and the whole IHDR chunk, 25. Depth and colour type follow the
  // width and height at 16 and 20, which are not read here: the size is taken from picture.
  if (!file.has(0, kHeaderEnd)) return kLoadReadError;
  PngLayout png;
  png.depth = file.at(24);
  png.colourType = file.at(25);
  const bool knownType = png.colourType == kPngRgb || png.colourType == kPngIndexed || png.colourType == kPngRgba;
  if (!knownType || file.at(27) != 0 || file.at(28) != 0 || !validDepth(png.colourType, png.depth)) return kLoadUnsupported;
  png.samples = png.colourType == kPngIndexed ? 1 : png.colourType == kPngRgb ? 3 : 4;
  // Rounded up to whole bytes: 10 pixels of 1 bit need (10 + 7) / 8 = 2.
  png.rowBytes = (std::int64_t{picture.width} * png.samples * png.depth + 7) / 8;
  png.pixelBytes = std::max<std::int64_t>(1, png.samples * png.depth / 8);
  const std::int64_t rawLength = (png.rowBytes + 1) * picture.height;

  std::vector<std::uint8_t> compressed;
  // The room for compressed data is slightly more than the raw size: 100000 raw bytes allow
  // 100122.
  if (const int walked = walkPngChunks(file, rawLength + 22 + rawLength / 1000, compressed, table); walked != 0) {
    return walked;
  }
  // Data too short to hold the image is a file cut short; found before the image is allocated.
  if (rawLength > static_cast<std::int64_t>(compressed.size()) * kLargestInflation + 64) return kLoadReadError;
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(rawLength));
  // Passed in as the room in raw and compared afterwards as the count produced; fewer bytes than
  // the rows need is a read error.
  std::int64_t produced = rawLength;
  if (!WUnCompress(std::as_bytes(std::span(compressed)), std::as_writable_bytes(std::span(raw)),
                   static_cast<std::int64_t>(compressed.size()), produced)) {
    return kLoadReported;
  }
  if (produced != rawLength) return kLoadReadError;
  YYPngUnfilter(raw, static_cast<std::size_t>(png.rowBytes + 1), static_cast<std::size_t>(picture.height),
                static_cast<std::size_t>(png.pixelBytes));
  convertPngRows(raw, png, picture, table, transparent);
  return 0;
}

}  // namespace orva
