// The screen driver's palette (opcodes 28 and 35). Only a screen of exactly 256 colours has one;
// there the colours drawn are those of the driver's palette entries, and changes come one at a
// time or in batches that put the palette into effect once, at their last change. On any screen
// the two current colours are selected again afterwards, so that the pen takes up a new value.

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"

namespace orva {

namespace {

constexpr int kBatchOpen = 3;

// Stages of a palette change: 0 a single change, 1 the first of a batch, 2 a further one, 3 the last.
enum Stage : int { kSingle = 0, kFirst = 1, kFurther = 2, kLast = 3 };

void YYGdiPaletteEntry(int deviceIndex, int rgb, int stage) {
  ScreenDriverState& driver = screenDriverState();
  if (deviceIndex >= 0 && deviceIndex < kScreenPaletteSize) {
    driver.palette[static_cast<std::size_t>(deviceIndex)] = rgb & 0xFFFFFF;
  }
  if (stage == kSingle || stage == kLast) ++driver.paletteRealised;
}

// The previous and then the current colour selected again (from the RGB values given).
void reselectColours(int previousRgb, int currentRgb) {
  const GraphicsState& s = graphicsState();
  YYGdiColour(s.prevDevColour, previousRgb);
  YYGdiColour(s.curDevColour, currentRgb);
}

}  // namespace

bool paletteScreen() { return graphicsState().deviceColours == kPaletteScreenColours; }

void paletteEntryOpcode() {
  ScreenDriverState& driver = screenDriverState();
  const DeviceParams& p = deviceParams();
  const int deviceIndex = p.code;
  const int rgb = p.ix[0];
  const bool moreToFollow = p.ix[3] != 0;
  if (paletteScreen()) {
    int held = rgb;
    YYPaletteEntry(deviceIndex, held);
    if (held == rgb) {
      if (driver.paletteBatch == kBatchOpen && !moreToFollow) {
        YYGdiPaletteEntry(deviceIndex, rgb, kLast);
        driver.paletteBatch = 0;
      }
    } else if (!moreToFollow) {
      YYGdiPaletteEntry(deviceIndex, rgb, driver.paletteBatch);
      driver.paletteBatch = 0;
    } else {
      YYGdiPaletteEntry(deviceIndex, rgb, driver.paletteBatch == 0 ? kFirst : kFurther);
      driver.paletteBatch = kBatchOpen;
    }
  }
  const GraphicsState& s = graphicsState();
  if (s.colourModel == kPaletteModel && (deviceIndex == s.curDevColour || deviceIndex == s.prevDevColour)) {
    reselectColours(s.prevRgb, s.curRgb);
  }
}

void paletteReloadOpcode() {
  if (paletteScreen()) {
    for (int entry = 0; entry < kScreenPaletteSize; ++entry) {
      int rgb = 0;
      YYPaletteEntry(entry, rgb);
      YYGdiPaletteEntry(entry, rgb, entry == 0 ? kFirst : (entry == kScreenPaletteSize - 1 ? kLast : kFurther));
    }
  }
  const GraphicsState& s = graphicsState();
  int previousRgb = s.prevRgb;
  int currentRgb = s.curRgb;
  if (s.colourModel == kPaletteModel) {
    YYPaletteEntry(s.prevIndex, previousRgb);
    YYPaletteEntry(s.curIndex, currentRgb);
  }
  reselectColours(previousRgb, currentRgb);
}

}  // namespace orva
