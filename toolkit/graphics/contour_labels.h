#pragma once
// The text of a contour level's label and the decimal magnitude it is chosen by.

#include "base/fixed_text.h"

namespace orva {

// The toolkit-wide buffer every contour label is written into.
FixedText<200>& contourLabelBuffer();

// log10(|value|); -38 for a value of exactly 0.
float YYLevelMagnitude(float value);

// Writes the label of a level into the label buffer: "0" for 0; a fixed-point number for an
// exponent of -4..0 (and of 1..5 when the decimals option is above 0); the whole part for an
// exponent of 1..5; an exponent form otherwise. Decimals: the option (`contourLabelDecimals`) when it
// is 0 or more, else |exponent| + 1 (+ 2 with flags bit 0, a last "0" then blanked). A leading
// "0" before the point and a trailing ".0" are dropped (0.25 gives .25, -0.5 gives -.5, 12.0 gives
// 12). first and last: the label's first and last positions (from 1) in the buffer.
void YYContourLabel(float value, int exponent, int flags, int& first, int& last);

}  // namespace orva
