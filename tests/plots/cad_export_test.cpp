// Real plots exported as DXF and CGM the way File > Export does it (select the driver, open the
// hardcopy, redraw the window, close it): the sounding window of each of the seven soundings of the
// example database (examples/EXAMPLES.OVP) and its station map. ezdxf's drawing add-on draws the DXF page
// on the window's pixels; headless LibreOffice draws the CGM, exported on a page of its slide's
// shape (16:9) and stretched back onto the window. Each picture overlaps the screen's: at least
// 90 % of each one's ink lies within 3 pixels of the other's, the texts' boxes masked (fonts
// differ). Every CGM is whole to its END METAFILE.
// LibreOffice reads the CGM without its texts (tests/support/vector_readers.h tells why).

#include "plots/map/station_map_window.h"
#include "tests/plots/export_comparison.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/cgm_walker.h"
#include "tests/support/vector_readers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kCadSlideWidth = 16;  // LibreOffice's slide, on which it fits the CGM's width
constexpr int kCadSlideHeight = 9;

class CadExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  // Writes what redraw draws into the file with the driver on a page of pageWidth x pageHeight
  // points; the texts' boxes of the redraw are kept.
  void write(int code, const std::filesystem::path& file, int pageWidth, int pageHeight,
             const std::function<void()>& redraw, TextBoxes& boxes) {
    IGrDriverSelect(kOpStart, code);
    for (const auto& [option, value] : {std::pair{1, pageWidth}, {2, pageHeight}, {5, 0}, {3, 0}, {4, 0}}) {
      IGrHardCopyOption(option, value);
    }
    GraphicsDevices& devices = graphicsDevices();
    GraphicsDevice* const screen = std::exchange(devices.screen, &boxes);
    IGrHardCopy(file.string());
    redraw();
    IGrHardCopy("S");
    devices.screen = screen;
  }

  static void expectOverlap(const GreyPage& shown, const GreyPage& drawn, const TextBoxes& boxes) {
    ASSERT_EQ(drawn.width, shown.width);
    ASSERT_EQ(drawn.height, shown.height);
    const std::vector<PixelBox> masks = boxes.masks(shown.height);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture readerInk = inkOf(drawn, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
    EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
  }

  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw) {
    SCOPED_TRACE(name);
    const std::filesystem::path dxf = folder.path() / (name + ".dxf");
    TextBoxes dxfBoxes(graphicsDevices().screen);
    write(kDxfDevice, dxf, width, height, redraw, dxfBoxes);
    const GreyPage shown = windowGrey(window, width, height);
    {
      SCOPED_TRACE("DXF");
      expectOverlap(shown, ezdxfPicture(dxf, width, height, width / 72.0, height / 72.0), dxfBoxes);
    }

    const std::filesystem::path cgm = folder.path() / (name + ".cgm");
    TextBoxes cgmBoxes(graphicsDevices().screen);
    write(kCgmDevice, cgm, width, width * kCadSlideHeight / kCadSlideWidth, redraw, cgmBoxes);
    ASSERT_EQ(walkCgm(fileContent(cgm)).error, "");
    const GreyPage slide = libreOfficeCgmPicture(cgm);
    ASSERT_GT(slide.width, 0) << "LibreOffice did not read " << cgm;
    SCOPED_TRACE("CGM");
    expectOverlap(shown, resampled(slide, width, height), cgmBoxes);
  }

  TemporaryFolder folder;
};

// One sounding of the example database's seven, by its number.
class CadExportOfSounding : public CadExport, public ::testing::WithParamInterface<int> {};

TEST_P(CadExportOfSounding, TheSoundingPlotIsDrawnByTheReadersAsOnTheScreen) {
  compareExampleSoundings([](int k, const std::string&) { return k == GetParam(); },
                          [this](int window, const std::string&, const std::function<void()>& redraw) {
                            exportAndCompare(window, kExportSoundingWidth, kExportSoundingHeight,
                                             "sounding" + std::to_string(GetParam()), redraw);
                          });
}

INSTANTIATE_TEST_SUITE_P(EveryExample, CadExportOfSounding, ::testing::Range(1, 8));

TEST_F(CadExport, TheStationMapOfTheExampleDatabaseIsDrawnByTheReadersAsOnTheScreen) {
  compareExampleStationMap([this](int window, const std::string& name, const std::function<void()>& redraw) {
    exportAndCompare(window, kExportMapWidth, kExportMapHeight, name, redraw);
  });
}

}  // namespace
}  // namespace orva
