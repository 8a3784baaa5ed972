/*
 * Clears the drawing surface, or the clipped part of it, and ends pages. YYScreenClear asks the
 * device for a full clear when nothing is clipped, and otherwise paints a solid box after
 * switching hatch style, drawing mode and colour in the shared graphics state. IGrEndPage first
 * tells the hardcopy side, then clears the screen unless the options hold it back.
 */
#include "toolkit/graphics/clearing.h"

#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/palette.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/state_save.h"
#include "toolkit/window/windows.h"

#include <cstddef>

namespace orva {

namespace {


bool clipIsWholeSurface(const GraphicsState& s) {
  // The clip corners are inclusive, so on a surface 800 wide the right edge must be 799.
  return s.clipIX0 == 0 && s.clipIY0 == 0 && s.clipIX1 == s.surfaceWidth - 1 && s.clipIY1 == s.surfaceHeight - 1;
}

// The option letter of a page end: the first non-blank character, else the first character,
// else a blank.
char pageOption(std::string_view options) {
  // The position counts from 1 and 0 means that none was found, hence the subtraction below.
  const int first = YYFirstNonBlank(options);
  if (first > 0) return options[static_cast<std::size_t>(first - 1)];
  return options.empty() ? ' ' : options.front();
}

}  // namespace

void YYScreenClear() {
  GraphicsState& s = graphicsState();
  if (clipIsWholeSurface(s)) {
    YYDeviceDispatch(kOpClearSurface);
    return;
  }
  const int hatchStyle = s.hatchStyle;
  const int drawMode = s.drawMode;
  const int curIndex = s.curIndex;
  const int curRgb = s.curRgb;
  const int curDevColour = s.curDevColour;
  // The hatch style is changed and put back in the state alone, with no opcode of its own, unlike
  // the mode and the colour.
  s.hatchStyle = kSolidFill;
  const bool modeChanged = s.drawMode != 0;
  if (modeChanged) {
    // The opcode carries no value, so the state has to be written before the dispatch, here and at
    // each change below.
    s.drawMode = 0;
    YYDeviceDispatch(kOpDrawMode);
  }
  // The box is cleared to palette entry 0 whenever the current colour is another one (on a
  // true-colour screen every device colour number is 0, so that number alone cannot tell).
  const int background = paletteTables().Palette[0];
  const bool colourChanged = curDevColour != 0 || curIndex != 0 || curRgb != background;
  if (colourChanged) {
    // The current colour is written directly instead of through YYColourRestore, which would push
    // it into the previous colour and lose the second colour that fills and text backgrounds use.
    s.curIndex = 0;
    s.curDevColour = 0;
    s.curRgb = background;
    YYDeviceDispatch(kOpColour);
  }
  DeviceParams& params = deviceParams();
  params.ix[0] = s.clipIX0;
  params.iy[0] = s.clipIY0;
  params.ix[1] = s.clipIX1;
  params.iy[1] = s.clipIY1;
  YYDeviceDispatch(kOpRectangleSolid);
  s.hatchStyle = hatchStyle;
  if (modeChanged) {
    s.drawMode = drawMode;
    YYDeviceDispatch(kOpDrawMode);
  }
  if (colourChanged) {
    s.curIndex = curIndex;
    s.curRgb = curRgb;
    s.curDevColour = curDevColour;
    YYDeviceDispatch(kOpColour);
  }
}

void IGrClearToColour(int ix0, int iy0, int ix1, int iy1, int colour) {
  const WindowTable& table = windowTable();
  YYFillRect(ix0, iy0, ix1 == kAbsent ? table.currentWidth - 1 : ix1, iy1 == kAbsent ? table.currentHeight - 1 : iy1,
             colour);
}

void IGrEndPage(std::string_view options) {
  DeviceParams& params = deviceParams();
  params.code = static_cast<unsigned char>(pageOption(options));
  params.count = 0;
  setRoutineName("IGrEndPage");
  YYHardCopyGate(kOpEndPage);
  // The hardcopy side has its page end by now; "P" holds back just the screen clear.
  if (isTrue(YYHasOption(options, "P"))) return;
  YYGraphicsStateSave(4);
  YYScreenClear();
  YYGraphicsStateSave(3);
}

}  // namespace orva
