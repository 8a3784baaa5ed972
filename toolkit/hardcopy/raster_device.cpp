/*
 * Draws a hardcopy's requests into one raster held in memory, with pixels of one to 24 bits.
 * YYRasterDriverBegin has the raster sized, begins the document and clears the page; YYRasterise
 * then passes each request to its handler. The handlers work together through rasterState():
 * colour, pen, dash and clip requests leave their settings there, and later lines and fills use
 * them. Begin has to come before any drawing, because it sets the scales, clip, palette and
 * starting patterns. On one-byte rasters the palette and colour handlers also keep the white paper
 * on an entry of its own.
 */
#include "toolkit/hardcopy/raster_device.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/fill_protocol.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/shaded_fill.h"
#include "toolkit/hardcopy/colour_pattern.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/raster_state.h"
#include "toolkit/hardcopy/vector_drivers.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr int kOrientationOption = 5;
constexpr int kLineWidthOption = 9;
constexpr int kBlackIndex = 223;
// Lies outside the raster, so the first line of a document is not mistaken for the continuation of
// another.
constexpr int kNoPoint = -9999;

struct LineTypeRow {
  std::uint32_t pattern;
  int length;
};

// Each row is a bit pattern and the number of its bits in use. Type 0 has all 12 bits set and is
// solid; the last row uses 17, so the length has to be read from the row.
constexpr std::array<LineTypeRow, 8> kRasterDashes = {{
    {0xFFF, 12}, {0x104, 12}, {0xE07, 12}, {0x1E1, 12}, {0x3C9, 12}, {0xCE7, 12}, {0x8E3, 12}, {0x19CE7, 17}}};

// The product of two floats is exact in double, so no rounding shifts a point across a pixel edge
// before it is truncated. The result may lie outside the raster.
std::array<int, 2> pixelOf(float x, float y) {
  const RasterState& r = rasterState();
  return {truncToInt(double{x} * double{r.ScaleX}), truncToInt(double{y} * double{r.ScaleY})};
}

void rasterStart() {
  YYHardcopyDefaults();
  DeviceInformation report;
  report.textSizeThreshold = 0.0f;
  report.platformWord = 2;
  report.textRotation = 0;
  report.directRgb = 1;
  report.gradientFill = 1;
  report.wholeStringText = 0;
  report.textBox = 1;
  report.textCapability = 0;
  graphicsState().hardcopyInfo = report;
  RasterState& r = rasterState();
  r.RasterWords.clear();
  // clear alone keeps the capacity; this asks for the memory of an earlier raster to be given
  // back.
  r.RasterWords.shrink_to_fit();
  r.TotalWords = 0;
}

std::array<std::int32_t, 3> currentPatterns(int kind) {
  std::int32_t value = 0, plane2 = 0, plane3 = 0;
  YYColourPattern(kind, value, plane2, plane3);
  return {value, plane2, plane3};
}

// The ink of the current colour on a one-bit raster: its darkness as a dither cell (black solid,
// white blank), the components turned by colour mode 1 (all) or 2 (black and white only). The
// plane cells of YYColourPattern set bits for light components, which would leave black fills blank.
std::uint32_t monoInkPattern() {
  const GraphicsState& s = graphicsState();
  int red = 0, green = 0, blue = 0;
  YYColourComponents(s.colourModel == kRgbModel ? s.curRgb : s.curIndex, red, green, blue);
  const int mode = hardcopyOption(kColourModeOption);
  const bool blackOrWhite = std::max({red, green, blue}) < 10 || std::min({red, green, blue}) >= 246;
  const bool turned = mode == 1 || (mode == 2 && blackOrWhite);
  const double lightness = (0.35 * red + 0.59 * green + 0.11 * blue) / 255.0;
  // The cell is complemented to turn lightness into ink: pure red has lightness 0.35, so about 65
  // percent of the bits are set.
  return ~YYPlaneCell(turned ? 1.0 - lightness : lightness, 1);
}

void rasterPatterns(RasterState& r) {
  if (r.BitsPerPixel == 1) {
    // One-bit rasters have a single plane, so every pattern gets the same ink, and fillSetUp can
    // read entry 0.
    r.PlanePatterns.fill(monoInkPattern());
    return;
  }
  const auto patterns = currentPatterns(r.ColourKind);
  for (std::size_t k = 0; k < 3; ++k) r.PlanePatterns[k] = std::bit_cast<std::uint32_t>(patterns[k]);
}

