/*
 * Provides a device table whose screen device only reports its abilities, along with the entry
 * points that pass opcodes to it and a table of picture slots. Opcode 1 fills screenInfo in the
 * shared GraphicsState, and other opcodes have no effect on the default device. Selecting a slot
 * also decides whether recording is on.
 */
#include "toolkit/graphics/device_standin.h"

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"

namespace orva {

namespace {

constexpr int kRecordingPicture = 6;

// Answers opcode 1 with what the screen device reports and draws nothing.
class ScreenReportDevice : public GraphicsDevice {
 public:
  void execute(int opcode) override {
    if (opcode != kOpStart) return;
    DeviceInformation& info = graphicsState().screenInfo;
    info.capabilities = "11111111111111111110111011111";
    info.textCapability = 8;
    info.textRotation = 360;
    info.platformWord = 2;
    info.directRgb = 1;
    info.wholeStringText = 1;
    info.textBox = 1;
    info.gradientFill = 1;
    info.textSizeThreshold = 1.7e38f;
  }
};

ScreenReportDevice& screenReportDevice() {
  static ScreenReportDevice device;
  return device;
}

}  // namespace

GraphicsDevices& graphicsDevices() {
  static GraphicsDevices devices{&screenReportDevice(), nullptr, nullptr};
  return devices;
}

void IGrPrintImage(int opcode) {
  if (graphicsState().screenOn == 0) return;
  if (GraphicsDevice* device = graphicsDevices().screen) device->execute(opcode);
}

void YYCgmRecord(int opcode) {
  if (GraphicsDevice* device = graphicsDevices().recorder) device->execute(opcode);
}

std::array<PictureSlot, kPictureSlots>& pictureSlots() {
  static std::array<PictureSlot, kPictureSlots> slots{};
  return slots;
}

// Error and size are set to the failure answer first, so a slot outside 1..20 or an empty one
// returns error 1 and 0 by 0, with recording unchanged.
void YYPictureSlotSelect(int slot, int& error, int& width, int& height) {
  error = 1;
  width = height = 0;
  if (slot < 1 || slot > kPictureSlots) return;
  const PictureSlot& picture = pictureSlots()[static_cast<std::size_t>(slot - 1)];
  if (picture.type == 0) return;
  error = 0;
  width = picture.width;
  height = picture.height;
  // Written for both outcomes, so choosing a picture of another type also switches off recording
  // left on by an earlier slot.
  graphicsState().recording = picture.type == kRecordingPicture ? 1 : 0;
}

}  // namespace orva
