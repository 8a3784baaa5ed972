/*
 * Keeps the hardcopy options and bitmap sizes in shared static tables and runs the open and close
 * sequence of a hardcopy. Opening and closing send their opcodes through the gate, with the
 * parameters set first. The driver dispatch passes an opcode to the installed device.
 */
#include "toolkit/graphics/hardcopy_standin.h"

#include "toolkit/core/message_box.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"

namespace orva {

HardCopyOptions& hardCopyOptions() {
  static HardCopyOptions options;
  return options;
}

void YYDriverDispatch(int opcode) {
  // With no hardcopy device installed the opcode is dropped.
  if (GraphicsDevice* device = graphicsDevices().hardcopy) device->execute(opcode);
}

void IGrHardCopy(std::string_view option) {
  GraphicsState& state = graphicsState();
  // An open hardcopy is closed first, even when the option asks for a new one; its flag is cleared
  // only after the closing opcodes.
  if (state.hardcopyOpen > 0) {
    deviceParams().code = ' ';
    deviceParams().count = 1;  // the page ends with the hardcopy
    if (hardCopyOptions().pagePending != 0) YYHardCopyGate(kOpEndPage);
    YYHardCopyGate(kOpEndHardcopy);
    state.hardcopyOpen = 0;
    hardCopyOptions().pagePending = 0;
  }
  if (option == "S") return;
  state.hardcopyOpen = 1;
  deviceParams().code = 0;
  YYHardCopyGate(kOpStart);
}

void IGrHardCopyOption(int code, int value) {
  HardCopyOptions& words = hardCopyOptions();
  if (code >= 1 && code <= kHardCopyOptionCount) {
    words.options[static_cast<std::size_t>(code - 1)] = value;
  } else if (code >= kFirstExtraOption && code < kFirstExtraOption + kHardCopyExtraOptionCount) {
    words.extraOptions[static_cast<std::size_t>(code - kFirstExtraOption)] = value;
  }
}

int IGrHardCopyInfo(int code) {
  const HardCopyOptions& words = hardCopyOptions();
  // Reading uses other codes than setting: option 9 is read as 109, and the extra option set as
  // 101 is read as 201.
  if (code > 100 && code <= 100 + kHardCopyOptionCount) return words.options[static_cast<std::size_t>(code - 101)];
  if (code > 200 && code <= 200 + kHardCopyExtraOptionCount) {
    return words.extraOptions[static_cast<std::size_t>(code - 201)];
  }
  return 0;
}

void WHardcopyOptions() { dialogAnswers().lastResult = 1; }

std::array<BitmapSize, kBitmapSlots>& bitmapTable() {
  static std::array<BitmapSize, kBitmapSlots> table{};
  return table;
}

void YYSelectBitmap(int slot, int& error, int& width, int& height) {
  // Failure is assumed first, so a bad or empty slot returns error 1 with size 0 x 0.
  error = 1;
  width = height = 0;
  if (slot < 0 || slot >= kBitmapSlots) return;
  const BitmapSize& bitmap = bitmapTable()[static_cast<std::size_t>(slot)];
  if (bitmap.width <= 0 || bitmap.height <= 0) return;
  error = 0;
  width = bitmap.width;
  height = bitmap.height;
}

}  // namespace orva