void rasterBegin() {
  RasterState& r = rasterState();
  const GraphicsState& s = graphicsState();
  // Only a new document opens the output and sets up the raster; any other begin just renews the
  // scales below.
  if (deviceParams().code > 0) {
    ToolkitErrorState& errors = toolkitErrors();
    const int savedError = errors.lastErrorCode;
    errors.lastErrorCode = 0;
    if (!openVectorOutput()) {
      r.RasterWords.clear();
      r.RasterWords.shrink_to_fit();
      return;
    }
    // The earlier error returns only after a successful open; after a failed one, whatever
    // openVectorOutput left stays for the caller.
    errors.lastErrorCode = savedError;
    // Runs first, as the steps below read the layout fields of the state.
    YYRasterLayoutSet(r);
    r.ColourMode = hardcopyOption(kColourModeOption);
    rasterPatterns(r);
    // Only the colour callback of one- and three-bit rasters reads the dither table, which
    // depends on nothing that changes: it is built once, when such a raster first needs it.
    if ((r.BitsPerPixel == 1 || r.BitsPerPixel == 3) && r.DitherTable.empty()) YYDitherTableBuild(r);
    r.LastPointX = r.LastPointY = kNoPoint;
    // The raster's palette may differ from the toolkit's: movePaper holds an entry white here
    // while the toolkit gives it another colour.
    r.Palette = paletteTables().Palette;
    r.DrawnIndices.fill(false);
    // On other layouts -1 matches no palette index, so the paper is never moved there.
    r.PaperIndex = r.RasterLayout == kByteLayout ? static_cast<int>(r.RasterBackground & 0xFFU) : -1;
    r.Clip = {0, r.LastColumn, 0, r.LastRow};
  }
  // Raster pixels per surface unit: 2400 pixels over a surface of 800 give 3. The lower bound of 1
  // avoids a division by zero.
  r.ScaleX = static_cast<float>(r.RasterWidth) / static_cast<float>(std::max(s.surfaceWidth, 1));
  r.ScaleY = static_cast<float>(r.RasterHeight) / static_cast<float>(std::max(s.surfaceHeight, 1));
}

// Moves the paper of a one-byte raster off its entry (about to show another colour) to the last
// entry no colour request has drawn with, which the raster's palette then keeps white. The pixels
// of the old entry are all paper or drawn while it was white. Without a free entry the paper stays.
void movePaper(RasterState& r) {
  const int from = r.PaperIndex;
  int to = -1;
  // Searches downwards: with the paper on 0 and nothing drawn yet, it moves to 255.
  for (int j = 255; j >= 0 && to < 0; --j) {
    if (j != from && !r.DrawnIndices[static_cast<std::size_t>(j)]) to = j;
  }
  if (to < 0) return;
  const auto old = static_cast<std::uint32_t>(from);
  const auto now = static_cast<std::uint32_t>(to);
  for (std::uint32_t& word : r.RasterWords) {
    // A word holds four one-byte pixels; each byte is tested and replaced on its own.
    for (int shift = 0; shift < 32; shift += 8) {
      if (((word >> shift) & 0xFFU) == old) word = (word & ~(0xFFU << shift)) | (now << shift);
    }
  }
  r.Palette[static_cast<std::size_t>(to)] = kWhiteRgb;
  // Repeats the index in all four bytes, so that a later rasterClear fills with the new paper
  // entry; PaperIndex must change along with it.
  r.RasterBackground = now * 0x01010101U;
  r.PaperIndex = to;
}

void rasterPaletteEntry() {
  RasterState& r = rasterState();
  const DeviceParams& p = deviceParams();
  const int n = p.count;
  if (n < 0 || n > 255) return;
  // Only the 24 colour bits count, so setting the paper's entry to white again moves nothing. If
  // no entry is free, the paper takes on the new colour.
  if (n == r.PaperIndex && (p.ix[0] & kWhiteRgb) != kWhiteRgb) movePaper(r);
  r.Palette[static_cast<std::size_t>(n)] = p.ix[0];
}

