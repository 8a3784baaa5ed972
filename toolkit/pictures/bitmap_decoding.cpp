// BMP, icon and cursor files: the headers checked and the colour table read here, the pixels
// decoded by Qt's BMP reader (platform/qt/image_file_reader.h; an icon's colour image handed to it
// as a BMP file), an icon's AND mask read here. A BMP's pixels never get a top
// byte; an icon's masked pixels get 0xFF there when transparency is asked for.

#include "platform/qt/image_file_reader.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"
#include "toolkit/pictures/picture_decoders.h"

#include <bit>
#include <cstdlib>
#include <vector>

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

int takeDecodedPixels(std::span<const std::uint8_t> bmp, PictureTarget& picture, const BitmapHeader& h, std::uint32_t greenMask) {
  platform::DecodedImage decoded;
  if (!platform::decodeImageBytes(bmp, "bmp", kLargestPicturePixels, decoded)) return kLoadReadError;
  if (decoded.width != picture.width || decoded.height != picture.height) return kLoadReadError;
  const bool sixBitGreen = h.compression == kBitFields && std::popcount(greenMask) == 6;
  for (std::size_t k = 0; k < decoded.argb.size(); ++k) {
    const std::uint32_t argb = decoded.argb[k];
    std::uint32_t rgb = ((argb >> 16) & 0xFFU) | (argb & 0xFF00U) | ((argb & 0xFFU) << 16);
    if (h.bits == 16) rgb = sixteenBitFields(rgb, sixBitGreen);
    picture.pixels[k] = static_cast<std::int32_t>(rgb);
  }
  return 0;
}

void putLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// The icon's colour image as a BMP file: a file header, its information header with the height of
// the image alone, its palette and its rows.
std::vector<std::uint8_t> iconAsBitmap(PictureBytes file, const BitmapHeader& h, std::size_t paletteBytes,
                                       std::size_t imageBytes, std::int32_t height) {
  const auto headerEnd = static_cast<std::uint32_t>(kFileHeaderBytes + kBitmapInfoBytes);
  std::vector<std::uint8_t> bmp{'B', 'M'};
  putLittleEndian(bmp, static_cast<std::uint32_t>(headerEnd + paletteBytes + imageBytes), 4);
  putLittleEndian(bmp, 0, 4);
  putLittleEndian(bmp, static_cast<std::uint32_t>(headerEnd + paletteBytes), 4);
  const auto from = file.bytes.begin() + static_cast<std::ptrdiff_t>(h.at);
  bmp.insert(bmp.end(), from, from + static_cast<std::ptrdiff_t>(kBitmapInfoBytes + paletteBytes + imageBytes));
  const std::size_t heightAt = kFileHeaderBytes + 8;
  for (int k = 0; k < 4; ++k) bmp[heightAt + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(height) >> (8 * k));
  return bmp;
}

// The AND mask after the colour rows: one bit a pixel, most significant first, bottom row first.
void markMaskedPixels(PictureBytes file, std::size_t maskAt, std::size_t maskRowBytes, PictureTarget& picture) {
  for (std::int64_t row = 0; row < picture.height; ++row) {
    const std::size_t line = maskAt + static_cast<std::size_t>(row) * maskRowBytes;
    const std::int64_t y = picture.height - 1 - row;
    for (std::int64_t x = 0; x < picture.width; ++x) {
      if (((file.at(line + static_cast<std::size_t>(x / 8)) >> (7 - x % 8)) & 1) == 0) continue;
      picture.at(x, y) = static_cast<std::int32_t>(static_cast<std::uint32_t>(picture.at(x, y)) | kMasked);
    }
  }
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
  // The green mask follows a 40-byte header, or sits at the same place in the longer ones.
  return takeDecodedPixels(file.bytes, picture, h, file.le32(kFileHeaderBytes + kBitmapInfoBytes + 4));
}

int decodeIcon(PictureBytes file, std::int32_t colours, PictureTarget& picture,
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
  const auto maskRowBytes = static_cast<std::size_t>((std::int64_t{picture.width} + 31) / 32 * 4);
  const auto colourBytes = static_cast<std::size_t>(h.rowBytes() * picture.height);
  const std::size_t maskAt = paletteAt + 4 * entries + colourBytes;
  if (!file.has(paletteAt, 4 * entries + colourBytes) || !file.has(maskAt, maskRowBytes * static_cast<std::size_t>(picture.height))) {
    return kLoadReadError;
  }
  readBitmapPalette(file, paletteAt, entries, colours, table);
  const int code = takeDecodedPixels(iconAsBitmap(file, h, 4 * entries, colourBytes, picture.height), picture, h, 0);
  if (code == 0 && transparent) markMaskedPixels(file, maskAt, maskRowBytes, picture);
  return code;
}

}  // namespace

int decodeBitmapPicture(PictureBytes file, std::int32_t type, std::int32_t colours, PictureTarget& picture,
                        PictureColourTable& table, bool transparent) {
  if (type == kBmpPicture) return decodeBmp(file, colours, picture, table);
  return decodeIcon(file, colours, picture, table, transparent);
}

}  // namespace orva
