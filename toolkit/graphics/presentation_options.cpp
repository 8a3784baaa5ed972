/*
 * Stores plot options in the shared presentation state for later drawing, after bringing values
 * into range or dropping them. Small helpers hold the common limits, the angle conversion and the
 * pair test. The rotation and the option colour are kept together with values derived from them,
 * which have to change in the same step. The contour label decimals go to the general graphics
 * state instead.
 */
#include "toolkit/graphics/presentation_options.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/presentation_state.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

constexpr float kRadiansPerDegree = 0.017453292f;

// Written so that a value that is not a number takes the low end.
float fraction(float v) { return v > 1.0f ? 1.0f : (v > 0.0f ? v : 0.0f); }
float notNegative(float v) { return v > 0.0f ? v : 0.0f; }

// k is 0 to 2. An angle of 90 is stored as about 1.5708, while value is stored unchanged.
void angleOption(std::size_t k, float angle, float value) {
  PresentationState& p = presentationState();
  p.optionAngle[k] = angle * kRadiansPerDegree;
  p.optionValue[k] = value;
}

void pairOption(std::array<float, 2>& pair, std::int32_t& enabled, float a, float b) {
  // A pair holding a value that is not a number fails this comparison and disables the option too.
  enabled = a <= b ? 1 : 0;
  if (enabled != 0) pair = {a, b};
}

}  // namespace

void IPgOption1(float angle, float value) { angleOption(0, angle, value); }
void IPgOption2(float angle, float value) { angleOption(1, angle, value); }
void IPgOption3(float angle, float value) { angleOption(2, angle, value); }

void IPgOption4(int colour) {
  PresentationState& p = presentationState();
  // Both forms are set in one call, so a reader can take the one that suits the colour model
  // without converting.
  if (graphicsState().colourModel == kRgbModel) {
    p.optionColourRgb = colour;
    YYNearestColour(colour, p.optionColourIndex);
  } else {
    p.optionColourIndex = colour;
    YYPaletteEntry(colour, p.optionColourRgb);
  }
}

void IPgOption5(int n, int value) {
  if (n >= 1 && n <= kMostDataSets) presentationState().set(n).option5 = value;
}

void IPgOption6(int mode) { presentationState().lineMode = mode; }

void IPgElevation3D(float degrees) {
  const float clamped = degrees > 45.0f ? 45.0f : (degrees > 0.0f ? degrees : 0.0f);
  // 22.5 degrees gives 0.5, the elevation that setViewDefaults starts with.
  presentationState().elevation = clamped / 45.0f;
}

void IPgRotation3D(float degrees) {
  PresentationState& p = presentationState();
  float a = degrees < 360.0f && degrees > -360.0f ? degrees : 0.0f;
  // -90 becomes 270; the cosines below are then those of 225 and 315 degrees, about -0.7071 and
  // 0.7071. setViewDefaults writes the same three fields for a rotation of 0.
  if (a < 0.0f) a += 360.0f;
  p.rotation = a;
  p.cosRotMinus45 = std::cos((a - 45.0f) * kRadiansPerDegree);
  p.cosRotPlus45 = std::cos((a + 45.0f) * kRadiansPerDegree);
}

void IPgOption9(float value) { presentationState().option9 = fraction(value); }
void IPgOption11(float value) { presentationState().option11 = fraction(value); }
void IPgOption12(float value) { presentationState().option12 = fraction(value); }
void IPgOption13(float value) { presentationState().option13 = fraction(value); }
void IPgOption14(float value) { presentationState().option14 = fraction(value); }
void IPgOption17(float value) { presentationState().option17 = fraction(value); }

void IPgOption10(float value) { presentationState().option10 = notNegative(value); }
void IPgOption21(float value) { presentationState().option21To23[0] = notNegative(value); }
void IPgOption22(float value) { presentationState().option21To23[1] = notNegative(value); }
void IPgOption23(float value) { presentationState().option21To23[2] = notNegative(value); }

void IPgOption15(float a, float b) {
  PresentationState& p = presentationState();
  pairOption(p.option15, p.option15Enabled, a, b);
}

void IPgOption16(float a, float b) {
  PresentationState& p = presentationState();
  pairOption(p.option16, p.option16Enabled, a, b);
}

void IPgConFillSteps(int steps) {
  if (steps > 0) presentationState().fillSteps = steps;
}

void IPgOption19(int i, int j) { presentationState().option19 = {i > 1 ? i : 1, j > 1 ? j : 1}; }

void IPgOption20(int decimals) { graphicsState().contourLabelDecimals = decimals < 9 ? decimals : 9; }

}  // namespace orva
