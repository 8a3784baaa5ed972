/*
 * Draws a hardcopy on a raster and writes each finished page as commands for the selected printer
 * type. Selecting fills the options from that type, beginning allocates the raster through
 * printerFileRaster, and opcodes without a case here go to the raster device. The page writer
 * reads the raster through a dot routine chosen by family, bits per pixel and orientation. In
 * colour that routine depends on CurrentPass in the shared PrinterFileState, which the writer must
 * set before it reads the dots of a pass.
 */
#include "toolkit/hardcopy/printer_file_driver.h"

#include "toolkit/core/error_report.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/bit_image_driver.h"
#include "toolkit/hardcopy/colour_pattern.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/plot_file.h"
#include "toolkit/hardcopy/raster_device.h"
#include "toolkit/hardcopy/raster_state.h"

#include <algorithm>

namespace orva {

namespace {

constexpr int kErrorPrinterRasterTooLarge = 34;  // "Requested page size too large for raster image buffer"
constexpr int kPrinterOrientationOption = 5;
constexpr int kPrinterResolutionOption = 13;
// All three plane bits set, binary 111.
constexpr std::uint32_t kBlackPixel = 7;

bool printerPageTurned() { return hardcopyOption(kPrinterOrientationOption) == 1; }

void printerFileSelect() {
  // The raster device's own start runs first, so that the values set below are the ones that
  // stand.
  YYRasterise(kOpStart);
  const DeviceTypes& types = hardcopyState().types;
  const bool laterFamily = types.family > 5;
  // The page is 576 by 432 points, 8 by 6 inches. Families above 5 also get margins and start with
  // the page turned.
  for (const auto& [option, value] :
       {std::pair{1, 576}, {2, 432}, {3, laterFamily ? 100 : 0}, {4, laterFamily ? 70 : 0}, {kPrinterOrientationOption, laterFamily ? 1 : 0},
        {kPrinterResolutionOption, std::min(types.resolutionCount, 2)}, {19, 3}, {20, 0}, {24, std::min(types.option24Limit, 2)}}) {
    hardcopyOption(option) = value;
  }
  hardcopyState().types.resolution = std::min(types.resolutionCount, 2);
  DeviceInformation& report = graphicsState().hardcopyInfo;
  // One plane gives 2 colours, three planes give 8.
  report.colourCount = 1 << types.planes;
  report.capabilities = "00000111111111110010011011000";
  YYPageAspect();
  HardcopyState& hardcopy = hardcopyState();
  hardcopy.PrintCommandAllowed = 1;
  hardcopy.DefaultFileName = "ridezeva.zad";
  hardcopy.DriverCode = kPrinterFileDevice;
}

// The vertical resolution at horizontal resolution r: the band's dot spacing for the dot matrix.
float printerVerticalResolution(const DeviceTypes& types, int r) {
  if (types.family >= 6) return static_cast<float>(r);
  if (types.family == 5) return 180.0f;
  // One band of familyWord1 pins covers familyWord2 / 216 inch: words 8 and 24 give 72 lines per
  // inch. Above 100 dots across the figure doubles to 144, matching the two interleaved passes set
  // in printerFileRaster.
  const float lines = 216.0f * static_cast<float>(types.familyWord1) / static_cast<float>(types.familyWord2);
  return r > 100 ? 2.0f * lines : lines;
}

// Sizes and allocates the raster at the current resolution, falling back to lower ones of the
// printer type; error 34 when none fits. The fallback stays current.
bool printerFileRaster() {
  RasterState& r = rasterState();
  DeviceTypes& types = hardcopyState().types;
  PrinterFileState& state = printerFileState();
  const int planes = hardcopyOption(kColourModeOption) == 1 ? 1 : types.planes;
  r.Planes = planes;
  r.BitsPerPixel = planes == 1 ? 1 : 3;
  r.ColourKind = planes == 1 ? 0 : types.colourKind;
  if (planes == 1) graphicsState().hardcopyInfo.directRgb = 0;
  // With red, green and blue planes, empty paper is the pixel with all bits set; otherwise it is
  // 0.
  r.RasterBackground = planes == 3 && types.colourKind == kRgbPrinterPlanes ? kBlackPixel : 0U;
  const bool turned = printerPageTurned();
  // Starts at the current choice and moves up the list, so index 2 of 4 tries 2, 3 and 4; an entry
  // of 0 or less ends the list early.
  for (int i = std::max(types.resolution, 1); i <= types.resolutionCount; ++i) {
    const int resolution = types.resolutions[static_cast<std::size_t>(i - 1)];
    if (resolution <= 0) break;
    r.ResolutionX = static_cast<float>(resolution);
    r.ResolutionY = printerVerticalResolution(types, resolution);
    const double across = hardcopyOption(1) / 72.0;
    const double down = hardcopyOption(2) / 72.0;
    // On a turned page the printed lines run along the raster's height, so the two resolutions
    // change places. For 8 by 6 inches at 100 by 200 dots per inch, the raster is 1600 by 600,
    // printed as 1600 lines of 600 dots; upright it is 800 by 1200.
    const int width = truncToInt(across * double{turned ? r.ResolutionY : r.ResolutionX});
    const int height = truncToInt(down * double{turned ? r.ResolutionX : r.ResolutionY});
    // A size that cannot be laid out or allocated is passed over quietly; the error is reported
    // once, after the last try.
    if (!YYRasterGeometry(r, width, height) || !YYRasterAllocate(r)) continue;
    r.ClearWords = r.TotalWords;
    types.resolution = i;
    hardcopyOption(kPrinterResolutionOption) = i;
    state.Resolution = resolution;
    state.LineLength = turned ? height : width;
    state.LineCount = turned ? width : height;
    state.PassCount = types.family <= 4 && resolution > 100 ? 2 : 1;
    return true;
  }
  WErrorReport(kErrorPrinterRasterTooLarge, routineName().str());
  return false;
}

DotRoutine dotRoutineOf(int family, int bitsPerPixel, bool turned) {
  if (family >= 7) return turned ? YYDotPlaneTurned : YYDotPlane;
  if (family == 6) {
    if (bitsPerPixel == 1) return turned ? YYDotMonoTurnedP2 : YYDotMonoP2;
    return turned ? YYDotColourTurnedP2 : YYDotColourP2;
  }
  if (bitsPerPixel == 1) return turned ? YYDotMonoTurned : YYDotMono;
  // No turned variant is chosen here because YYDotColour looks up the orientation itself.
  return YYDotColour;
}

void printerFilePrint() {
  HardcopyState& hardcopy = hardcopyState();
  // A page without drawing sends nothing to the file.
  if (!hardcopy.PageDirty) return;
  PrinterFileState& state = printerFileState();
  // Must come before the page write, which sends the control sequences built here.
  YYPrinterFileWrite(state.LineLength, state.LineCount);
  YYPrinterPageWrite(kPlotFileSlot, dotRoutineOf(hardcopy.types.family, rasterState().BitsPerPixel, printerPageTurned()));
  hardcopy.PageDirty = false;
  // The next page starts on an empty raster.
  YYRasterise(kOpClearSurface);
}

// The raster pixel of dot p of line q, read upright or turned.
std::uint32_t pixelOfDot(int p, int q, bool turned) {
  const RasterState& r = rasterState();
  return turned ? YYRasterPixel(r, r.LastColumn - q, r.LastRow - p) : YYRasterPixel(r, p, r.LastRow - q);
}

// Keeps black out of the colour passes so that it is printed once, in black. Value 5 (binary 101)
// prints in passes 2 and 0; value 7 prints only in pass -1.
bool colourDot(std::uint32_t value) {
  const int pass = printerFileState().CurrentPass;
  if (pass < 0) return value == kBlackPixel;
  return ((value >> pass) & 1U) != 0 && value != kBlackPixel;
}

}  // namespace

PrinterFileState& printerFileState() {
  static PrinterFileState state;
  return state;
}

bool YYDotMono(int p, int q) { return (pixelOfDot(p, q, false) & 1U) != 0; }
bool YYDotMonoTurned(int p, int q) { return (pixelOfDot(p, q, true) & 1U) != 0; }
bool YYDotColour(int p, int q) { return colourDot(pixelOfDot(p, q, printerPageTurned())); }
bool YYDotColourP2(int p, int q) { return colourDot(pixelOfDot(p, q, false)); }
bool YYDotColourTurnedP2(int p, int q) { return colourDot(pixelOfDot(p, q, true)); }
// Black is not singled out here: value 7 sets the dot in all three planes. CurrentPass must not be
// negative, as it is the shift count; pclPage counts it up from 0.
bool YYDotPlane(int p, int q) { return ((pixelOfDot(p, q, false) >> printerFileState().CurrentPass) & 1U) != 0; }
bool YYDotPlaneTurned(int p, int q) { return ((pixelOfDot(p, q, true) >> printerFileState().CurrentPass) & 1U) != 0; }

void YYPrinterFileDriver(int opcode) {
  switch (opcode) {
    case kOpStart:
      if (deviceParams().count == kProbeCount) {
        deviceParams().count = kPrinterFileDevice;
        return;
      }
      printerFileSelect();
      return;
    // The raster driver does the common work of beginning and is handed printerFileRaster to size
    // the page.
    case kOpBegin: YYRasterDriverBegin(printerFileRaster); return;
    case kOpEndPage: printerFilePrint(); return;
    default: YYRasterise(opcode);
  }
}

}  // namespace orva
