// BMP, icon and cursor files: the headers checked and the colour table read here, the pixels
// decoded by Qt's image reader (platform/qt/image_file_reader.h). A BMP's pixels never get a top
// byte; an icon's masked pixels get 0xFF there when transparency is asked for.

#include "platform/qt/image_file_reader.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"
#include "toolkit/pictures/picture_decoders.h"

#include <bit>
#include <cstdlib>

namespace orva {

namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::uint32_t kBitmapInfoBytes = 40;
constexpr std::uint32_t kLargestInfoHeader = 124;
constexpr std::size_t kIconDirectoryEntry = 6;
constexpr std::uint32_t kLargestIcon = 256;
constexpr std::uint32_t kMasked = 0xFF000000U;

enum BitmapCompression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// What the information header at offset says.
struct BitmapHeader {
  std::size_t at = 0;
  std::uint32_t size = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  std::uint32_t bits = 0;
  std::uint32_t compression = 0;
  std::uint32_t coloursUsed = 0;
  std::int64_t rowBytes() const { return (width * bits + 31) / 32 * 4; }
};

BitmapHeader bitmapHeaderAt(PictureBytes file, std::size_t at) {
  BitmapHeader h;
  h.at = at;
  h.size = file.le32(at);
  h.width = static_cast<std::int32_t>(file.le32(at + 4));
  h.height = static_cast<std::int32_t>(file.le32(at + 8));
  h.bits = file.le16(at + 14);
  h.compression = file.le32(at + 16);
  h.coloursUsed = file.le32(at + 32);
  return h;
}

bool knownForm(const BitmapHeader& h) {
  switch (h.bits) {
    case 1: return h.compression == kRgb;
    case 4: return h.compression == kRgb || h.compression == kRle4;
    case 8: return h.compression == kRgb || h.compression == kRle8;
    case 16:
    case 32: return h.compression == kRgb || h.compression == kBitFields;
    case 24: return h.compression == kRgb;
    default: return false;
  }
}

// The palette entries (blue, green, red, reserved) at offset into the table, the entries after
// them up to colours cleared.
void readBitmapPalette(PictureBytes file, std::size_t at, std::size_t entries, std::int32_t colours,
                       PictureColourTable& table) {
  entries = std::min(entries, table.size());
  for (std::size_t k = 0; k < entries; ++k) {
    table[k] = pictureRgb(file.at(at + 4 * k + 2), file.at(at + 4 * k + 1), file.at(at + 4 * k));
  }
  for (std::size_t k = entries; k < std::min<std::size_t>(static_cast<std::size_t>(std::max(colours, 0)), table.size()); ++k) {
    table[k] = 0;
  }
}

// The 16-bit pixels as their 5- or 6-bit fields times 8 or 4: the reader scales them to the
// full 8 bits, whose top bits are the fields.
std::uint32_t sixteenBitFields(std::uint32_t rgb, bool sixBitGreen) {
  return rgb & (sixBitGreen ? 0xF8FCF8U : 0xF8F8F8U);
}

int takeDecodedPixels(PictureBytes file, const char* format, PictureTarget& picture, const BitmapHeader& h,
                      bool markMasked) {
  platform::DecodedImage decoded;
  if (!platform::decodeImageBytes(file.bytes, format, kLargestPicturePixels, decoded)) return kLoadReadError;
  if (decoded.width != picture.width || decoded.height != picture.height) return kLoadReadError;
  // The green mask follows a 40-byte header, or sits at the same place in the longer ones.
  const bool sixBitGreen = h.compression == kBitFields && std::popcount(file.le32(h.at + kBitmapInfoBytes + 4)) == 6;
  for (std::size_t k = 0; k < decoded.argb.size(); ++k) {
    const std::uint32_t argb = decoded.argb[k];
    std::uint32_t rgb = ((argb >> 16) & 0xFFU) | (argb & 0xFF00U) | ((argb & 0xFFU) << 16);
    if (h.bits == 16) rgb = sixteenBitFields(rgb, sixBitGreen);
    if (markMasked && (argb >> 24) == 0) rgb |= kMasked;
    picture.pixels[k] = static_cast<std::int32_t>(rgb);
  }
  return 0;
}

int decodeBmp(PictureBytes file, std::int32_t colours, PictureTarget& picture, PictureColourTable& table) {
  const BitmapHeader h = bitmapHeaderAt(file, kFileHeaderBytes);
  const std::size_t pixelsAt = file.le32(10);
  if (!file.has(0, kFileHeaderBytes + kBitmapInfoBytes)) return kLoadReadError;
  if (h.size < kBitmapInfoBytes || h.size > kLargestInfoHeader || !knownForm(h)) return kLoadUnsupported;
  const std::size_t paletteAt = kFileHeaderBytes + h.size;
  if (pixelsAt < paletteAt || pixelsAt > file.bytes.size()) return kLoadReadError;
  if (h.compression == kRgb || h.compression == kBitFields) {
    if (!file.has(pixelsAt, static_cast<std::size_t>(h.rowBytes() * std::abs(h.height)))) return kLoadReadError;
  }
  if (h.bits <= 8) readBitmapPalette(file, paletteAt, (pixelsAt - paletteAt) / 4, colours, table);
  return takeDecodedPixels(file, "bmp", picture, h, false);
}

int decodeIcon(PictureBytes file, std::int32_t type, std::int32_t colours, PictureTarget& picture,
               PictureColourTable& table, bool transparent) {
  const std::size_t imageAt = file.le32(kIconDirectoryEntry + 12);
  if (!file.has(imageAt, kBitmapInfoBytes)) return kLoadReadError;
  const BitmapHeader h = bitmapHeaderAt(file, imageAt);
  // The image's own header agrees with the directory (the mask doubles its height).
  if (h.size != kBitmapInfoBytes || h.width != picture.width || h.height != 2 * std::int64_t{picture.height} ||
      h.width > kLargestIcon || h.compression != kRgb || !knownForm(h)) {
    return kLoadUnsupported;
  }
  const std::size_t paletteAt = imageAt + h.size;
  const std::size_t entries = h.bits <= 8 ? std::size_t{1} << h.bits : 0;
  const std::int64_t maskRowBytes = (std::int64_t{picture.width} + 31) / 32 * 4;
  const auto imageBytes = static_cast<std::size_t>((h.rowBytes() + maskRowBytes) * picture.height);
  if (!file.has(paletteAt, 4 * entries) || !file.has(paletteAt + 4 * entries, imageBytes)) return kLoadReadError;
  readBitmapPalette(file, paletteAt, entries, colours, table);
  return takeDecodedPixels(file, type == kCursorPicture ? "cur" : "ico", picture, h, transparent);
}

}  // namespace

int decodeBitmapPicture(PictureBytes file, std::int32_t type, std::int32_t colours, PictureTarget& picture,
                        PictureColourTable& table, bool transparent) {
  if (type == kBmpPicture) return decodeBmp(file, colours, picture, table);
  return decodeIcon(file, type, colours, picture, table, transparent);
}

}  // namespace orva