// A colour request drawing with the paper's entry while the raster's palette keeps it white for
// the paper: the paper moves, and the entry shows the toolkit's colour again.
void drawWithEntry(RasterState& r, int index) {
  // Marked even when the paper stays, so that movePaper will not pick an entry that already has
  // drawn pixels.
  r.DrawnIndices[static_cast<std::size_t>(index)] = true;
  const std::int32_t colour = paletteTables().Palette[static_cast<std::size_t>(index)];
  // Example: the paper has moved to 255, white here, while the toolkit's 255 is red. Drawing with
  // 255 moves the paper on to the next free entry, and 255 becomes red.
  if (index != r.PaperIndex || (colour & kWhiteRgb) == (r.Palette[static_cast<std::size_t>(index)] & kWhiteRgb)) return;
  movePaper(r);
  r.Palette[static_cast<std::size_t>(index)] = colour;
}

void rasterColour() {
  RasterState& r = rasterState();
  const GraphicsState& s = graphicsState();
  // The old colour and patterns are saved before they are replaced, because a two-colour fill
  // needs both the current and the previous one.
  r.PreviousDeviceColour = r.DeviceColour;
  r.PreviousPlanePatterns = r.PlanePatterns;
  rasterPatterns(r);
  // A colour given as RGB takes the palette entry nearest it on a raster of palette indices.
  int index = s.curIndex;
  if (s.colourModel == kRgbModel) YYNearestColour(s.curRgb & 0xFFFFFF, index);
  // The index addresses the palette arrays in drawWithEntry, so it must stay within 0 to 255.
  index = std::clamp(index, 0, 255);
  int red = 0, green = 0, blue = 0;
  YYColourComponents(s.colourModel == kRgbModel ? s.curRgb : s.curIndex, red, green, blue);
  switch (r.BitsPerPixel) {
    case 24: r.DeviceColour = static_cast<std::uint32_t>(red + 256 * green + 65536 * blue); return;
    case 8:
      drawWithEntry(r, index);
      r.DeviceColour = static_cast<std::uint32_t>(index);
      return;
    case 4: r.DeviceColour = static_cast<std::uint32_t>(YYMap16(index)); return;
    case 3: {
      // One bit for each component of at least 128: yellow (255, 255, 0) gives 1 + 2 = 3, and 4 on
      // a subtractive raster. Mode 2 exchanges only black and white, 0 and 7.
      int v = red / 128 + 2 * (green / 128) + 4 * (blue / 128);
      if (hardcopyOption(kColourModeOption) == 2 && (v == 0 || v == 7)) v = 7 - v;
      if (r.ColourKind == kSubtractivePattern) v = 7 - v;
      r.DeviceColour = static_cast<std::uint32_t>(v);
      return;
    }
    default:
      // Without a colour mode, entry 0 gives a clear bit and every other entry a set one; with a
      // mode, the black entry gives the clear bit instead.
      r.DeviceColour = hardcopyOption(kColourModeOption) == 0 ? (index == 0 ? 0U : 1U) : (index == kBlackIndex ? 0U : 1U);
  }
}

// The pixels a pen adds to the first one. Width 20, in 1/720 inch, at 300 dpi rounds to 8 and
// gives 7; width 0 gives 0, a one-pixel line.
int penExtent(float resolution, int width) {
  return std::max(1, truncToInt(double{resolution} * width / 720.0 + 0.5)) - 1;
}

void rasterLineWidth() {
  RasterState& r = rasterState();
  const int w = hardcopyOption(kLineWidthOption);
  const int a = penExtent(r.ResolutionY, w);
  const int b = penExtent(r.ResolutionX, w);
  // On a turned page the raster's axes are exchanged, so each extent takes the other resolution.
  const bool turned = hardcopyOption(kOrientationOption) == 1;
  r.PenExtentX = turned ? a : b;
  r.PenExtentY = turned ? b : a;
}

void rasterLineType() {
  RasterState& r = rasterState();
  const LineTypeRow& row = kRasterDashes[static_cast<std::size_t>(std::clamp(graphicsState().lineType, 0, 7))];
  r.DashPattern = row.pattern;
  r.DashLength = row.length;
  // A new line type starts its pattern from the first bit.
  r.DashBit = 0;
  r.DashRun = 1;
  // One pattern bit is about a point long whatever the resolution: 300 dpi gives 4 pixels, and
  // very coarse rasters still get 1.
  r.DashUnitX = std::max(1, static_cast<int>(std::lround(r.ResolutionX / 72.0f)));
  r.DashUnitY = std::max(1, static_cast<int>(std::lround(r.ResolutionY / 72.0f)));
  // Breaks the chain of connected lines, so the next one does not count as continuing the last
  // even if it starts at the same pixel.
  r.LastPointX = -1;
}

