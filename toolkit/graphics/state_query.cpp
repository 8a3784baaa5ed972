#include "toolkit/graphics/state_query.h"

#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/core/truncation.h"
#include "toolkit/window/windows.h"

#include <cstddef>

namespace orva {

namespace {

int capabilityDigit(const DeviceInformation& info, int position) {
  const char c = info.capabilities[static_cast<std::size_t>(position - 1)];
  return c >= '0' && c <= '9' ? c - '0' : 0;
}

int colourOfModel(const GraphicsState& s, int index, int rgb) { return s.colourModel == kRgbModel ? rgb : index; }

}  // namespace

int IGrStateQuery(int code) {
  const GraphicsState& s = graphicsState();
  const DeviceInformation& screen = s.screenInfo;
  if (code >= 1 && code <= 29) return capabilityDigit(screen, code);
  switch (code) {
    case 30: return s.deviceColours;
    case 31: return s.windowColours;
    case 32: return truncToInt(s.textAspect);
    case 33: return 5;
    case 34: return colourOfModel(s, s.prevIndex, s.prevRgb);
    case 35: return colourOfModel(s, s.curIndex, s.curRgb);
    case 36: return s.lineType;
    case 37: return s.drawMode;
    case 38: return screen.textCapability;
    case 39: return currentStrokeFont().fontNumber;
    case 40: return screen.textRotation;
    case 41: return screen.platformWord;
    case 42: return screen.directRgb != 0 ? 1 : 0;
    case 43: return s.destKind;
    case 44: return s.destNumber;
    case 45: return WScreenQuery(6);
    case 46: return WScreenQuery(7);
    case 47: return screen.wholeStringText;
    case 48: return screen.textBox;
    case 49: return screen.gradientFill;
    default: return 0;
  }
}

}  // namespace orva
