#pragma once
// What the export tests compare: the window's picture as grey pixels, and a screen device that
// passes every request on to the screen and keeps the boxes of the texts (device units), so that
// the comparison of a reader's picture with the screen's can leave the texts out (fonts differ),
// and the unturned texts themselves.

#include "plots/map/station_map_window.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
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

// The screen device, passing every request on and keeping the texts' boxes (device units).
class TextBoxes final : public GraphicsDevice {
 public:
  explicit TextBoxes(GraphicsDevice* screen) : screen_(screen) {}
  void execute(int opcode) override {
    if (opcode == kOpText) {
      const DeviceParams& p = deviceParams();
      const GraphicsState& s = graphicsState();
      const float reach = std::hypot(s.textUp[0], s.textUp[1]);
      Box box{std::min(p.x[0], p.x[3]) - reach, std::min(p.y[0], p.y[3]) - reach, std::max(p.x[0], p.x[3]) + reach,
              std::max(p.y[0], p.y[3]) + reach};
      // Justified texts start left of their reference point by up to their length.
      const float length = std::hypot(p.x[3] - p.x[0], p.y[3] - p.y[0]);
      box.x0 -= length;
      box.x1 += length;
      boxes.push_back(box);
      if (s.totalAngle == 0.0f) texts.push_back(p.text.str().substr(0, static_cast<std::size_t>(std::max(p.ix[0], 0))));
    }
    if (screen_ != nullptr) screen_->execute(opcode);
  }

  struct Box {
    float x0, y0, x1, y1;
  };
  // The boxes as pixel boxes of a surface of the height given, rows from the top.
  std::vector<PixelBox> masks(int height) const {
    std::vector<PixelBox> result;
    for (const Box& b : boxes) {
      result.push_back({static_cast<int>(std::floor(b.x0)), height - 1 - static_cast<int>(std::ceil(b.y1)),
                        static_cast<int>(std::ceil(b.x1)), height - 1 - static_cast<int>(std::floor(b.y0))});
    }
    return result;
  }

  std::vector<Box> boxes;
  std::vector<std::string> texts;  // the unturned ones (a turned text's letters come one a line)

 private:
  GraphicsDevice* screen_;
};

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

// The window's picture (width x height pixels) as grey pixels; no pixels when its size differs.
inline GreyPage windowGrey(int window, int width, int height) {
  GreyPage shown{width, height, std::string(static_cast<std::size_t>(width * height), '\0')};
  const std::vector<int> pixels = windowImage(window);
  if (pixels.size() != shown.pixels.size()) return {};
  for (std::size_t k = 0; k < pixels.size(); ++k) {
    const int rgb = pixels[k];
    shown.pixels[k] = static_cast<char>(((rgb & 0xFF) + ((rgb >> 8) & 0xFF) + ((rgb >> 16) & 0xFF)) / 3);
  }
  return shown;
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
