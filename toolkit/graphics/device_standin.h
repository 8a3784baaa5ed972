#pragma once
// Stand-ins for the device half of the graphics toolkit until it exists: the screen device
// IGrPrintImage, the picture recorder YYCgmRecord and the picture slots of YYPictureSlotSelect.
// IGrPrintImage and YYCgmRecord hand each opcode to the device installed in graphicsDevices();
// by default the screen device is one that answers opcode 1 with the screen's report (a true-colour
// screen with device text at any angle) and draws nothing, and no recorder is installed. The screen
// driver and the picture recorder replace this file and device_standin.cpp.

#include <array>
#include <cstdint>

namespace orva {

// The screen device: does nothing while `screenOn` is 0, whatever the opcode.
void IGrPrintImage(int opcode);
// The picture recorder used while `recording` is set.
void YYCgmRecord(int opcode);

// Picture slots 1..20 (element 0 is slot 1): type 0 empty, 3 a picture drawn through its own
// surface, 6 a picture that records; size in pixels.
struct PictureSlot {
  std::int32_t type = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
};
inline constexpr int kPictureSlots = 20;
std::array<PictureSlot, kPictureSlots>& pictureSlots();

// Selects picture slot 1..20 for IGrSelect kind 4: error 0 when the slot is in use (a slot of
// type 6 switches `recording` on), else 1; the slot's size is returned.
void YYPictureSlotSelect(int slot, int& error, int& width, int& height);

}  // namespace orva
