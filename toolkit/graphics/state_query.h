#pragma once
// The state query by code.

namespace orva {

// 1..29 digit of the screen's capability string at that position; 30 deviceColours; 31
// windowColours; 32 textAspect truncated; 33 5; 34, 35 previous, current colour (palette index
// in palette mode, RGB value in RGB mode); 36 line type; 37 drawing mode; 38, 40, 41, 47, 48, 49
// the screen's device-text capability, text rotation, platform word, whole-string and text-box
// flags and gradient-fill word; 39 the current stroke font's number; 42 1 when the screen shows
// RGB values directly; 43, 44 destination kind and number; 45, 46 WScreenQuery 6 and 7; any
// other code 0.
int IGrStateQuery(int code);

}  // namespace orva
