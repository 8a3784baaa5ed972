#pragma once
// The text state's reaction to area, page and font changes: the text reference sizes, the text
// angle with its direction factors, and the font announced to the devices.

#include <numbers>

namespace orva {

// Text angles are in degrees; directions worked out in radians turn into them by this factor.
inline constexpr float kDegreesPerRadian = 180.0f / std::numbers::pi_v<float>;

// a over b; 1 when either is not a positive number, so that a surface or area of no size gives no
// infinite or undefined factor.
float aspectRatio(float a, float b);

// Recomputes the text scaling inputs after an area or page change: the reference sizes of the
// surface, the hardcopy page and the area (in orientation order) and textAspect; then re-applies
// the text angle and the font.
void YYTextRescale();

// Whether the stored text reference sizes are those YYTextRescale would store now.
bool textReferencesFollowSurface();

// Stores the angle reduced to 0 <= angle < 360 (a value that is not finite counts as 0), the
// total angle with the orientation, and the direction factors cos, sin x r and sin / r of both
// (r the aspect ratio of the surface, area and fractions); sends opcode 33 to both paths.
void YYTextAngle(float angle);

// Recomputes the effective family and announces the font: opcode 21 to the hardcopy side; with the
// screen off, the cells across and down from the character size; with the screen on and stroke
// mode off, opcode 21 to the screen side, which sets the cells for its font (for families
// 101..103 they follow from the device cell size).
void YYTextFontApply();

}  // namespace orva
