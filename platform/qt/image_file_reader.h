#pragma once
// Raster picture files decoded by Qt's image readers (BMP files; the toolkit hands an icon's image
// to it as one): the first image of the file as 32-bit pixels. No Qt in this header.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orva::platform {

struct DecodedImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::uint32_t> argb;  // 0xAARRGGBB, columns fastest, top row first
};

// Decodes the file's bytes as the format (a Qt image format name, "bmp"). An image of more than maxPixels
// pixels is refused before its pixels are allocated (Qt's own allocation limit is set to match).
// False when the bytes do not decode.
bool decodeImageBytes(std::span<const std::uint8_t> bytes, std::string_view format, std::int64_t maxPixels,
                      DecodedImage& image);

}  // namespace orva::platform
