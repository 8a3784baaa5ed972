#pragma once
// Stand-ins for the picture recorder until it exists: YYCgmRecord, which hands each opcode to the
// recorder installed in graphicsDevices() (none by default), and the picture slots of
// YYPictureSlotSelect. The picture recorder replaces this file and picture_standin.cpp.

#include <array>
#include <cstdint>

namespace orva {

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
