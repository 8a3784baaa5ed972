// Pictures in the sounding window on an X server: the window's drawing saved as PNG, BMP and PCX
// (each read back to the window's pixels and accepted by identify, the PNG by pngcheck), the PNG
// drawn by the picture request into a memory bitmap of the window's size (equal to the window),
// and a small map picture drawn into the window's corner through the picture request at page
// orientations 0 and 90, photographed (tests/support/x_server.h; ORVA_X11_KEEP names a folder that
// keeps the photographs). Skipped where Xvfb is not installed.

#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/window_pictures.h"
#include "tests/support/x_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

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

int pictureChildHalf(const std::filesystem::path& folder) {
  testing_support::SoundingWindow window(kPictureWindowWidth, kPictureWindowHeight);
  if (!windowIsOpen(window.number())) return 2;
  testing_support::showLayeredViews();
  testing_support::ShownPair pair(testing_support::schlumbergerSounding());
  if (pair.redraw() != 0) return 3;
  testing_support::letTheServerPaint();
  if (const int saved = testing_support::saveWindowAndReadBack(window.number(), folder); saved != 0) return 20 + saved;
  // A map picture: stations on a grey ground with a grid, 160 x 120.
  const std::filesystem::path map = folder / "map.png";
  const std::string make = "convert -size 160x120 xc:'#dde4d8' -stroke '#8090a0' -draw 'line 0,60 160,60' "
                           "-draw 'line 80,0 80,120' -fill '#c02020' -stroke none -draw 'circle 30,30 34,30' "
                           "-draw 'circle 120,90 124,90' -draw 'circle 100,25 104,25' PNG24:'" + map.string() + "'";
  if (std::system(make.c_str()) != 0) return 4;
  const platform::Canvas* canvas = windowCanvas(window.number());
  const int w = canvas->width(), h = canvas->height();
  for (const int orientation : {0, 90}) {
    const int drawn = testing_support::requestWindowPicture(map, w - 170, h - 130, w - 11, h - 11, orientation);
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
