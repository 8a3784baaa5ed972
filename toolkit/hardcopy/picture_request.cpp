/*
 * Serves a picture-file request held in the shared device parameters in one of two ways: the file
 * is loaded into an RGB image for the caller, or it is handed to the pictures layer's draw routine
 * with a target box and a turn. Either routine may be absent from the table, which is answered
 * with an error code. Both ways leave their outcome in the parameters' code and count.
 */
#include "toolkit/hardcopy/picture_request.h"

#include "platform/qt/canvas_drawing.h"
#include "toolkit/core/error_state.h"
#include "toolkit/core/truncation.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/picture_routines.h"
#include "toolkit/hardcopy/hardcopy_state.h"

namespace orva {

namespace {

constexpr int kRequestNotLoaded = 27;
constexpr int kRequestTooLarge = 34;
constexpr int kRequestInflation = 1044;

}  // namespace

bool loadRequestedPicture(RequestedPicture& picture) {
  DeviceParams& params = deviceParams();
  // Cleared first, so that the two refusals below carry no detail left from an earlier request.
  params.count = 0;
  picture.width = params.ix[1];
  picture.height = params.iy[1];
  const PictureLoadRoutine load = pictureRoutines().load;
  if (load == nullptr || picture.width <= 0 || picture.height <= 0) {
    params.code = kRequestNotLoaded;
    return false;
  }
  // Multiplied in 64 bits: 65536 x 65536 would not fit an int and could slip under the limit.
  if (std::int64_t{picture.width} * picture.height > kLargestBitmapPixels) {
    params.code = kRequestTooLarge;
    return false;
  }
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0);
  // Stays in scope until the code and the detail have been copied into the request.
  const SilentToolkitCall silent;
  load(params.text.trimmed(), picture.pixels, {}, false);
  params.code = silent.errorCode();
  if (params.code == 0) return true;
  const ToolkitErrorState& errors = toolkitErrors();
  params.count = params.code == kRequestInflation ? errors.osErrorValue : errors.fileErrorValue;
  return false;
}

void pagePictureFile(int device) {
  DeviceParams& params = deviceParams();
  const PictureDrawRoutine draw = pictureRoutines().draw;
  if (draw == nullptr) {
    params.code = kRequestNotLoaded;
    params.count = 0;
    return;
  }
  HardcopyState& h = hardcopyState();
  h.PageDirty = true;
  const GraphicsState& s = graphicsState();
  // The box counts rows downwards while the clip area counts them upwards, so y is taken from the
  // top row: with a surface height of 100 and a vertical scale of 1, clipY1 = 99 gives box top 0.
  const float top = static_cast<float>(s.surfaceHeight - 1);
  const bool turned = s.orientation == 90 || s.orientation == 270;
  // The target box; a turned page's with its axes exchanged, drawn under the turn.
  const platform::PixelBox box =
      turned ? platform::PixelBox{truncToInt(s.clipY0 * h.ScaleY), truncToInt((top - s.clipX1) * h.ScaleX),
                                  truncToInt(s.clipY1 * h.ScaleY), truncToInt((top - s.clipX0) * h.ScaleX)}
             : platform::PixelBox{truncToInt(s.clipX0 * h.ScaleX), truncToInt((top - s.clipY1) * h.ScaleY),
                                  truncToInt(s.clipX1 * h.ScaleX), truncToInt((top - s.clipY0) * h.ScaleY)};
  // Held in 64 bits, so the sums below cannot overflow. With a 100 x 100 surface fully clipped (0
  // to 99), the origin is (-1, 100) at 90 degrees, (99, 101) at 180 and (100, 1) at 270; unturned
  // it stays (0, 0).
  const std::int64_t left = s.clipIX0, right = s.clipIX1, upper = s.clipIY1, lower = s.clipIY0, height = s.surfaceHeight;
  std::int64_t originX = 0, originY = 0;
  switch (s.orientation) {
    case 90: originX = left + right - height; originY = height; break;
    case 180: originX = left + right; originY = 2 * height - upper - lower; break;
    case 270: originX = height; originY = height - upper - lower; break;
    default: break;
  }
  constexpr int kStretched = 1;
  int error = 0;
  int detail = 0;
  draw(params.ix[0], device, box.left, box.top, box.right, box.bottom, kStretched, params.iy[2], s.orientation,
       truncToInt(static_cast<float>(originX) * h.ScaleX), truncToInt(static_cast<float>(originY) * h.ScaleY), error, detail,
       params.text.trimmed());
  params.code = error;
  params.count = detail;
}

}  // namespace orva
