#pragma once
// The image writers of the bit-image driver: the finished raster (raster_state.h) as a BMP, PCX
// or PNG file body written into the open output file (plot_file.h). Each stops at the first failed
// write; OutputFailed then stays set and the file is dropped when it is closed.
//
// Pixels as the writers find them: 1 bit: 1 inked (black), 0 blank (white); 4 bits: a value v whose
// file value is f = b2 + 2 b1 + 4 b0 + 8 b3 (planes 2, 1, 0, 3 give bits 0..3 of f), an entry of
// Palette16; 8 bits: a palette index; 24 bits: an RGB value, red in the low byte. Raster row 0 is
// the bottom of the image.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// Option 26 (image format).
inline constexpr int kBmpFormat = 1;
inline constexpr int kRunLengthBmpFormat = 2;
inline constexpr int kPngFormat = 3;

void YYBmpWrite();
void YYPcxWrite();
void YYPngWrite();

// After a run-length BMP is closed: writes its true file size at offset 2 and its image size
// (file size - 54 - 4 x 2^bitsPerPixel) at offset 34. Nothing when the file cannot be opened
// (the open reports); a short write reports error 2.
void YYBmpPatchSizes(const std::string& name, int bitsPerPixel);

// PCX run-length coding of one plane row: runs of equal bytes of at most 63, a run of n >= 2 as
// 0xC0 + n and the byte, a single byte below 0xC0 as itself, one of 0xC0 or more as 0xC1 and the
// byte. The coded bytes are appended to out.
void YYPcxPackRow(const std::vector<std::uint8_t>& row, std::vector<std::uint8_t>& out);

// BMP RLE8 (bitsPerPixel 8) or RLE4 (4) coding of one row's bytes, taken in groups of 4 (the row
// padded with zero bytes): runs of equal groups, other groups as absolute blocks, then the end of
// line. The coded bytes are appended to out.
void YYBmpRunLengthRow(const std::vector<std::uint8_t>& row, int bitsPerPixel, std::vector<std::uint8_t>& out);

// value as 4 bytes, most significant first, appended to out.
void YYPutU32BE(std::uint32_t value, std::vector<std::uint8_t>& out);

// Appends a PNG chunk: the data's length, the type, the data and the CRC over type and data.
void YYPngChunk(std::vector<std::uint8_t>& out, std::string_view type, const std::vector<std::uint8_t>& data);

// The file value of a 4-bit raster value.
inline int fileValueOf16(std::uint32_t v) {
  return static_cast<int>(((v >> 2) & 1U) | (((v >> 1) & 1U) << 1) | ((v & 1U) << 2) | (((v >> 3) & 1U) << 3));
}

// Writes the bytes to the output file; false once the output has failed.
bool writeImageBytes(const std::vector<std::uint8_t>& bytes);

// Red, green and blue of an RGB value.
struct ImageRgb {
  std::uint8_t red, green, blue;
};
ImageRgb imageRgbOf(std::int32_t rgb);
// Entry n of the 16-colour table and of the raster's 256-entry palette.
ImageRgb palette16Entry(int n);
ImageRgb paletteEntry(int n);

}  // namespace orva