void rasterLine() {
  RasterState& r = rasterState();
  const DeviceParams& p = deviceParams();
  hardcopyState().PageDirty = true;
  const auto [x1, y1] = pixelOf(p.x[0], p.y[0]);
  const auto [x2, y2] = pixelOf(p.x[1], p.y[1]);
  // During a soft fill, lines arrive as the spans of a shape. Only the first end's row is used,
  // the columns are put in order, and the last point is left alone.
  if (graphicsState().softFillHardcopy != 0) {
    YYRasterFillSpan(r, std::min(x1, x2), std::max(x1, x2), y1);
    return;
  }
  // The final argument says that this line starts where the previous one ended, a pixel already
  // drawn.
  YYRasterLine(r, x1, y1, x2, y2, x1 == r.LastPointX && y1 == r.LastPointY);
  r.LastPointX = x2;
  r.LastPointY = y2;
}

void rasterPolyline() {
  RasterState& r = rasterState();
  hardcopyState().PageDirty = true;
  const std::size_t n = polygonVertexCount();
  if (n == 0) return;
  const VertexBuffers& v = vertexBuffers();
  auto previous = pixelOf(v.VertexX[0], v.VertexY[0]);
  bool skip = previous[0] == r.LastPointX && previous[1] == r.LastPointY;
  for (std::size_t k = 1; k < n; ++k) {
    const auto next = pixelOf(v.VertexX[k], v.VertexY[k]);
    YYRasterLine(r, previous[0], previous[1], next[0], next[1], skip);
    // From the second segment on, the start is the end of the segment before. A single vertex
    // draws nothing but still becomes the last point.
    skip = true;
    previous = next;
  }
  r.LastPointX = previous[0];
  r.LastPointY = previous[1];
}

void rasterClip() {
  RasterState& r = rasterState();
  const GraphicsState& s = graphicsState();
  // Kept inside the raster, whatever the clip area.
  auto column = [&r](float x) { return std::clamp(truncToInt(double{x} * double{r.ScaleX}), 0, std::max(r.LastColumn, 0)); };
  auto row = [&r](float y) { return std::clamp(truncToInt(double{y} * double{r.ScaleY}), 0, std::max(r.LastRow, 0)); };
  // Both columns come first, then both rows; rasterShadedFill reorders them into corners for
  // PixelBounds.
  r.Clip = {column(s.clipX0), column(s.clipX1), row(s.clipY0), row(s.clipY1)};
}

void fillSetUp() {
  RasterState& r = rasterState();
  const GraphicsState& s = graphicsState();
  // With equal current and previous entries the fill is treated as plain.
  r.TwoColourFill = s.hatchStyle == kTwoColourFill && s.curIndex != s.prevIndex;
  if (r.RasterLayout != kOneBitLayout) return;
  if (s.glyphFill != 0) {
    // Glyphs are filled solid rather than dithered: entry 0 clears the bits and other entries set
    // them, and any colour mode reverses this.
    std::uint32_t solid = s.curIndex == 0 ? 0U : 0xFFFFFFFFU;
    if (hardcopyOption(kColourModeOption) != 0) solid = ~solid;
    r.FillPatternEven = r.FillPatternOdd = solid;
    return;
  }
  // Both halves take the current ink; a two-colour fill then gives the odd half the previous
  // colour's.
  r.FillPatternEven = r.FillPatternOdd = r.PlanePatterns[0];
  if (r.TwoColourFill) r.FillPatternOdd = r.PreviousPlanePatterns[0];
}

void rasterShape(int opcode) {
  DeviceParams& p = deviceParams();
  GraphicsState& s = graphicsState();
  if (p.code == kClosingBracket) return;
  hardcopyState().PageDirty = true;
  // Hatch styles below the two-colour fill paint no area here; an ellipse request also has its
  // code changed to the closing bracket.
  if (s.hatchStyle < kTwoColourFill) {
    if (opcode == kOpEllipseTwoColour) p.code = kClosingBracket;
    return;
  }
  fillSetUp();
  switch (opcode) {
    case kOpEllipseTwoColour:
    case kOpPolygonTwoColour: {
      const RasterState& r = rasterState();
      // Ellipses and polygons are not painted here. The step is one raster row in surface units,
      // 800 / 2400 or about 0.33, and the flag makes rasterLine treat the lines that follow as
      // fill spans.
      s.hardcopyInfo.softFillStep = static_cast<float>(s.surfaceHeight) / static_cast<float>(std::max(r.RasterHeight, 1));
      s.softFillHardcopy = 1;
      return;
    }
    case kOpRectangleTwoColour: rasterRectangle(); return;
    case kOpTriangleTwoColour: rasterTriangle(); return;
    case kOpParallelogramTwoColour: rasterTrapezium(p.code); return;
    default: return;
  }
}

