/*
 * Keeps the text fields of the shared graphics state in step with the surface, the hardcopy page
 * and the clip area. A rescale stores the reference sizes and the aspect, then re-runs the angle
 * and font steps, which derive their own fields and announce the change to the devices. The sizes
 * have to be stored first, because with the screen off the font step divides by them.
 */
#include "toolkit/graphics/text_state.h"

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"

#include <array>
#include <cmath>

namespace orva {

namespace {

constexpr float kDegreesToRadians = 0.017453292f;
constexpr float kFullTurn = 360.0f;
constexpr int kFirstDeviceCellFamily = 101;
constexpr int kLastDeviceCellFamily = 103;

bool isTurned(int orientation) { return orientation == 90 || orientation == 270; }

// The angle reduced to 0 <= angle < 360.
float reducedAngle(float angle) {
  if (!std::isfinite(angle)) return 0.0f;
  // The angle plus enough whole turns to make it positive, then the remainder of a turn.
  constexpr double kTurn = kFullTurn;
  // Adding one turn more than the angle contains makes the sum positive: -450 holds one whole
  // turn, so 720 is added and 270 remains; 450 becomes 1170 and leaves 90.
  const double turns = std::floor(std::fabs(static_cast<double>(angle)) / kTurn) + 1.0;
  float reduced = std::fmod(angle + static_cast<float>(turns * kTurn), kFullTurn);
  if (reduced < 0.0f) reduced += kFullTurn;
  // A tiny negative remainder plus 360 can round to exactly 360, which becomes 0 here to keep the
  // upper bound exclusive.
  return reduced < kFullTurn ? reduced : 0.0f;
}

// Stores the cosine, then the sine multiplied and divided by the aspect: 90 degrees with aspect 2
// gives about 0, 2 and 0.5.
void storeDirection(std::array<float, 3>& direction, float degrees, float aspect) {
  const float radians = degrees * kDegreesToRadians;
  direction = {std::cos(radians), std::sin(radians) * aspect, std::sin(radians) / aspect};
}

// The text reference sizes of the surface, the hardcopy page and the clip area, each pair in
// orientation order.
struct TextReferences {
  float surfaceX = 0.0f, surfaceY = 0.0f, pageX = 0.0f, pageY = 0.0f, areaX = 0.0f, areaY = 0.0f;
  bool operator==(const TextReferences&) const = default;
};

// a and b in orientation order: exchanged for orientations 90 and 270.
std::array<float, 2> inOrientationOrder(const GraphicsState& s, float a, float b) {
  return isTurned(s.orientation) ? std::array{b, a} : std::array{a, b};
}

TextReferences textReferencesNow(const GraphicsState& s) {
  const auto [surfaceX, surfaceY] = inOrientationOrder(s, s.surfaceMaxX, s.surfaceMaxY);
  const auto [pageX, pageY] = inOrientationOrder(s, s.hardcopyInfo.pageWidth, s.hardcopyInfo.pageHeight);
  const auto [areaX, areaY] = inOrientationOrder(s, s.clipWidth, s.clipHeight);
  return {surfaceX, surfaceY, pageX, pageY, areaX, areaY};
}

TextReferences textReferencesStored(const GraphicsState& s) {
  return {s.textRefSurfaceX, s.textRefSurfaceY, s.textRefPageX, s.textRefPageY, s.textRefAreaX, s.textRefAreaY};
}

}  // namespace

// A NaN fails the comparisons and so gives 1 as well.
float aspectRatio(float a, float b) { return a > 0.0f && b > 0.0f ? a / b : 1.0f; }

void YYTextRescale() {
  GraphicsState& s = graphicsState();
  const TextReferences now = textReferencesNow(s);
  s.textRefSurfaceX = now.surfaceX;
  s.textRefSurfaceY = now.surfaceY;
  s.textRefPageX = now.pageX;
  s.textRefPageY = now.pageY;
  s.textRefAreaX = now.areaX;
  s.textRefAreaY = now.areaY;
  if (s.screenOn != 0) {
    const auto [width, height] =
        inOrientationOrder(s, static_cast<float>(s.surfaceWidth), static_cast<float>(s.surfaceHeight));
    s.textAspect = aspectRatio(width, height);
  } else {
    s.textAspect = aspectRatio(s.textRefPageX, s.textRefPageY);
  }
  YYTextAngle(s.textAngle);
  YYTextFontApply();
}

bool textReferencesFollowSurface() {
  const GraphicsState& s = graphicsState();
  // Exact float comparison is enough, since a rescale stores the results of this same computation
  // and unchanged inputs reproduce them.
  return textReferencesStored(s) == textReferencesNow(s);
}

void YYTextAngle(float angle) {
  GraphicsState& s = graphicsState();
  s.textAngle = reducedAngle(angle);
  s.totalAngle = std::fmod(s.textAngle + static_cast<float>(s.orientation), kFullTurn);
  const auto width = static_cast<float>(s.surfaceWidth);
  const auto height = static_cast<float>(s.surfaceHeight);
  float aspect = s.orientation % 180 == 0 ? aspectRatio(width, height) : aspectRatio(height, width);
  // While the clip rectangle follows the area, the ratios cancel at orientation 0: a surface of
  // 800 x 600, a clip of 400 x 600 and fractions 0.5 x 1 give 4/3 x 3/2 x 1/2 = 1.
  aspect *= aspectRatio(s.clipHeight, s.clipWidth) * aspectRatio(s.areaWidth, s.areaHeight);
  storeDirection(s.textDirection, s.textAngle, aspect);
  storeDirection(s.totalDirection, s.totalAngle, aspect);
  YYDeviceDispatch(kOpTextAngle);
  YYHardCopyGate(kOpTextAngle);
}

void YYTextFontApply() {
  GraphicsState& s = graphicsState();
  s.effectiveFamily = s.fontFamily != 0 ? s.fontFamily : (s.textQuality == 0 ? 1 : 2);
  // Stands before the screen tests so that the hardcopy side gets the font even with the screen
  // off or in stroke mode.
  YYHardCopyGate(kOpFont);
  if (s.screenOn == 0) {
    // A surface of 800, a character width of 0.02 and an area of 400 give 800 / 8 = 100 cells; a
    // zero character width gives 1.
    s.cellsAcross = aspectRatio(s.textRefSurfaceX, s.charWidth * s.textRefAreaX);
    s.cellsDown = aspectRatio(s.textRefSurfaceY, s.charHeight * s.textRefAreaY);
    return;
  }
  if (s.strokeMode != 0) return;
  YYDeviceDispatch(kOpFont);
  // Follows the dispatch so that these cell counts replace any that were stored during it.
  if (s.fontFamily >= kFirstDeviceCellFamily && s.fontFamily <= kLastDeviceCellFamily) {
    s.cellsAcross = aspectRatio(static_cast<float>(s.surfaceWidth), static_cast<float>(s.deviceCellWidth));
    s.cellsDown = aspectRatio(static_cast<float>(s.surfaceHeight), static_cast<float>(s.deviceCellHeight));
  }
}

}  // namespace orva
