// Pictures of the program's windows on an X server, on a copy of the example database with
// Mawlamyine 1 in the sounding window: that window's drawing saved as PNG, BMP and PCX (each read
// back to its pixels and accepted by identify, the PNG by pngcheck), the PNG drawn by the picture
// request into a memory bitmap of the window's size equal to the window; the station map saved as
// PNG and drawn by the picture request into the sounding window's lower right corner at page
// orientations 0 and 90, photographed (ORVA_X11_KEEP names a folder that keeps the photographs).
// Skipped where Xvfb is not installed.

#include "data/state_common.h"
#include "shell/shell.h"
#include "tests/shell/mawlamyine_on_x11.h"
#include "tests/shell/scripted_program_session.h"
#include "tests/support/window_pictures.h"
#include "tests/support/x_server.h"
#include "toolkit/window/events.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace orva {
namespace {

constexpr const char* kSoundingPicturesVariable = "ORVA_X11_SOUNDING_PICTURES";
constexpr const char* kSoundingPictureShots[] = {"mawlamyine_map_0.png", "mawlamyine_map_90.png"};
constexpr int kMapPictureWidth = 240;  // the map's box in the sounding window, its height as the map's
constexpr int kMapPictureMargin = 10;

TEST(SoundingPicturesOnX11, TheSoundingWindowSavedReadsBackAndTheStationMapIsDrawnInItsCorner) {
  testing_support::expectScreenshotsFromXServer(
      "SoundingPicturesOnX11.TheSoundingWindowSavedReadsBackAndTheStationMapIsDrawnInItsCorner",
      kSoundingPicturesVariable, {kSoundingPictureShots[0], kSoundingPictureShots[1]});
}

// The station map (the root window) saved as PNG into the file; its height over its width, or 0
// when it was not saved.
double saveStationMap(const std::filesystem::path& file) {
  IGrSelect(kDestWindow, kRootWindow);
  const platform::Canvas* map = windowCanvas(kRootWindow);
  if (map == nullptr || map->width() <= 0) return 0.0;
  int error = -1, detail = -1;
  YYPngEncode(kSavePng, 0, 0, map->width() - 1, map->height() - 1, error, detail, file.string());
  if (error != 0 || !testing_support::toolAccepts("pngcheck -q", file)) return 0.0;
  return static_cast<double>(map->height()) / map->width();
}

// The child half: 0 when all went well, else the step that failed.
int photographSoundingPictures(const std::filesystem::path& folder) {
  testing_support::MawlamyineOnXServer program(folder);
  if (!program.start()) return 1;
  Shell& shell = program.shell();
  const int sounding = stateCommon().SoundingWindow;
  if (shell.WorkSounding.SoundingName.trimmed() != "Mawlamyine 1") return 2;
  if (const int saved = testing_support::saveWindowAndReadBack(sounding, folder); saved != 0) return 10 + saved;

  const std::filesystem::path map = folder / "station_map.png";
  const double aspect = saveStationMap(map);
  if (aspect <= 0.0) return 3;
  const platform::Canvas* canvas = windowCanvas(sounding);
  const int w = canvas->width();
  const int boxHeight = static_cast<int>(kMapPictureWidth * aspect);
  const int x1 = w - 1 - kMapPictureMargin, x0 = x1 - kMapPictureWidth + 1;
  const int y0 = kMapPictureMargin, y1 = y0 + boxHeight - 1;  // device rows count upwards
  for (const int orientation : {0, 90}) {
    IGrSelect(kDestWindow, sounding);
    if (testing_support::requestWindowPicture(map, x0, y0, x1, y1, orientation) != 0) return 4;
    testing_support::letTheServerPaint();
    if (!testing_support::photograph(folder / kSoundingPictureShots[orientation == 0 ? 0 : 1])) return 5;
    testing_support::sendMessage(shell, EvExpose, sounding);  // the window drawn again without the picture
  }
  shell.ExitProgram();
  return 0;
}

[[maybe_unused]] ::testing::Environment* const kSoundingPicturesChildHalf = ::testing::AddGlobalTestEnvironment(
    new testing_support::ChildHalfOnXServer(kSoundingPicturesVariable, photographSoundingPictures));

}  // namespace
}  // namespace orva
