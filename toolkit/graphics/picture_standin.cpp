/*
 * Hands opcodes to the installed recorder, dropping them when there is none, and keeps a shared
 * slot array from which a selection takes its size and recording flag.
 */
#include "toolkit/graphics/picture_standin.h"

#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"

namespace orva {

namespace {

constexpr int kRecordingPicture = 6;

}  // namespace

void YYCgmRecord(int opcode) {
  if (GraphicsDevice* device = graphicsDevices().recorder) device->execute(opcode);
}

std::array<PictureSlot, kPictureSlots>& pictureSlots() {
  static std::array<PictureSlot, kPictureSlots> slots{};
  return slots;
}

void YYPictureSlotSelect(int slot, int& error, int& width, int& height) {
  error = 1;
  width = height = 0;
  // A refused slot answers error 1 with size 0 x 0 and leaves the recording flag unchanged.
  if (slot < 1 || slot > kPictureSlots) return;
  const PictureSlot& picture = pictureSlots()[static_cast<std::size_t>(slot - 1)];
  if (picture.type == 0) return;
  error = 0;
  width = picture.width;
  height = picture.height;
  graphicsState().recording = picture.type == kRecordingPicture ? 1 : 0;
}

}  // namespace orva
