// YYPngDraw: the picture loaded (the clipboard's bitmap, or the file by IGrLoadImageData), then
// drawn into the surface's image at its size, clipped, or stretched, under the page's turn.

#include "toolkit/pictures/picture_drawing.h"

#include "platform/qt/picture_clipboard.h"
#include "platform/qt/picture_drawing.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/picture_routines.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/graphics/screen_routines.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/metafile_state.h"
#include "toolkit/hardcopy/printer_state.h"
#include "toolkit/pictures/area_saving.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

namespace orva {

namespace {

constexpr int kDrawNoFile = 1;
constexpr int kDrawNoPicture = 27;
constexpr int kDrawTooLarge = 34;
constexpr int kDrawNoSurface = 1066;
constexpr int kDrawNoClipboard = 1094;
constexpr int kDrawNoClipboardBitmap = 1095;
// A value of stretchMode, not an error code like those above.
constexpr int kDrawHalftoneStretch = 4;

struct LoadedPicture {
  int width = 0;
  int height = 0;
  std::vector<std::int32_t> pixels;
};

int loadClipboardPicture(LoadedPicture& picture) {
  if (!platform::clipboardReachable()) return kDrawNoClipboard;
  // Both size fields start at 0 and are passed for the platform call to set. An empty pixel list
  // is what marks a clipboard without a bitmap.
  picture.pixels = platform::clipboardBitmap(picture.width, picture.height);
  return picture.pixels.empty() ? kDrawNoClipboardBitmap : 0;
}

int loadFilePicture(int kind, std::string_view name, LoadedPicture& picture, int& detail) {
  const SilentToolkitCall silent;  // nothing is shown: the answer is the caller's
  std::array<std::int32_t, kPictureFacts> info{};
  IGrFileInfo(name, info, 7);
  if (info[0] == -1) {
    // The system's word for a file that cannot be examined: missing, a folder, unreadable.
    std::error_code error;
    // Names may be padded with blanks, so the trailing ones are cut: in "a.bmp  " the last
    // character is at 4 and 5 are kept. For an all-blank name npos + 1 wraps to 0 and the path is
    // empty.
    const std::filesystem::path path(name.substr(0, name.find_last_not_of(' ') + 1));
    if (std::filesystem::is_directory(path, error)) {
      detail = EISDIR;
    } else if (!std::filesystem::exists(path, error)) {
      // When the name is simply not there, exists clears error, hence the ENOENT. A value remains
      // only when the status could not be determined.
      detail = error ? error.value() : ENOENT;
    } else {
      // Something other than a folder is there but was not identified. EACCES is chosen here and
      // is not a code the system returned.
      detail = EACCES;
    }
    return kDrawNoFile;
  }
  // The file's contents decide, so a PNG requested as a BMP is refused whatever its name says.
  if (info[0] != kind) return kDrawNoPicture;
  const std::int64_t width = info[1];
  // The height may be negative and only its size counts here. Widening to 64 bits first keeps abs
  // defined even for the lowest 32-bit value.
  const std::int64_t height = std::abs(std::int64_t{info[2]});
  if (width <= 0 || height <= 0) return kDrawNoPicture;
  // The product is taken in 64 bits and tested before the casts and the allocation: 100000 by
  // 100000 is 10000000000, which would not fit in an int.
  if (width * height > kLargestPicturePixels) return kDrawTooLarge;
  picture.width = static_cast<int>(width);
  picture.height = static_cast<int>(height);
  picture.pixels.assign(static_cast<std::size_t>(width * height), 0);
  IGrLoadImageData(name, picture.pixels);
  // The loader's outcome is read from the error state kept by silent, so silent has to outlive the
  // load.
  if (!silent.failed()) return 0;
  detail = silent.errorCode() == 1044 ? toolkitErrors().osErrorValue : toolkitErrors().fileErrorValue;
  return silent.errorCode();
}

// The turn about the origin: the world transform of the angle, the origin its translation.
void turnPlacement(int orientation, int originX, int originY, platform::PicturePlacement& placement) {
  // Read as x' = m11 x + m21 y + dx and y' = m12 x + m22 y + dy, the 90 case sends (1, 0) to (0,
  // -1), which is upward where rows run downward.
  switch (orientation) {
    case 90: placement.m11 = 0; placement.m12 = -1; placement.m21 = 1; placement.m22 = 0; break;
    case 180: placement.m11 = -1; placement.m12 = 0; placement.m21 = 0; placement.m22 = -1; break;
    case 270: placement.m11 = 0; placement.m12 = 1; placement.m21 = -1; placement.m22 = 0; break;
    // Another angle leaves before dx and dy are set, so the origin has no effect without a turn.
    default: return;
  }
  placement.dx = originX;
  placement.dy = originY;
}

}  // namespace

void YYPngDraw(int kind, int device, int x0, int y0, int x1, int y1, int stretch, int stretchMode, int orientation,
               int originX, int originY, int& error, int& detail, std::string_view fileName) {
  error = 0;
  detail = 0;
  // The device selects at most one of surface and page; the other stays null, and the end of the
  // function branches on which one it has.
  platform::Canvas* surface = device == kPictureOnSurface ? screenSurface() : nullptr;
  platform::PagePainter* page = device == kMetafileDevice ? metafilePage() : nullptr;
  // A printer without a ready page leaves page null and so ends as kDrawNoSurface.
  if (device == kPrinterDevice && printerPageReady()) page = &printerDriverState().device->page();
  // Tested before the null check, since an unknown device also leaves both pointers null and would
  // otherwise be answered with kDrawNoSurface.
  if (device != kPictureOnSurface && device != kPrinterDevice && device != kMetafileDevice) {
    error = kDrawNoPicture;
    return;
  }
  // Checked before loading, so no file or clipboard is read when there is nowhere to draw.
  if (surface == nullptr && page == nullptr) {
    error = kDrawNoSurface;
    return;
  }
  LoadedPicture picture;
  if (kind == kSaveClipboard) {
    error = loadClipboardPicture(picture);
  } else if (kind == kSaveBmp || kind == kSavePcx || kind == kSavePng) {
    error = loadFilePicture(kind, fileName, picture, detail);
  } else {
    error = kDrawNoPicture;
  }
  if (error != 0) return;
  platform::PicturePlacement placement;
  placement.box = {x0, y0, x1, y1};
  placement.stretch = stretch != 0;
  placement.smooth = stretchMode == kDrawHalftoneStretch;
  if (kind != kSaveClipboard) turnPlacement(orientation, originX, originY, placement);
  const platform::PictureImage image{picture.width, picture.height, picture.pixels};
  // A page receives pixels already rendered with the placement. This branch returns before the
  // clip is set, so the screen's clip box does not affect printer or metafile output.
  if (page != nullptr) {
    page->drawPixels(platform::renderPicture(image, placement));
    return;
  }
  const ScreenDriverState& driver = screenDriverState();
  // Points at the driver's own box rather than a copy; null means no clipping.
  placement.clip = driver.clipOn ? &driver.clipBox : nullptr;
  platform::drawPicture(*surface, image, placement);
  surface->show();
}

// The drivers reach both functions through these pointers, so this has to run before a picture
// request is made through them.
void joinPicturesLayer() {
  PictureRoutines& routines = pictureRoutines();
  routines.draw = YYPngDraw;
  routines.load = IGrLoadImageData;
}

}  // namespace orva
