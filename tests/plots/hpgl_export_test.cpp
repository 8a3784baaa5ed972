// Real plots exported as HP-GL the way an export command does it (select the driver, open the
// hardcopy, redraw the window, close it), on plotter type 1 with the window's size as the page:
// the sounding windows of "Mawlamyine 1" and MET1 and the station map of the example database
// (examples/EXAMPLES.OVP). hp2xx draws each (no unexpected events) on the window's pixels, the
// page's plotter-unit box as its range; at least 90 % of each picture's ink lies within 3 pixels
// of the other's, the texts' boxes masked (fonts differ). The same plots as HP-GL/2 jobs (colour
// printer type 2) are read back by the test decoder against the drawing requests, and hp2xx reads
// them without complaint.

#include "plots/map/station_map_window.h"
#include "tests/plots/export_comparison.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/hpgl_decoder.h"
#include "tests/support/hpgl_request_tap.h"
#include "tests/support/vector_readers.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/device_types.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/session/window_open.h"
#include "toolkit/window/window_table.h"
#include "toolkit/window/windows.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace orva {
namespace {

using namespace testing_support;

constexpr float kPlotterUnitsPerPoint = 1016.0f / 72.0f;  // plotter type 1

class HpglExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw) {
    SCOPED_TRACE(name);
    YYPlotterSelect(1);
    IGrDriverSelect(kOpStart, kHpglDevice);
    for (const auto& [option, value] : {std::pair{1, width}, {2, height}, {5, 1}}) IGrHardCopyOption(option, value);
    const int offset = hardcopyOption(3);
    const std::filesystem::path file = folder.path() / (name + ".plt");
    const TextBoxes boxes = writtenHardcopy(file.string(), redraw);

    const GreyPage shown = windowGrey(window, width, height);
    const std::array<int, 4> box = {static_cast<int>(static_cast<float>(offset) * kPlotterUnitsPerPoint),
                                    static_cast<int>(static_cast<float>(width + offset) * kPlotterUnitsPerPoint), 0,
                                    static_cast<int>(static_cast<float>(height) * kPlotterUnitsPerPoint)};
    const GreyPage drawn = resampled(hp2xxPicture(file, box, width, height), width, height);
    const std::vector<PixelBox> masks = boxes.masks(height);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture readerInk = inkOf(drawn, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
    EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
  }

  void exportHpgl2AndRead(int width, int height, const std::string& name, const std::function<void()>& redraw) {
    SCOPED_TRACE(name + " as HP-GL/2");
    YYHpgl2Select(2);
    IGrDriverSelect(kOpStart, kHpgl2Device);
    for (const auto& [option, value] : {std::pair{1, width}, {2, height}, {5, 1}}) IGrHardCopyOption(option, value);
    const std::filesystem::path file = folder.path() / (name + ".hpgl2");
    Hpgl2RequestTap tap;
    GraphicsDevice* const replaced = installHardcopyDriver(kHpgl2Device, &tap);
    IGrHardCopy(file.string());
    redraw();
    const float sx = hardcopyState().ScaleX, sy = hardcopyState().ScaleY;
    IGrHardCopy("S");
    installHardcopyDriver(kHpgl2Device, replaced);
    YYHpgl2Select(1);

    const HpglPicture read = decodeHpgl(fileContent(file));
    ASSERT_THAT(read.error, testing::IsEmpty());
    EXPECT_GT(tap.segments.size(), 100U);
    expectReadBackIsRequested(read, tap, sx, sy);
    const ToolRun run = hp2xxPng(file, folder.path() / "hpgl2.png");
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out + run.err, testing::HasSubstr("Unexpected event(s):  0"));
    EXPECT_THAT(run.out + run.err, testing::Not(testing::HasSubstr("1e+10"))) << "hp2xx found no coordinates";
    EXPECT_GT(inkOf(greyPicture(folder.path() / "hpgl2.png"), 250).count(), 1000);
  }

  TemporaryFolder folder;
};

TEST_F(HpglExport, TheSoundingPlotsOfMawlamyine1AndMet1AndTheStationMapAreDrawnAsOnTheScreen) {
  exportExampleWindows({"Mawlamyine 1", "MET1"}, [this](int window, int width, int height, const std::string& name,
                                                  const std::function<void()>& redraw) {
    exportAndCompare(window, width, height, name, redraw);
    exportHpgl2AndRead(width, height, name, redraw);
  });
}

}  // namespace
}  // namespace orva
