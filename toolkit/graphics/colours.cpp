/*
 * Selects the drawing colour and changes palette entries. A colour travels as a triple of palette
 * index, RGB value and device number; IGrColourN works out the triple and YYColourRestore stores
 * it in the graphics state and announces it. IGrColour reaches the same path by name, and
 * IGrPaletteSetHLS goes through IGrColourFromHLS to IGrPaletteSet. Device calls take their values
 * from shared state or parameters, so these are filled in before each dispatch.
 */
#include "toolkit/graphics/colours.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/colour_helpers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/core/truncation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// The eight named colours by code 0..7 (black, blue, green, cyan, red, magenta, yellow, white).
constexpr std::array<int, 8> kNamedPaletteColours = {223, 159, 95, 127, 31, 191, 63, 0};
// Red is the low byte, so code 1, blue, is 0xFF0000 and code 4, red, is 0x0000FF.
constexpr std::array<int, 8> kNamedRgbColours = {0x000000, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// True when a destination in use needs palette indices rather than RGB values.
bool needsPaletteIndex() {
  const GraphicsState& state = graphicsState();
  return (state.screenOn != 0 && state.screenInfo.directRgb == 0) ||
         (state.hardcopyOpen > 0 && state.hardcopyInfo.directRgb == 0);
}

// Whether setting the colour again would change nothing anywhere: it is the current and the previous
// colour of the graphics state and of the screen driver, and only that driver draws (no recording
// and no hardcopy, whose streams take every colour as it comes). Lines drawn one by one set their
// pen's colour before each.
bool colourAlreadySet(int index, int rgb, int devColour) {
  const GraphicsState& s = graphicsState();
  if (s.recording != 0 || s.hardcopyOpen > 0 || graphicsDevices().screen != &screenDriverDevice()) return false;
  // The previous colour must match too, because setting a colour again still moves the current one
  // into the previous. With red current and blue previous, the first repeat of red has to run, and
  // just the next one can be skipped.
  if (s.curIndex != index || s.prevIndex != index || s.curRgb != rgb || s.prevRgb != rgb ||
      s.curDevColour != devColour || s.prevDevColour != devColour) {
    return false;
  }
  return s.screenOn == 0 || YYGdiColourIsSet(devColour, rgb);
}

int nearestIndex(int rgb) {
  int index = 0;
  YYNearestColour(rgb, index);
  return index;
}

}  // namespace

void IGrColourN(int n) {
  int index = n;
  int rgb = n;
  if (graphicsState().colourModel != kRgbModel) {
    if (n < 0 || n > 255) {
      WErrorReport(kErrorUnknownColour, "IGrColourN");
      return;
    }
    rgb = paletteTables().Palette[static_cast<std::size_t>(n)];
  } else {
    // The search for the nearest entry is put off while no destination needs an index; -1 marks it
    // as pending until IGrTrueColour returns to palette mode.
    index = needsPaletteIndex() ? nearestIndex(rgb) : -1;
  }
  const int devColour = YYDeviceColourIndex(index);
  if (colourAlreadySet(index, rgb, devColour)) return;
  YYColourRestore(index, rgb, devColour, kColourBothSides);
}

void IGrColour(std::string_view name) {
  const int code = YYColourName(name);
  if (code < 0) {
    WErrorReport(kErrorUnknownColour, "IGrColour");
    return;
  }
  // Codes 8 to 15 fold onto the plain colours: bright red, 12, becomes 4.
  const auto plain = static_cast<std::size_t>(code % 8);
  IGrColourN(graphicsState().colourModel == kRgbModel ? kNamedRgbColours[plain] : kNamedPaletteColours[plain]);
}

void IGrTrueColour(int bits) {
  GraphicsState& state = graphicsState();
  if (bits == 24) {
    state.colourModel = kRgbModel;
    return;
  }
  state.colourModel = kPaletteModel;
  // Palette mode works with indices, so both the current and the previous colour get the entry
  // nearest to their RGB value if theirs is still pending.
  if (state.prevIndex == -1) state.prevIndex = nearestIndex(state.prevRgb);
  if (state.curIndex == -1) state.curIndex = nearestIndex(state.curRgb);
}

int IGrColourFromHLS(int hue, int lightness, int saturation) {
  hue = std::clamp(hue, 0, 359);
  lightness = std::clamp(lightness, 0, 100);
  // No lower bound is needed here, as zero and below take the grey path.
  saturation = std::min(saturation, 100);
  if (saturation <= 0) {
    const int grey = lightness * 255 / 100;
    return grey + 256 * grey + 65536 * grey;
  }
  const float l = static_cast<float>(lightness) / 100.0f;
  const float s = static_cast<float>(saturation) / 100.0f;
  const float m2 = lightness < 50 ? l * (1.0f + s) : l + s - l * s;
  // m1 and m2 are the lowest and highest component. Hue 120, lightness 50, saturation 100 gives m2
  // = 1 and m1 = 0; red is then looked up at 120 degrees, green at 0 and blue at 240, which yields
  // 255, 0, 0.
  const float m1 = 2.0f * l - m2;
  const auto h = static_cast<float>(hue);
  return YYHueValue(h, m1, m2) + 256 * YYHueValue(h - 120.0f, m1, m2) + 65536 * YYHueValue(h + 120.0f, m1, m2);
}

int YYHueValue(float hue, float m1, float m2) {
  // fmod keeps the sign of its first argument, so a turn is added first: the -120 that green gets
  // at hue 0 becomes 240.
  const float x = std::fmod(hue + 360.0f, 360.0f);
  float value = m1;
  // The component climbs from m1 to m2 over the first 60 degrees, stays at m2 up to 180, falls
  // back by 240 and rests at m1 for the remainder.
  if (x < 60.0f) {
    value = m1 + (m2 - m1) * x / 60.0f;
  } else if (x < 180.0f) {
    value = m2;
  } else if (x < 240.0f) {
    value = m1 + (m2 - m1) * (240.0f - x) / 60.0f;
  }
  return truncToInt(value * 255.0f);
}

void IGrPaletteSet(int n, int rgb, int flag) {
  if (n < 0 || n > 255) return;
  DeviceParams& params = deviceParams();
  params.ix[0] = rgb;
  params.ix[3] = flag;
  params.code = YYDeviceColourIndex(n);
  params.count = n;
  YYDeviceDispatch(kOpPaletteEntry);
  YYHardCopyGate(kOpPaletteEntry);
  YYPaletteStore(n, rgb);
}

void IGrPaletteSetHLS(int n, int hue, int lightness, int saturation, int flag) {
  IGrPaletteSet(n, IGrColourFromHLS(hue, lightness, saturation), flag);
}

void YYColourRestore(int index, int rgb, int devColour, int target) {
  GraphicsState& state = graphicsState();
  // The shift happens whatever the target is, so a call for one side still changes the state that
  // both sides share.
  state.prevIndex = state.curIndex;
  state.prevRgb = state.curRgb;
  state.prevDevColour = state.curDevColour;
  state.curIndex = index;
  state.curRgb = rgb;
  state.curDevColour = devColour;
  if (target != kColourHardcopySide) YYDeviceDispatch(kOpColour);
  if (target != kColourScreenSide) YYHardCopyGate(kOpColour);
}

}  // namespace orva
