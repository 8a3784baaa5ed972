/*
 * Produces an image file from a hardcopy by drawing into a raster in memory and writing it out
 * page by page. YYBitImageDriver routes the opcodes: start sets the defaults, begin passes
 * bitImageRaster on to size and allocate the raster, and unlisted opcodes go straight to the
 * raster device. The end of a page picks the writer and clears the surface, and the end of the
 * hardcopy completes the sizes in a run-length BMP. The steps share the raster state, the hardcopy
 * state and the option words, so begin must have succeeded before a page is written.
 */
#include "toolkit/hardcopy/bit_image_driver.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/image_writers.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/raster_device.h"
#include "toolkit/hardcopy/raster_state.h"

#include <cmath>
#include <limits>
#include <new>
#include <string>

namespace orva {

namespace {

constexpr int kErrorRasterTooLarge = 34;  // "Requested page size too large for raster image buffer"
constexpr int kWidthOption = 1;
constexpr int kHeightOption = 2;
constexpr int kFormatOption = 26;
constexpr float kImageResolution = 150.0f;

// Holds the file name taken at begin, because bitImageEnd has to open the finished file again by
// name.
std::string& imageOutputName() {
  static std::string name;
  return name;
}

// The raster device's own start runs first, so that the options and report values set here are the
// ones that stand.
void bitImageSelect() {
  YYRasterise(kOpStart);
  for (const auto& [option, value] : {std::pair{kWidthOption, 640}, {kHeightOption, 480}, {5, 0}, {kBitsOption, 8},
                                      {kFormatOption, kPngFormat}}) {
    hardcopyOption(option) = value;
  }
  DeviceInformation& report = graphicsState().hardcopyInfo;
  report.colourCount = 256;
  report.capabilities = "00000111111111110010011111000";
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PrintCommandAllowed = 0;
  hardcopy.DefaultFileName = "qelvplot.png";
  hardcopy.DriverCode = kBitImageDevice;
}

// The raster's background: white paper. Below 24 bits the palette entry nearest white (entry 0 of
// the default palette; the plots' palette puts black there), blank on one bit.
std::uint32_t paperBackground(int bits) {
  int white = 0;
  YYNearestColour(kWhiteRgb, white);
  switch (bits) {
    case 24: return 0xFFFFFFFFU;
    // Copies the palette index into all four bytes of a word, one per pixel: index 3 becomes
    // 0x03030303.
    case 8: return static_cast<std::uint32_t>(white) * 0x01010101U;
    case 4: return static_cast<std::uint32_t>(YYMap16(white));
    default: return 0U;
  }
}

// Sizes and allocates the raster; a raster that cannot be allocated is tried again at about nine
// tenths of its words, error 34 reported each time. False (error 34 reported) for a page of no
// size or beyond the largest side, or when nothing could be allocated.
bool bitImageRaster() {
  RasterState& r = rasterState();
  GraphicsState& s = graphicsState();
  const int bits = hardcopyOption(kBitsOption);
  r.BitsPerPixel = bits;
  r.Planes = bits == 4 ? 4 : 1;
  r.ColourKind = 0;
  s.hardcopyInfo.directRgb = bits == 24 ? 1 : 0;
  r.RasterBackground = paperBackground(bits);
  r.ResolutionX = r.ResolutionY = kImageResolution;
  int width = hardcopyOption(kWidthOption);
  int height = hardcopyOption(kHeightOption);
  while (true) {
    if (!YYRasterGeometry(r, width, height)) {
      WErrorReport(kErrorRasterTooLarge, routineName().str());
      return false;
    }
    if (YYRasterAllocate(r)) break;
    const std::int64_t limit = r.TotalWords * 9 / 10;
    WErrorReport(kErrorRasterTooLarge, routineName().str());
    if (limit <= 0) return false;
    // The word count grows with the area, so each side shrinks by the square root of the ratio.
    // For 100000 words the limit is 90000 and the divisor about 1.054, turning 640 x 480 into 607
    // x 455. The option words keep the requested size.
    const double shrink = std::sqrt(static_cast<double>(r.TotalWords) / static_cast<double>(limit));
    width = truncToInt(width / shrink);
    height = truncToInt(height / shrink);
  }
  // The extra word that YYRasterAllocate adds is not counted here.
  r.ClearWords = r.TotalWords;
  imageOutputName() = hardcopyState().OutputFileName;
  return true;
}

// Run-length coding exists for 4 and 8 bits only; at other depths this format is written plain.
// bmpLayout makes the same test, and the two must agree or the sizes of the wrong files would be
// patched.
bool compressedBmp() {
  const int bits = rasterState().BitsPerPixel;
  return hardcopyOption(kFormatOption) == kRunLengthBmpFormat && (bits == 4 || bits == 8);
}

void bitImageEnd() {
  YYRasterise(kOpEndHardcopy);
  if (compressedBmp() && outputFailed() == 0) YYBmpPatchSizes(imageOutputName(), rasterState().BitsPerPixel);
}

// A page that is not dirty writes nothing. Clearing the surface after the write keeps this drawing
// out of the next page.
void bitImagePrint() {
  HardcopyState& hardcopy = hardcopyState();
  if (!hardcopy.PageDirty) return;
  switch (hardcopyOption(kFormatOption)) {
    case kBmpFormat:
    case kRunLengthBmpFormat: YYBmpWrite(); break;
    case kPngFormat: YYPngWrite(); break;
    default: YYPcxWrite();
  }
  hardcopy.PageDirty = false;
  YYRasterise(kOpClearSurface);
}

}  // namespace

bool YYRasterAllocate(RasterState& r) {
  if (r.TotalWords + 1 > rasterWordLimit()) return false;
  try {
    r.RasterWords.assign(static_cast<std::size_t>(r.TotalWords + 1), 0U);
  } catch (const std::bad_alloc&) {
    r.RasterWords.clear();
    return false;
  }
  return true;
}

std::int64_t& rasterWordLimit() {
  static std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  return limit;
}

void YYBitImageDriver(int opcode) {
  switch (opcode) {
    case kOpStart:
      // With the probe value in count, start is only a question: the driver answers with its
      // device number and changes no option or state.
      if (deviceParams().count == kProbeCount) {
        deviceParams().count = kBitImageDevice;
        return;
      }
      bitImageSelect();
      return;
    case kOpBegin: YYRasterDriverBegin(bitImageRaster); return;
    case kOpEndHardcopy: bitImageEnd(); return;
    case kOpEndPage: bitImagePrint(); return;
    default: YYRasterise(opcode);
  }
}

}  // namespace orva
