/*
 * Puts the shared GraphicsState to its defaults in two stages: helpers first write plain fields,
 * then IGrInitState brings the device, destination, fonts, hardcopy and units into line. The
 * opcodes for drawing mode, line, pen and font go out after the fields they concern have been
 * reset. The hardcopy layer takes part through a function pointer that it registers beforehand.
 */
#include "toolkit/graphics/state_init.h"

#include "base/logical.h"
#include "toolkit/core/text_fields.h"
#include "toolkit/graphics/char_widths.h"
#include "toolkit/graphics/colours.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/presentation_setup.h"
#include "toolkit/graphics/stroke_font.h"
#include "toolkit/graphics/text_state.h"
#include "toolkit/graphics/units.h"

namespace orva {

namespace {

constexpr int kWhiteEntry = 0;
constexpr int kBlackEntry = 223;

// Widths and heights are stored beside the corners, so both have to change together: here 1 - 0 =
// 1.
void resetGeometry(GraphicsState& s) {
  s.areaX0 = s.areaY0 = 0.0f;
  s.areaX1 = s.areaY1 = 1.0f;
  s.areaWidth = s.areaHeight = 1.0f;
  s.unitsWidth = s.unitsHeight = 1.0f;
  s.orientation = 0;
}

void resetText(GraphicsState& s) {
  s.charWidth = kDefaultCharWidth;
  s.charHeight = kDefaultCharHeight;
  s.slant = 0.0f;
  s.typeface.clear();
  s.textAngle = s.totalAngle = 0.0f;
  s.textDirection = {1.0f, 0.0f, 0.0f};
  s.totalDirection = {1.0f, 0.0f, 0.0f};
  s.strokeMode = 0;
  s.fontFamily = s.effectiveFamily = 1;
  s.textStyle = 0;
  s.stacked = 0;
  s.justifyHorizontal = 1;
  s.justifyVertical = 2;
  s.textQuality = 0;
  s.aspectCheckScreen = s.aspectCheckHardcopy = 1;
}

// Palette number and RGB value of a colour must agree: previous is entry 0 with 0xFFFFFF, current
// is entry 223 with 0.
void resetColoursAndAttributes(GraphicsState& s) {
  s.prevRgb = 0xFFFFFF;
  s.colourModel = kPaletteModel;
  s.prevIndex = kWhiteEntry;
  s.curRgb = 0;
  s.curIndex = kBlackEntry;
  s.drawMode = 0;
  s.lineType = 0;
  s.penWidthScreen = 1;
  s.penWidthPicture = 5;
}

// A static inside the function is set up on the first call, so the pointer can be registered
// during program start-up, whatever the order of initialisation.
HardcopyReset& hardcopyReset() {
  static HardcopyReset reset = nullptr;
  return reset;
}

void resetFill(GraphicsState& s) {
  s.outlineFill = 1;
  s.hatchStyle = 0;
  s.hatchDensity = 2;
  s.hatchDirection = 3;
  s.softFillScreen = s.softFillHardcopy = 0;
}

}  // namespace

void setHardcopyReset(HardcopyReset reset) { hardcopyReset() = reset; }

void IGrInitState(std::string_view options) {
  connectToWindowLayer();
  GraphicsState& s = graphicsState();
  resetGeometry(s);
  resetText(s);
  resetColoursAndAttributes(s);
  // With "H" the begin opcode is not sent, and the screenOn test further down also skips the
  // colour and attribute opcodes.
  if (isTrue(YYHasOption(options, "H"))) {
    s.screenOn = 0;
  } else {
    s.screenOn = 1;
    YYDeviceDispatch(kOpBegin);
  }
  IGrSelect(kDestWindow);
  if (s.screenOn == 1) {
    s.deviceColours = s.contourColours = s.windowColours;
    // White goes first so that black is the last colour selected, matching the previous and
    // current entries set above.
    IGrColourN(kWhiteEntry);
    IGrColourN(kBlackEntry);
    for (const int opcode : {kOpDrawMode, kOpLineType, kOpPenWidth, kOpFont}) YYDeviceDispatch(opcode);
  }
  YYTextFontApply();
  YYCharWidthSet(0);
  YYFontStandard(0);
  if (hardcopyReset() != nullptr) hardcopyReset()(isTrue(YYHasOption(options, "P")));
  IGrUnits(0.0f, 0.0f, 1.0f, 1.0f);
  s.penX = s.penY = 0.0f;
  resetFill(s);
  s.contourLabelDecimals = -1;
  resetPresentationState();
}

}  // namespace orva
