#include "toolkit/graphics/screen_driver.h"

#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/graphics/shaded_fill.h"

namespace orva {

namespace {

constexpr float kNoTextSizeLimit = 1.7e38f;
constexpr int kAnyTextAngle = 360;
constexpr int kDeviceTextCapability = 8;
constexpr int kPlatformWord = 2;       // the platform of the system (always that family here)

// Opcode 1: what the screen reports about itself. A picture slot has no proportional device fonts
// (the capability string's last position "0").
void reportDevice() {
  GraphicsState& state = graphicsState();
  DeviceInformation& info = state.screenInfo;
  info.capabilities = state.destKind == kDestPicture ? "11111111111111111110111011110" : "11111111111111111110111011111";
  info.textSizeThreshold = kNoTextSizeLimit;
  info.textCapability = kDeviceTextCapability;
  info.textRotation = kAnyTextAngle;
  info.platformWord = kPlatformWord;
  info.directRgb = state.deviceColours == kPaletteScreenColours ? 0 : 1;
  info.gradientFill = YYHasGradientFill();
  info.wholeStringText = 1;
  info.textBox = 1;
}

// The opcodes that work on no image.
bool stateOpcode(int opcode) {
  switch (opcode) {
    case kOpStart: reportDevice(); return true;
    case kOpFont:
    case kOpTextAngle: fontOpcode(); return true;
    case kOpTextExtent: textExtentOpcode(); return true;
    case kOpPaletteEntry: paletteEntryOpcode(); return true;
    case kOpReloadColours: paletteReloadOpcode(); return true;
    case kOpPrintImage: printImageOpcode(); return true;
    case kOpPictureFile: pictureFileOpcode(); return true;
    default: return attributeOpcode(opcode);
  }
}

// The opcodes that draw on the image; false for one that is not known.
bool drawingOpcode(int opcode, platform::Canvas& canvas) {
  switch (opcode) {
    case kOpText: textOpcode(canvas); return true;
    case kOpAreaCopy: areaCopyOpcode(canvas); return true;
    case kOpShadedPolygon: shadedPolygonOpcode(canvas); return true;
    default: return shapeOpcode(opcode, canvas);
  }
}

class ScreenDriverDevice final : public GraphicsDevice {
 public:
  void execute(int opcode) override { IGrPrintImage(opcode); }
};

}  // namespace

ScreenDriverState& screenDriverState() {
  static ScreenDriverState state;
  return state;
}

GraphicsDevice& screenDriverDevice() {
  static ScreenDriverDevice device;
  return device;
}

void IGrPrintImage(int opcode) {
  if (graphicsState().screenOn == 0 || stateOpcode(opcode)) return;
  platform::Canvas* canvas = screenSurface();
  if (canvas == nullptr) {
    if (opcode == kOpReadPixel) deviceParams().ix[0] = -1;
    return;
  }
  if (drawingOpcode(opcode, *canvas) && opcode != kOpReadPixel) canvas->show();
}

}  // namespace orva
