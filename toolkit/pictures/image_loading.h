#pragma once
// Loading raster picture files (BMP, PCX, PNG, Windows icons and cursors) into an array of RGB
// pixels, and the PNG row filters the PNG decoder undoes.
//
// The array: width x height 32-bit pixels, columns fastest, top row first; a pixel holds
// red + 256 green + 65536 blue, its top byte 0 unless transparency is asked for. Width, height and
// colours are IGrFileInfo's (elements 2, 3, 4; a BMP stored top-down has a negative height there,
// and its array is as high as the height's magnitude).

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

inline constexpr std::string_view kLoadImageName = "IGrLoadImageData";
// The largest picture loaded: a file of more pixels gives error 34 before anything is allocated.
inline constexpr std::int64_t kLargestPicturePixels = std::int64_t{1} << 26;

// The colour table of the last load (256 RGB values); each load overwrites the entries its file
// defines and keeps the others.
std::array<std::int32_t, 256>& pictureColourTable();

// Reads the picture file into image. With a palette and at most 256 colours, palette receives the
// first colours entries of the colour table. With transparent: an icon's or cursor's masked pixels
// get 0xFF in the top byte, and an RGBA PNG's pixels 255 - alpha; otherwise alpha is ignored.
// The array is cleared first. Failures are reported under "IGrLoadImageData" and leave it so: 27
// a kind that is not loaded here or a form of it that is not (grey or interlaced PNG, other bit
// counts), 34 a picture larger than kLargestPicturePixels or than the array, 2 a file cut short, a
// failed CRC or a missing palette, 1 a folder; a file that cannot be opened is reported by
// IFileOpen; an image that does not inflate by WUnCompress (1044).
void IGrLoadImageData(std::string_view name, std::span<std::int32_t> image, std::span<std::int32_t> palette = {},
                      bool transparent = false);

// Undoes the PNG row filters in place: rows of rowLength bytes (the filter byte first), pixelBytes
// bytes a complete pixel (1 for indexed images). Filters 1 Sub, 2 Up, 3 Average, 4 Paeth; any other
// leaves the row as it is. Rows past the buffer are not touched.
void YYPngUnfilter(std::span<std::uint8_t> raw, std::size_t rowLength, std::size_t rows, std::size_t pixelBytes);

}  // namespace orva
