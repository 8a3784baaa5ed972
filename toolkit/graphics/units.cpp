#include "toolkit/graphics/units.h"

#include "toolkit/core/error_report.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_errors.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/core/truncation.h"

#include <cmath>
#include <cstdint>

namespace orva {

namespace {

constexpr float kClipTolerance = 0.001f;  // the inside test box is the clip rectangle widened by this

bool isUnitRange(float low, float high) {
  return high > low && std::isfinite(low) && std::isfinite(high) && std::isfinite(high - low);
}

bool isAreaRange(float low, float high) { return low >= 0.0f && low < 1.0f && high > 0.0f && high <= 1.0f && high > low; }

// Stores the range low..high, or 0..1 with a report of the code when it is not valid.
void storeRange(bool valid, float low, float high, float& lowField, float& highField, int code, const char* name) {
  if (valid) {
    lowField = low;
    highField = high;
    return;
  }
  lowField = 0.0f;
  highField = 1.0f;
  WErrorReport(code, name);
}

// The inclusive pixel count from a to b, kept in the int range.
std::int32_t pixelSpan(std::int32_t a, std::int32_t b) {
  return truncToInt(static_cast<double>(b) - static_cast<double>(a) + 1.0);
}

// A device position to its pixel: non-negative positions are truncated, negative ones first
// lowered by 0.999 so that they fall into the pixel to their left.
std::int32_t pixelOf(float position) {
  return truncToInt(position >= 0.0f ? position : position - 0.999f);
}

// Row iy counted from the other edge of a surface of the given height.
std::int32_t flippedRow(std::int32_t height, std::int32_t iy) {
  return truncToInt(static_cast<double>(height) - static_cast<double>(iy) - 1.0);
}

}  // namespace

void IGrUnits(float x0, float y0, float x1, float y1) {
  GraphicsState& state = graphicsState();
  storeRange(isUnitRange(x0, x1), x0, x1, state.unitsX0, state.unitsX1, kErrorUnitRange, "IGrUnits");
  storeRange(isUnitRange(y0, y1), y0, y1, state.unitsY0, state.unitsY1, kErrorUnitRange, "IGrUnits");
  state.unitsWidth = state.unitsX1 - state.unitsX0;
  state.unitsHeight = state.unitsY1 - state.unitsY0;
  if (state.refLock == 0) {
    state.refUnitsWidth = state.unitsWidth;
    state.refUnitsHeight = state.unitsHeight;
  }
}

void IGrArea(float x0, float y0, float x1, float y1) {
  GraphicsState& state = graphicsState();
  storeRange(isAreaRange(x0, x1), x0, x1, state.areaX0, state.areaX1, kErrorAreaRange, "IGrArea");
  storeRange(isAreaRange(y0, y1), y0, y1, state.areaY0, state.areaY1, kErrorAreaRange, "IGrArea");
  const auto width = static_cast<float>(state.surfaceWidth);
  const auto height = static_cast<float>(state.surfaceHeight);
  YYClipSet(state.areaX0 * width, state.areaY0 * height, state.areaX1 * width, state.areaY1 * height);
  if (state.selectingWindow != 0) return;
  YYHardCopyGate(kOpClip);
  if (state.refLock != 0) return;
  state.areaWidth = state.areaX1 - state.areaX0;
  state.areaHeight = state.areaY1 - state.areaY0;
  YYTextRescale();
}

void YYClipSet(float x0, float y0, float x1, float y1) {
  GraphicsState& state = graphicsState();
  const float maxX = static_cast<float>(state.surfaceWidth) - kSurfaceMargin;
  const float maxY = static_cast<float>(state.surfaceHeight) - kSurfaceMargin;
  // Written so that a NaN takes the limit.
  state.clipX0 = x0 > 0.0f ? x0 : 0.0f;
  state.clipY0 = y0 > 0.0f ? y0 : 0.0f;
  state.clipX1 = x1 < maxX ? x1 : maxX;
  state.clipY1 = y1 < maxY ? y1 : maxY;
  state.clipTestX0 = state.clipX0 - kClipTolerance;
  state.clipTestY0 = state.clipY0 - kClipTolerance;
  state.clipTestX1 = state.clipX1 + kClipTolerance;
  state.clipTestY1 = state.clipY1 + kClipTolerance;
  state.clipIX0 = truncToInt(state.clipX0);
  state.clipIY0 = truncToInt(state.clipY0);
  state.clipIX1 = truncToInt(state.clipX1);
  state.clipIY1 = truncToInt(state.clipY1);
  state.clipIWidth = pixelSpan(state.clipIX0, state.clipIX1);
  state.clipIHeight = pixelSpan(state.clipIY0, state.clipIY1);
  state.clipWidth = state.clipX1 - state.clipX0;
  state.clipHeight = state.clipY1 - state.clipY0;
  YYDeviceDispatch(kOpClip);
}

// The scale factors are formed first, so that a position near the float limit is not lost to an
// overflow of an intermediate product.
void YYUnitsToDevice(float x, float y, float& dx, float& dy) {
  const GraphicsState& s = graphicsState();
  const float u = x - s.unitsX0;
  const float v = y - s.unitsY0;
  const float acrossPerX = s.clipWidth / s.unitsWidth;   // device x per user x
  const float upPerY = s.clipHeight / s.unitsHeight;      // device y per user y
  const float acrossPerY = s.clipWidth / s.unitsHeight;  // turned by 90 or 270 degrees
  const float upPerX = s.clipHeight / s.unitsWidth;
  switch (s.orientation) {
    case 0:
      dx = s.clipX0 + u * acrossPerX;
      dy = s.clipY0 + v * upPerY;
      break;
    case 90:
      dx = s.clipX1 - v * acrossPerY;
      dy = s.clipY0 + u * upPerX;
      break;
    case 180:
      dx = s.clipX1 - u * acrossPerX;
      dy = s.clipY1 - v * upPerY;
      break;
    case 270:
      dx = s.clipX0 + v * acrossPerY;
      dy = s.clipY1 - u * upPerX;
      break;
    default:
      break;
  }
}

void YYDeviceToUnits(float dx, float dy, float& x, float& y) {
  const GraphicsState& s = graphicsState();
  const float xPerAcross = s.unitsWidth / s.clipWidth;
  const float yPerUp = s.unitsHeight / s.clipHeight;
  const float yPerAcross = s.unitsHeight / s.clipWidth;
  const float xPerUp = s.unitsWidth / s.clipHeight;
  switch (s.orientation) {
    case 0:
      x = s.unitsX0 + (dx - s.clipX0) * xPerAcross;
      y = s.unitsY0 + (dy - s.clipY0) * yPerUp;
      break;
    case 90:
      x = s.unitsX0 + (dy - s.clipY0) * xPerUp;
      y = s.unitsY0 + (s.clipX1 - dx) * yPerAcross;
      break;
    case 180:
      x = s.unitsX0 + (s.clipX1 - dx) * xPerAcross;
      y = s.unitsY0 + (s.clipY1 - dy) * yPerUp;
      break;
    case 270:
      x = s.unitsX0 + (s.clipY1 - dy) * xPerUp;
      y = s.unitsY0 + (dx - s.clipX0) * yPerAcross;
      break;
    default:
      break;
  }
}

void IGrPixelToUnits(int ix, int iy, float& x, float& y, int fromTop) {
  const std::int32_t row = fromTop != 0 ? flippedRow(graphicsState().surfaceHeight, iy) : iy;
  YYDeviceToUnits(static_cast<float>(ix) + 0.5f, static_cast<float>(row) + 0.5f, x, y);
}

void IGrUnitsToPixel(float x, float y, int& ix, int& iy, int fromTop) {
  float dx = 0.0f;
  float dy = 0.0f;
  YYUnitsToDevice(x, y, dx, dy);
  ix = pixelOf(dx);
  iy = pixelOf(dy);
  if (fromTop != 0) iy = flippedRow(graphicsState().surfaceHeight, iy);
}

}  // namespace orva
