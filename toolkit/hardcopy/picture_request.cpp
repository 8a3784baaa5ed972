#include "toolkit/hardcopy/picture_request.h"

#include "toolkit/core/error_state.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/picture_routines.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_state.h"

namespace orva {

namespace {

constexpr int kRequestNotLoaded = 27;
constexpr int kRequestTooLarge = 34;
constexpr int kRequestInflation = 1044;

}  // namespace

bool loadRequestedPicture(RequestedPicture& picture) {
  DeviceParams& params = deviceParams();
  params.count = 0;
  picture.width = params.ix[1];
  picture.height = params.iy[1];
  const PictureLoadRoutine load = pictureRoutines().load;
  if (load == nullptr || picture.width <= 0 || picture.height <= 0) {
    params.code = kRequestNotLoaded;
    return false;
  }
  if (std::int64_t{picture.width} * picture.height > kLargestBitmapPixels) {
    params.code = kRequestTooLarge;
    return false;
  }
  picture.pixels.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0);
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
  hardcopyState().PageDirty = true;
  const GraphicsState& s = graphicsState();
  const platform::Pixel topLeft = printerPixel(s.clipX0, s.clipY1);
  const platform::Pixel bottomRight = printerPixel(s.clipX1, s.clipY0);
  constexpr int kStretched = 1;
  int error = 0;
  int detail = 0;
  draw(params.ix[0], device, topLeft.x, topLeft.row, bottomRight.x, bottomRight.row, kStretched, params.iy[2], 0, 0, 0,
       error, detail, params.text.trimmed());
  params.code = error;
  params.count = detail;
}

}  // namespace orva
