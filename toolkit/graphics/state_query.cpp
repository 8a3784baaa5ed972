/*
 * Answers numeric state inquiries by reading the graphics state, the device information and the
 * current stroke font, changing none of them. IGrStateQuery is the front door: it maps its own
 * code numbers onto the lookups for device, drawing attributes and destination, whose numbering
 * differs from its own. An unknown code gives 0, which a caller cannot tell from a real value of
 * 0.
 */
#include "toolkit/graphics/state_query.h"

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/window/windows.h"

#include <cstddef>
#include <cstdlib>

namespace orva {

namespace {

constexpr int kHardcopySet = 2;
constexpr int kStrokeTextSelected = 1;
constexpr int kDeviceFontBase = 100;

// Positions count from 1, so position 5 reads index 4; '7' there gives 7, while a blank or letter
// gives 0. The range is not checked here: YYInfoGraphics passes 1 to 29, and the string must be at
// least that long.
int capabilityDigit(const DeviceInformation& info, int position) {
  const char c = info.capabilities[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Any model other than RGB is answered with the palette number.
int colourOfModel(const GraphicsState& s, int index, int rgb) { return s.colourModel == kRgbModel ? rgb : index; }

}  // namespace

int YYInfoGraphics(int code, int device) {
  const GraphicsState& s = graphicsState();
  // Only device 2 selects the hardcopy; every other number reads the screen set.
  const bool hardcopy = device == kHardcopySet;
  const DeviceInformation& info = hardcopy ? s.hardcopyInfo : s.screenInfo;
  if (code >= 1 && code <= 29) return capabilityDigit(info, code);
  switch (code) {
    case 30: return hardcopy ? info.colourCount : s.deviceColours;
    case 31: return hardcopy ? 0 : s.windowColours;
    case 38: return info.textCapability;
    case 40: return info.textRotation;
    case 41: return info.platformWord;
    // Any non-zero word is reduced to 1, so callers get a plain flag.
    case 42: return info.directRgb != 0 ? 1 : 0;
    case 47: return info.wholeStringText;
    case 48: return info.textBox;
    case 49: return info.gradientFill;
    default: return 0;
  }
}

int YYInfoDrawing(int code) {
  const GraphicsState& s = graphicsState();
  switch (code) {
    case 1: return colourOfModel(s, s.prevIndex, s.prevRgb);
    case 2: return colourOfModel(s, s.curIndex, s.curRgb);
    case 3: return s.colourModel == kRgbModel ? 24 : 8;
    case 4: return s.lineType;
    case 5: return s.drawMode;
    // The sign of the style is dropped: -3 and 3 are both reported as 3.
    case 6: return std::abs(s.hatchStyle);
    case 7: return s.hatchDensity;
    case 8: return s.hatchDirection;
    case 9: return s.outlineFill;
    // The offset keeps device fonts apart from the stroke answer 1: family 1 is reported as 101.
    case 10: return s.strokeMode == 1 ? kStrokeTextSelected : kDeviceFontBase + s.fontFamily;
    case 11: return s.textStyle;
    case 12: return s.textQuality;
    case 13: return s.justifyHorizontal;
    case 14: return s.stacked;
    case 15: return s.justifyVertical;
    case 16: return s.aspectCheckScreen;
    case 17: return s.aspectCheckHardcopy;
    // This value lives in the stroke font table, not in GraphicsState, so it changes when another
    // font is made current.
    case 18: return currentStrokeFont().fontNumber;
    case 19: return s.deviceCellWidth;
    case 20: return s.deviceCellHeight;
    default: return 0;
  }
}

int YYInfoDestination(int code) {
  const GraphicsState& s = graphicsState();
  switch (code) {
    case 1: return s.destKind;
    case 2: return s.destNumber;
    case 3: return s.destKind == kDestDialogField ? s.destNumber : 0;
    case 4: return s.surfaceWidth;
    case 5: return s.surfaceHeight;
    default: return 0;
  }
}

int IGrStateQuery(int code) {
  // These codes keep their number in YYInfoGraphics. The device argument is left at its default of
  // 1, so hardcopy information cannot be reached from here.
  if ((code >= 1 && code <= 31) || code == 38 || (code >= 40 && code <= 42) || (code >= 47 && code <= 49)) {
    return YYInfoGraphics(code);
  }
  switch (code) {
    // The fraction is lost: an aspect of 1.9 is reported as 1.
    case 32: return truncToInt(graphicsState().textAspect);
    case 33: return 5;
    case 34: return YYInfoDrawing(1);
    case 35: return YYInfoDrawing(2);
    case 36: return YYInfoDrawing(4);
    case 37: return YYInfoDrawing(5);
    case 39: return YYInfoDrawing(18);
    case 43: return YYInfoDestination(1);
    case 44: return YYInfoDestination(2);
    case 45: return WScreenQuery(6);
    case 46: return WScreenQuery(7);
    default: return 0;
  }
}

}  // namespace orva
