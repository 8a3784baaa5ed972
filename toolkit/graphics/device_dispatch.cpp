/*
 * Routes each opcode to the installed screen, recorder or hardcopy device according to the flags
 * in GraphicsState.
 */
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/picture_recorder.h"
#include "toolkit/graphics/screen_driver.h"

namespace orva {

GraphicsDevices& graphicsDevices() {
  static GraphicsDevices devices{&screenDriverDevice(), &pictureRecorderDevice(), nullptr};
  return devices;
}

void YYDeviceDispatch(int opcode) {
  // Recording takes priority and does not depend on screenOn. Without a recorder the opcode is
  // dropped rather than drawn on the screen.
  if (graphicsState().recording != 0) {
    if (GraphicsDevice* recorder = graphicsDevices().recorder) recorder->execute(opcode);
  } else if (graphicsState().screenOn != 0 && graphicsDevices().screen != nullptr) {
    graphicsDevices().screen->execute(opcode);
  }
}

void YYHardCopyGate(int opcode) {
  if (graphicsState().hardcopyOpen < 1) return;
  // The hardcopy pointer starts out null, so an open hardcopy alone sends nothing until a device
  // is installed.
  if (GraphicsDevice* hardcopy = graphicsDevices().hardcopy) hardcopy->execute(opcode);
}

}  // namespace orva
