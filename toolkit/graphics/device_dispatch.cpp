#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_standin.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_standin.h"

namespace orva {

void YYDeviceDispatch(int opcode) {
  if (graphicsState().recording != 0) {
    YYCgmRecord(opcode);
  } else {
    IGrPrintImage(opcode);
  }
}

void YYHardCopyGate(int opcode) {
  if (graphicsState().hardcopyOpen < 1) return;
  YYDriverDispatch(opcode);
}

}  // namespace orva
