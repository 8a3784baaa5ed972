// Real plots exported as PostScript, EPS and SVG the way a command does it (select the driver,
// open the hardcopy, redraw the window, close it): the sounding window of Mawlamyine 1 and of MET5
// and the station map of the example database (examples/EXAMPLES.OVP). Ghostscript and librsvg,
// at the window's pixel size, draw them where the screen driver draws the window: at least 95 %
// of each picture's ink lies within 2 pixels of the other's, the texts' boxes masked; the texts
// themselves are in Ghostscript's text output and in the SVG's text elements.

#include "plots/map/station_map_window.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/plots/export_comparison.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::HasSubstr;
using namespace testing_support;

struct Format {
  int code;
  const char* extension;
  bool eps;
};
constexpr Format kFormats[] = {{kPostScriptDevice, "ps", false}, {kPostScriptDevice, "eps", true}, {kSvgDevice, "svg", false}};

class VectorExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  // Exports what redraw draws in the window of width x height pixels in each format, as a command
  // does, and compares each reader's picture and texts with the screen's.
  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw) {
    for (const Format& format : kFormats) {
      SCOPED_TRACE(name + "." + format.extension);
      IGrDriverSelect(kOpStart, format.code);
      for (const auto& [option, value] : {std::pair{1, width}, {2, height}, {5, 0}, {3, 0}, {4, 0}}) IGrHardCopyOption(option, value);
      IGrHardCopyOption(22, format.eps ? 1 : 0);
      const std::filesystem::path file = folder.path() / (name + "." + format.extension);
      const TextBoxes boxes = writtenHardcopy(file.string(), redraw);

      const GreyPage shown = windowGrey(window, width, height);
      ASSERT_EQ(shown.width, width);
      const bool svg = format.code == kSvgDevice;
      const GreyPage drawn = svg ? rsvgPicture(file) : ghostscriptPicture(file, width, height, format.eps);
      ASSERT_EQ(drawn.width, width);
      ASSERT_EQ(drawn.height, height);
      const std::vector<PixelBox> masks = boxes.masks(height);
      const InkPicture screenInk = inkOf(shown, 250, masks);
      const InkPicture readerInk = inkOf(drawn, 250, masks);  // pale colours count (yellow)
      EXPECT_GT(screenInk.count(), 2000);
      EXPECT_GT(inkNear(screenInk, readerInk, 2), 0.95);
      EXPECT_GT(inkNear(readerInk, screenInk, 2), 0.95);

      const ToolRun text = svg ? runTool("xmllint --xpath 'string(/*)' " + quoted(file), folder.path())
                               : runTool(ghostscript("txtwrite") + " -sOutputFile=-" + (format.eps ? " -dEPSCrop " : " ") +
                                             quoted(file), folder.path());
      EXPECT_EQ(text.status, 0) << text.err;
      for (const std::string& t : boxes.texts) {
        std::string trimmed = t;
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        if (trimmed.empty()) continue;
        // PostScript's Latin-1 fonts show "-" as the minus sign.
        for (std::size_t at = svg ? std::string::npos : trimmed.find('-'); at != std::string::npos; at = trimmed.find('-', at)) {
          trimmed.replace(at, 1, "\xE2\x88\x92");
        }
        EXPECT_THAT(text.out, HasSubstr(trimmed));
      }
    }
  }

  TemporaryFolder folder;
};

TEST_F(VectorExport, TheSoundingPlotsOfMawlamyine1AndMet5AndTheStationMapAreDrawnAsOnTheScreen) {
  exportExampleWindows({"Mawlamyine 1", "MET5"}, [this](int window, int width, int height, const std::string& name,
                                                  const std::function<void()>& redraw) {
    exportAndCompare(window, width, height, name, redraw);
  });
}

}  // namespace
}  // namespace orva
