#pragma once
// The raster device's state (RasterState): one page-sized raster in memory that the bit-image and
// printer-file drivers draw into, and the pixel, span and line routines that draw on it. Row 0 is
// the bottom row of the page; y grows upwards. These routines read only the raster state.
//
// Layouts (RasterLayout): 1 one bit a pixel (1 inked), 32 pixels a word, bit 0 the leftmost;
// 2 bit planes (3 or 4 bits a pixel, bit p of the value in plane p); 3 one byte a pixel (a palette
// index), byte 0 the least significant; 4 one word a pixel (an RGB value, red in the low byte).

#include <array>
#include <cstdint>
#include <vector>

namespace orva {

inline constexpr int kOneBitLayout = 1;
inline constexpr int kPlaneLayout = 2;
inline constexpr int kByteLayout = 3;
inline constexpr int kWordLayout = 4;

// The largest raster side, pixels: pages beyond it are refused before anything is allocated.
inline constexpr int kLargestRasterSide = 20000;

// White as an RGB value: the paper.
inline constexpr std::int32_t kWhiteRgb = 0xFFFFFF;

// The RGB value the colour callback leaves unmapped on 8- and 4-bit rasters.
inline constexpr std::int32_t kNoColourMarker = -1;

struct RasterClip {
  int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

using DitherCell = std::array<std::uint32_t, 3>;

struct RasterState {
  std::vector<std::uint32_t> RasterWords;  // TotalWords + 1 words while a document is open
  std::int64_t TotalWords = 0;             // 0: no raster
  int RasterWidth = 0, RasterHeight = 0;
  int BitsPerPixel = 1;
  int Planes = 1;
  std::int64_t WordsPerRow = 0, WordsPerPlane = 0;
  std::int64_t ClearWords = 0;
  std::uint32_t RasterBackground = 0;     // the word the clear stores; on bit planes the pixel value
  float ResolutionX = 150.0f, ResolutionY = 150.0f;  // dots per inch
  int LastColumn = 0, LastRow = 0;
  int RasterLayout = kOneBitLayout;
  RasterClip Clip;
  float ScaleX = 0.0f, ScaleY = 0.0f;  // raster pixels per device unit
  // Colour.
  std::uint32_t DeviceColour = 0, PreviousDeviceColour = 0;
  DitherCell PlanePatterns{}, PreviousPlanePatterns{};
  std::uint32_t FillPatternEven = 0, FillPatternOdd = 0;
  bool TwoColourFill = false;
  int ColourMode = 0;  // hardcopy option 6, read by the colour callback
  int ColourKind = 0;  // the printer's: 0 none, 1 RGB planes, 2 CMY planes
  // Pen and dashes.
  int PenExtentX = 0, PenExtentY = 0;  // thickness along x and y in pixels, minus 1
  std::uint32_t DashPattern = 0xFFF;
  int DashLength = 12, DashBit = 0, DashRun = 1, DashUnitX = 1, DashUnitY = 1;
  int LastPointX = -9999, LastPointY = -9999;
  std::vector<DitherCell> DitherTable;  // 4096 cells, index B * 256 + G * 16 + R
  // The palette the drawing is made with: the toolkit's at begin, then each palette entry request.
  // An 8-bit image is written with it, also when the plot puts the toolkit's palette back before
  // the page is written.
  std::array<std::int32_t, 256> Palette{};
  // One-byte rasters: the entry of the white paper, -1 none, and the entries colour requests have
  // drawn with. The paper moves to an entry not drawn with when its entry is given another colour.
  int PaperIndex = -1;
  std::array<bool, 256> DrawnIndices{};
};

RasterState& rasterState();

// Sizes the raster for width x height pixels at bitsPerPixel (1, 3, 4, 8 or 24; Planes as the
// caller set them): WordsPerRow, WordsPerPlane and TotalWords in 64 bits. False, with nothing
// changed, for a side of no size or above kLargestRasterSide.
bool YYRasterGeometry(RasterState& r, int width, int height);

// Derives LastColumn, LastRow and RasterLayout from the geometry.
void YYRasterLayoutSet(RasterState& r);

// The word and bit (or byte) of a pixel of plane p: the word index into RasterWords.
inline std::int64_t rasterWordOf(const RasterState& r, int x, int y, int plane = 0) {
  const int perWord = r.RasterLayout == kWordLayout ? 1 : (r.RasterLayout == kByteLayout ? 4 : 32);
  return static_cast<std::int64_t>(y) * r.WordsPerRow + x / perWord + static_cast<std::int64_t>(plane) * r.WordsPerPlane;
}

// The device value stored at one pixel (0 outside the raster).
std::uint32_t YYRasterPixel(const RasterState& r, int x, int y);

// Stores a device value at one pixel by the layout. Pixels outside the raster are dropped.
void YYRasterPutPixel(RasterState& r, std::uint32_t value, int x, int y);
// The same for pixels x0..x1 of row y; nothing when x1 < x0. Clamped to the raster.
void YYRasterSpan(RasterState& r, std::uint32_t value, int x0, int y, int x1);
// Pixels x0..x1 of row y in the current fill style: one bit by the fill patterns, three bits by
// the plane patterns, others solid or, with TwoColourFill, a checkerboard of the two colours.
void YYRasterFillSpan(RasterState& r, int x0, int x1, int y);
// The thick dashed line from (x1, y1) to (x2, y2) in DeviceColour; skipFirst drops its first
// pixel (it was the last one of the previous line).
void YYRasterLine(RasterState& r, int x1, int y1, int x2, int y2, bool skipFirst);
// Stores an RGB colour at one pixel, mapped (8, 4 bits) or dithered (3, 1 bits).
void YYRasterPutColour(RasterState& r, int x, int y, std::int32_t rgb);
// The x at which the edge (xa, ya)-(xb, yb) crosses row y (32767 for a horizontal edge).
int YYEdgeCrossing(int xa, int ya, int xb, int yb, int y);
// Fills DitherTable with the plane patterns of every cell's colour levels.
void YYDitherTableBuild(RasterState& r);
// The 16-colour value of a palette index.
int YYMap16(int index);

}  // namespace orva
