// Opcode 38 of the screen driver: the picture file drawn into the clip rectangle of the
// destination by the pictures layer's drawing, its result in the request's code and count.

#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/picture_routines.h"
#include "toolkit/graphics/screen_routines.h"

#include <cstdint>
#include <string_view>
#include <utility>

namespace orva {

namespace {

constexpr int kPictureNotDrawn = 27;

}  // namespace

PictureRoutines& pictureRoutines() {
  static PictureRoutines routines;
  return routines;
}

void pictureFileOpcode() {
  DeviceParams& params = deviceParams();
  const PictureDrawRoutine draw = pictureRoutines().draw;
  if (draw == nullptr) {
    params.code = kPictureNotDrawn;
    params.count = 0;
    return;
  }
  const GraphicsState& s = graphicsState();
  std::int64_t xLow = s.clipIX0, xHigh = s.clipIX1, yLow = s.clipIY0, yHigh = s.clipIY1;
  // The turn's origin from the clip rectangle as it is: taken from the exchanged bounds, a turned
  // picture would land beside its box (off the surface) wherever the box is not on the diagonal.
  const std::int64_t h = s.surfaceHeight;
  std::int64_t originX = 0, originY = 0;
  switch (s.orientation) {
    case 90: originX = xHigh + xLow - h; originY = h; break;
    case 180: originX = xHigh + xLow; originY = 2 * h - yHigh - yLow; break;
    case 270: originX = h; originY = h - yHigh - yLow; break;
    default: break;
  }
  if (s.orientation == 90 || s.orientation == 270) {
    std::swap(xLow, yLow);
    std::swap(xHigh, yHigh);
  }
  const std::string_view name = params.text.trimmed();
  int error = 0;
  int detail = 0;
  draw(params.ix[0], 0, clampToInt(xLow), screenRow(clampToInt(yHigh)), clampToInt(xHigh), screenRow(clampToInt(yLow)),
       params.iy[0], params.iy[2], s.orientation, clampToInt(originX), clampToInt(originY), error, detail, name);
  params.code = error;
  params.count = detail;
}

}  // namespace orva