void rasterShadedFill() {
  RasterState& r = rasterState();
  hardcopyState().PageDirty = true;
  // The vertices are converted to pixels first, so that the scan, its clip bounds and the pixels
  // it sets share one coordinate system.
  ShadedPolygon polygon = vertexPolygon([](float x, float y) { return pixelOf(x, y); });
  const PixelBounds bounds{r.Clip.x0, r.Clip.y0, r.Clip.x1, r.Clip.y1};
  YYScanFill(1, bounds, polygon, [&r](int x, int y, int rgb) { YYRasterPutColour(r, x, y, rgb); }, nullptr);
}

void rasterClear() {
  RasterState& r = rasterState();
  if (r.TotalWords <= 0 || r.RasterWords.empty()) return;
  // An index, not a count: the word at last is cleared too, hence last + 1 below, and size - 1
  // keeps it inside the buffer.
  const std::int64_t last = std::min({r.TotalWords, r.ClearWords, static_cast<std::int64_t>(r.RasterWords.size()) - 1});
  if (r.RasterLayout != kPlaneLayout) {
    std::fill(r.RasterWords.begin(), r.RasterWords.begin() + static_cast<std::ptrdiff_t>(last + 1), r.RasterBackground);
    return;
  }
  // Bit planes: the background is a pixel value, bit p of it filling plane p.
  for (std::int64_t k = 0; k <= last; ++k) {
    // The planes lie one after another, so the word's position gives its plane. The limit of 31
    // keeps the shift valid. A background of 5 fills planes 0 and 2 with ones and clears plane 1.
    const auto plane = static_cast<int>(std::min<std::int64_t>(k / std::max<std::int64_t>(r.WordsPerPlane, 1), 31));
    r.RasterWords[static_cast<std::size_t>(k)] = ((r.RasterBackground >> plane) & 1U) != 0 ? 0xFFFFFFFFU : 0U;
  }
}

void rasterEnd() {
  YYPlotFileClose(kPlotFileSlot);
  RasterState& r = rasterState();
  r.RasterWords.clear();
  r.RasterWords.shrink_to_fit();
}

}  // namespace

// sizeRaster is called only for a new document; if it fails, the hardcopy is marked closed and
// nothing is begun.
void YYRasterDriverBegin(bool (*sizeRaster)()) {
  const bool newDocument = deviceParams().code >= 1;
  if (newDocument && !sizeRaster()) {
    graphicsState().hardcopyOpen = 0;
    return;
  }
  YYRasterise(kOpBegin);
  // Clearing follows the begin, which sets up the layout and its background, and is skipped when
  // the hardcopy is no longer open.
  if (newDocument && graphicsState().hardcopyOpen >= 1) YYRasterise(kOpClearSurface);
}

// Requests without a case here are ignored.
void YYRasterise(int opcode) {
  switch (opcode) {
    case kOpStart: rasterStart(); return;
    case kOpLine: rasterLine(); return;
    case kOpColour: rasterColour(); return;
    case kOpEllipseTwoColour:
    case kOpParallelogramTwoColour:
    case kOpRectangleTwoColour:
    case kOpTriangleTwoColour:
    case kOpPolygonTwoColour: rasterShape(opcode); return;
    case kOpClearSurface: rasterClear(); return;
    case kOpBegin: rasterBegin(); return;
    case kOpEndHardcopy: rasterEnd(); return;
    case kOpClip: rasterClip(); return;
    case kOpLineType: rasterLineType(); return;
    case kOpPenWidth: rasterLineWidth(); return;
    case kOpPolyline: rasterPolyline(); return;
    case kOpPaletteEntry: rasterPaletteEntry(); return;
    case kOpShadedPolygon: rasterShadedFill(); return;
    default: return;
  }
}

}  // namespace orva
