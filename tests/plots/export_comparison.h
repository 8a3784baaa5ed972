#pragma once
// What the export tests compare: the window's picture as grey pixels, and a screen device that
// passes every request on to the screen and keeps the boxes of the texts (device units), so that
// the comparison of a reader's picture with the screen's can leave the texts out (fonts differ),
// and the unturned texts themselves.

#include "plots/map/station_map_window.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/text_boxes.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/hardcopy/hardcopy_control.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace orva::testing_support {

// Writes what redraw draws into a hardcopy of the selected driver named file and closes it; the
// texts' boxes of the redraw are kept in the result.
inline TextBoxes writtenHardcopy(const std::string& file, const std::function<void()>& redraw) {
  GraphicsDevices& devices = graphicsDevices();
  TextBoxes boxes(devices.screen);
  GraphicsDevice* const screen = std::exchange(devices.screen, &boxes);
  IGrHardCopy(file);
  redraw();
  IGrHardCopy("S");
  devices.screen = screen;
  return boxes;
}

// A window number, a name for the export, and the redraw of the window's plot.
using ExportCompare = std::function<void(int window, const std::string& name, const std::function<void()>& redraw)>;

// The export tests' window sizes.
inline constexpr int kExportSoundingWidth = 800;
inline constexpr int kExportSoundingHeight = 640;
inline constexpr int kExportMapWidth = 900;
inline constexpr int kExportMapHeight = 650;

// The sounding window (kExportSoundingWidth x kExportSoundingHeight) showing, in turn, each
// sounding of the example database that pick accepts (by number and name), handed to compare.
inline void compareExampleSoundings(const std::function<bool(int, const std::string&)>& pick, const ExportCompare& compare) {
  stateCommon() = StateCommon{};
  const SoundingWindow window(kExportSoundingWidth, kExportSoundingHeight);
  const int soundingWindow = window.number();  // the example document starts from a fresh state
  MapDocument examples;
  ASSERT_TRUE(examples.loadExamples());
  stateCommon().SoundingWindow = soundingWindow;
  showLayeredViews();
  int shown = 0;
  for (int k = 1; k <= examples.database.NumSoundings; ++k) {
    const std::string name(examples.database.Soundings(k).SoundingName.trimmed());
    if (!pick(k, name)) continue;
    ++shown;
    ShownPair pair(examples.database.Soundings(k));
    compare(soundingWindow, name, [&pair] { EXPECT_EQ(pair.redraw(), 0); });
  }
  EXPECT_GT(shown, 0);
  stateCommon() = StateCommon{};
}

// The station map of the example database in the root window (kExportMapWidth x
// kExportMapHeight), handed to compare. No open profile: its highlight is drawn over the profile
// line by exclusive-or, which only the screen can do.
inline void compareExampleStationMap(const ExportCompare& compare) {
  WErrorMode(0);
  WindowOpen(kDefaultWindowFlags, 0, 0, kExportMapWidth, kExportMapHeight, 0, {}, 0, "ORVA");
  {
    MapDocument examples;
    ASSERT_TRUE(examples.loadExamples());
    stateCommon() = StateCommon{};
    compare(0, "map", [&examples] { RedrawMapWindow(examples.database, examples.mapFrame); });
  }
  WindowShutdown();
}

// An export of a window's plot: the window, its width and height, a name and the redraw.
using WindowExport = std::function<void(int window, int width, int height, const std::string& name,
                                        const std::function<void()>& redraw)>;

// The named soundings' windows of the example database, then its station map, each exported.
inline void exportExampleWindows(const std::vector<std::string>& soundings, const WindowExport& exporter) {
  compareExampleSoundings(
      [&soundings](int, const std::string& name) {
        return std::find(soundings.begin(), soundings.end(), name) != soundings.end();
      },
      [&exporter](int window, const std::string& name, const std::function<void()>& redraw) {
        exporter(window, kExportSoundingWidth, kExportSoundingHeight, name, redraw);
      });
  compareExampleStationMap([&exporter](int window, const std::string& name, const std::function<void()>& redraw) {
    exporter(window, kExportMapWidth, kExportMapHeight, name, redraw);
  });
}

}  // namespace orva::testing_support
