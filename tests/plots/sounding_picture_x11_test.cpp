// Pictures in the sounding window on an X server: the window's drawing saved as PNG, BMP and PCX
// (each read back to the window's pixels, the PNG and PCX also by pngcheck and identify), the PNG
// drawn by the picture request into a memory bitmap of the window's size (equal to the window),
// and a small map picture drawn into the window's corner through the picture request at page
// orientations 0 and 90, photographed (tests/support/x_server.h; ORVA_X11_KEEP names a folder that
// keeps the photographs). Skipped where Xvfb is not installed.

#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/x_server.h"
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

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

constexpr const char* kPictureScreenshotVariable = "ORVA_X11_SOUNDING_PICTURE_SCREENSHOTS";
constexpr const char* kPictureShots[] = {"sounding_map_0.png", "sounding_map_90.png"};
constexpr std::uintmax_t kLeastPictureShotBytes = 5000;
constexpr int kPictureWindowWidth = 800;
constexpr int kPictureWindowHeight = 600;

TEST(X11SoundingPicture, TheSavedWindowReadsBackAndAMapPictureIsDrawnInItsCorner) {
  testing_support::expectScreenshotsFromXServer("X11SoundingPicture.TheSavedWindowReadsBackAndAMapPictureIsDrawnInItsCorner",
                                                kPictureScreenshotVariable, {kPictureShots[0], kPictureShots[1]}, kLeastPictureShotBytes);
}

std::vector<int> windowPicturePixels(const platform::Canvas& canvas) {
  std::vector<int> pixels;
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) pixels.push_back(canvas.pixel(x, y));
  }
  return pixels;
}

// The file loaded as its pixels; empty when it does not load.
std::vector<int> loadedPicturePixels(const std::filesystem::path& file) {
  std::array<std::int32_t, kPictureFacts> info{};
  IGrFileInfo(file.string(), info, 7);
  std::vector<std::int32_t> image(static_cast<std::size_t>(std::max(info[1], 0)) * static_cast<std::size_t>(std::max(info[2], 0)));
  const SilentToolkitCall silent;
  IGrLoadImageData(file.string(), image);
  if (silent.failed()) return {};
  return {image.begin(), image.end()};
}

// The picture request of the file over the device box (y upwards) of the current destination.
int requestWindowPicture(const std::filesystem::path& file, int x0, int y0, int x1, int y1) {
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
  IGrPrintImage(kOpPictureFile);
  return params.code;
}

// The saved forms of the window read back to its pixels, and the PNG drawn by the picture request
// into a bitmap of its size equals it; 0, or the failed step.
int saveAndReadBack(int window, const std::filesystem::path& folder) {
  const platform::Canvas* canvas = windowCanvas(window);
  if (canvas == nullptr) return 1;
  const std::vector<int> shown = windowPicturePixels(*canvas);
  const int w = canvas->width(), h = canvas->height();
  int step = 2;
  for (const auto& [kind, name] : {std::pair{kSavePng, "window.png"}, std::pair{kSaveBmp, "window.bmp"}, std::pair{kSavePcx, "window.pcx"}}) {
    int error = -1, detail = -1;
    YYPngEncode(kind, 0, 0, w - 1, h - 1, error, detail, (folder / name).string());
    if (error != 0 || loadedPicturePixels(folder / name) != shown) return step;
    const std::string identify = "identify '" + (folder / name).string() + "' >/dev/null 2>&1";
    if (std::system(identify.c_str()) != 0) return step + 1;
    step += 2;
  }
  if (std::system(("pngcheck -q '" + (folder / "window.png").string() + "' >/dev/null 2>&1").c_str()) != 0) return 9;
  int bitmap = 0;
  WBitmapCreate(bitmap, w, h, 0x808080);
  IGrSelect(kDestBitmap, bitmap);
  const int drawn = requestWindowPicture(folder / "window.png", 0, 0, w - 1, h - 1);
  const bool same = drawn == 0 && windowPicturePixels(*bitmapSurface(bitmap - 1)) == shown;
  IGrSelect(kDestWindow, window);
  WBitmapDestroy(bitmap);
  return same ? 0 : 10;
}

int pictureChildHalf(const std::filesystem::path& folder) {
  testing_support::SoundingWindow window(kPictureWindowWidth, kPictureWindowHeight);
  if (!windowIsOpen(window.number())) return 2;
  testing_support::showLayeredViews();
  testing_support::ShownPair pair(testing_support::schlumbergerSounding());
  if (pair.redraw() != 0) return 3;
  testing_support::letTheServerPaint();
  IGrSelect(kDestWindow, window.number());
  if (const int saved = saveAndReadBack(window.number(), folder); saved != 0) return 20 + saved;
  // A map picture: stations on a grey ground with a grid, 160 x 120.
  const std::filesystem::path map = folder / "map.png";
  const std::string make = "convert -size 160x120 xc:'#dde4d8' -stroke '#8090a0' -draw 'line 0,60 160,60' "
                           "-draw 'line 80,0 80,120' -fill '#c02020' -stroke none -draw 'circle 30,30 34,30' "
                           "-draw 'circle 120,90 124,90' -draw 'circle 100,25 104,25' PNG24:'" + map.string() + "'";
  if (std::system(make.c_str()) != 0) return 4;
  const platform::Canvas* canvas = windowCanvas(window.number());
  const int w = canvas->width(), h = canvas->height();
  for (const int orientation : {0, 90}) {
    graphicsState().orientation = orientation;
    const int drawn = requestWindowPicture(map, w - 170, h - 130, w - 11, h - 11);
    graphicsState().orientation = 0;
    if (drawn != 0) return 5;
    testing_support::letTheServerPaint();
    if (!testing_support::photograph(folder / kPictureShots[orientation == 0 ? 0 : 1])) return 6;
    if (pair.redraw() != 0) return 7;
    IGrSelect(kDestWindow, window.number());
  }
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kPictureChildHalf =
    ::testing::AddGlobalTestEnvironment(new testing_support::ChildHalfOnXServer(kPictureScreenshotVariable, pictureChildHalf));

}  // namespace
}  // namespace orva
