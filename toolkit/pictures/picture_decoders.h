#pragma once
// The format decoders of IGrLoadImageData, each working on the whole file in memory. Each returns
// 0, or the code the loader reports (kLoadReported: reported already).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace orva {

inline constexpr int kLoadReadError = 2;
inline constexpr int kLoadUnsupported = 27;
inline constexpr int kLoadTooLarge = 34;
inline constexpr int kLoadReported = -1;

using PictureColourTable = std::array<std::int32_t, 256>;

// The picture being filled: width x height pixels, columns fastest, top row first.
struct PictureTarget {
  std::int32_t width;
  std::int32_t height;
  std::span<std::int32_t> pixels;
  std::int32_t& at(std::int64_t x, std::int64_t y) {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

// Reads past the end give nothing: the decoders check their lengths first.
struct PictureBytes {
  std::span<const std::uint8_t> bytes;
  bool has(std::size_t offset, std::size_t count) const { return offset <= bytes.size() && count <= bytes.size() - offset; }
  std::uint8_t at(std::size_t k) const { return k < bytes.size() ? bytes[k] : 0; }
  std::uint32_t le16(std::size_t k) const { return at(k) | (std::uint32_t{at(k + 1)} << 8); }
  std::uint32_t le32(std::size_t k) const { return le16(k) | (le16(k + 2) << 16); }
  std::uint32_t be32(std::size_t k) const {
    return (std::uint32_t{at(k)} << 24) | (std::uint32_t{at(k + 1)} << 16) | (std::uint32_t{at(k + 2)} << 8) | at(k + 3);
  }
};

// An RGB value (red in the low byte) of red, green and blue bytes.
inline std::int32_t pictureRgb(std::uint32_t red, std::uint32_t green, std::uint32_t blue) {
  return static_cast<std::int32_t>((red & 0xFFU) | ((green & 0xFFU) << 8) | ((blue & 0xFFU) << 16));
}

int decodePngPicture(PictureBytes file, PictureTarget& picture, PictureColourTable& table, bool transparent);
int decodePcxPicture(PictureBytes file, PictureTarget& picture, PictureColourTable& table);
// BMP (type 1), icon (17) or cursor (18); colours is IGrFileInfo's colour count.
int decodeBitmapPicture(PictureBytes file, std::int32_t type, std::int32_t colours, PictureTarget& picture,
                        PictureColourTable& table, bool transparent);

}  // namespace orva
