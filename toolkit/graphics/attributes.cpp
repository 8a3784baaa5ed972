/*
 * Each setter writes its value into the shared graphics state before it sends an opcode, so code
 * that reads the state on the opcode finds the new value. The hatch style is only stored, and the
 * drawing mode goes to the screen side alone.
 */
#include "toolkit/graphics/attributes.h"

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"

#include <cstdlib>

namespace orva {

namespace {

constexpr int kDefaultDensity = 2;
constexpr int kDefaultDirection = 3;
constexpr int kLastLineType = 7;

}  // namespace

void IGrPenWidth(int screen, int hardcopy, int picture) {
  GraphicsState& state = graphicsState();
  if (screen > 0) {
    state.penWidthScreen = screen;
    // The width is stored even while a picture slot is the destination; only the opcode is held
    // back, so the screen's width does not reach the picture.
    if (state.destKind != kDestPicture) YYDeviceDispatch(kOpPenWidth);
  }
  if (hardcopy > 0) {
    hardcopyOption(kHardcopyLineWidthOption) = hardcopy;
    YYHardCopyGate(kOpPenWidth);
  }
  if (picture > 0) {
    state.penWidthPicture = picture;
    if (state.destKind == kDestPicture) YYDeviceDispatch(kOpPenWidth);
  }
}

void IGrHatchStyle(int style, int density, int direction) {
  GraphicsState& state = graphicsState();
  // The range is tested before the sign is dropped: -2 becomes hatch 2 without outline, while -3
  // becomes style 0 with outline.
  if (style < -2 || style > 4) {
    state.hatchStyle = 0;
    state.outlineFill = 1;
  } else {
    state.hatchStyle = std::abs(style);
    state.outlineFill = style < 0 ? 0 : 1;
  }
  state.hatchDensity = density >= 1 && density <= 5 ? density : kDefaultDensity;
  state.hatchDirection = direction >= 1 && direction <= 4 ? direction : kDefaultDirection;
}

void IGrDrawMode(std::string_view mode) {
  if (mode.empty()) {
    YYDrawModeSet(0);
    return;
  }
  // Positions 1..7 of the letter in "NOoAaEe", halved: N 0, O/o 1, A/a 2, E/e 3.
  const std::size_t place = std::string_view("NOoAaEe").find(mode.front());
  // Integer division pairs the two cases of a letter: "O" at place 1 gives 2 / 2 = 1 and "o" at
  // place 2 gives 3 / 2 = 1.
  YYDrawModeSet(place == std::string_view::npos ? 0 : static_cast<int>(place + 1) / 2);
}

void YYDrawModeSet(int mode) {
  graphicsState().drawMode = mode;
  YYDeviceDispatch(kOpDrawMode);
}

void YYLineTypeSet(int type) {
  graphicsState().lineType = type >= 0 && type <= kLastLineType ? type : 0;
  YYDeviceDispatch(kOpLineType);
  YYHardCopyGate(kOpLineType);
}

}  // namespace orva
