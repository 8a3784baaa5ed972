#pragma once
// Pictures of a real window (tests on an X server, tests/support/x_server.h): the window's drawing
// saved as PNG, BMP and PCX, each read back to the window's pixels and accepted by ImageMagick's
// identify (the PNG also by pngcheck), the PNG drawn by the picture request (opcode 38) into a
// memory bitmap of the window's size, and a picture drawn into a box of the window by the request.

#include "tests/support/window_image.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/bitmap_surfaces.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/memory_bitmaps.h"
#include "toolkit/graphics/screen_driver.h"
#include "toolkit/pictures/area_saving.h"
#include "toolkit/pictures/file_info.h"
#include "toolkit/pictures/image_loading.h"
#include "toolkit/window/window_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

// The file loaded as its pixels; empty when it does not load.
inline std::vector<int> loadedPicturePixels(const std::filesystem::path& file) {
  std::array<std::int32_t, kPictureFacts> info{};
  IGrFileInfo(file.string(), info, 7);
  std::vector<std::int32_t> image(static_cast<std::size_t>(std::max(info[1], 0)) *
                                  static_cast<std::size_t>(std::max(info[2], 0)));
  const SilentToolkitCall silent;
  IGrLoadImageData(file.string(), image);
  if (silent.failed()) return {};
  return {image.begin(), image.end()};
}

// The picture request of the PNG file stretched (smoothly) over the device box (y upwards) of the
// current destination at the page orientation; the request's code.
inline int requestWindowPicture(const std::filesystem::path& file, int x0, int y0, int x1, int y1, int orientation = 0) {
  GraphicsState& s = graphicsState();
  s.clipIX0 = x0;
  s.clipIY0 = y0;
  s.clipIX1 = x1;
  s.clipIY1 = y1;
  DeviceParams& params = deviceParams();
  params.ix[0] = kSavePng;
  params.iy[0] = 1;  // stretched into the box
  params.iy[2] = 4;
  params.text.assign(file.string());
  s.orientation = orientation;
  IGrPrintImage(kOpPictureFile);
  s.orientation = 0;
  return params.code;
}

// Whether the command, with the file's quoted name after it, ends well.
inline bool toolAccepts(const std::string& command, const std::filesystem::path& file) {
  return std::system((command + " '" + file.string() + "' >/dev/null 2>&1").c_str()) == 0;
}

// The window's drawing saved into the folder as window.png, window.bmp and window.pcx, each read
// back to the window's pixels and accepted by identify (the PNG also by pngcheck -q), and the PNG
// drawn by the picture request into a memory bitmap of the window's size equal to the window;
// 0, or the failed step (2 to 10). The window is the destination afterwards.
inline int saveWindowAndReadBack(int window, const std::filesystem::path& folder) {
  IGrSelect(kDestWindow, window);
  const platform::Canvas* canvas = windowCanvas(window);
  if (canvas == nullptr) return 1;
  const std::vector<int> shown = canvasImage(*canvas);
  const int w = canvas->width(), h = canvas->height();
  int step = 2;
  for (const auto& [kind, name] : {std::pair{kSavePng, "window.png"}, std::pair{kSaveBmp, "window.bmp"},
                                   std::pair{kSavePcx, "window.pcx"}}) {
    int error = -1, detail = -1;
    YYPngEncode(kind, 0, 0, w - 1, h - 1, error, detail, (folder / name).string());
    if (error != 0 || loadedPicturePixels(folder / name) != shown) return step;
    if (!toolAccepts("identify", folder / name)) return step + 1;
    step += 2;
  }
  if (!toolAccepts("pngcheck -q", folder / "window.png")) return 8;
  int bitmap = 0;
  WBitmapCreate(bitmap, w, h, 0x808080);
  IGrSelect(kDestBitmap, bitmap);
  const int drawn = requestWindowPicture(folder / "window.png", 0, 0, w - 1, h - 1);
  const bool same = drawn == 0 && canvasImage(*bitmapSurface(bitmap - 1)) == shown;
  IGrSelect(kDestWindow, window);
  WBitmapDestroy(bitmap);
  return same ? 0 : 10;
}

}  // namespace orva::testing_support
