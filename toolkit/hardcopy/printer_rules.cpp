/*
 * Computes printed colours and pen widths purely from the arguments, without reading or changing
 * any state.
 */
#include "toolkit/hardcopy/printer_rules.h"

#include "toolkit/core/truncation.h"

#include <algorithm>
#include <cstdint>

namespace orva {

namespace {

constexpr int kFull = 255;
constexpr int kNearBlack = 9;
constexpr int kNearWhite = 246;
constexpr int kTenthsOfPoint = 720;

PrinterRgb turned(PrinterRgb c) { return {kFull - c.red, kFull - c.green, kFull - c.blue}; }

int widthAt(int option, int dpi) {
  return std::max(1, truncToInt(static_cast<double>(option) * dpi / kTenthsOfPoint + 0.5));
}

}  // namespace

PrinterRgb applyColourMode(int mode, PrinterRgb colour) {
  if (mode == 1) return turned(colour);
  if (mode == 2) {
    // The two limits mirror each other: 9 turns into 246 and back, so turning twice restores the
    // colour.
    const bool black = colour.red <= kNearBlack && colour.green <= kNearBlack && colour.blue <= kNearBlack;
    const bool white = colour.red >= kNearWhite && colour.green >= kNearWhite && colour.blue >= kNearWhite;
    if (black || white) return turned(colour);
  }
  return colour;
}

PrinterRgb monochrome(bool white) { return white ? PrinterRgb{kFull, kFull, kFull} : PrinterRgb{}; }

int printerPenWidth(int lineWidthOption, int dpiX, int dpiY) {
  // Option 20 at 300 dpi gives 8.33, rounded to 8 each way, and (16 - 2) / 2 is 7. Option 0 gives
  // 1 each way and so pen 0. The 64-bit sum cannot overflow for huge widths.
  const std::int64_t sum = std::int64_t{widthAt(lineWidthOption, dpiX)} + widthAt(lineWidthOption, dpiY);
  return static_cast<int>(std::min<std::int64_t>((sum - 2) / 2, kLargestPrinterPen));
}

}  // namespace orva
