// Real plots exported as DXF and CGM the way File > Export does it (select the driver, open the
// hardcopy, redraw the window, close it): the sounding window of each of the seven soundings of the
// example database (examples/EXAMPLES.OVP) and its station map. ezdxf's drawing add-on draws the DXF page
// on the window's pixels; headless LibreOffice draws the CGM, exported on a page of its slide's
// shape (16:9) and stretched back onto the window. Each picture overlaps the screen's: at least
// 90 % of each one's ink lies within 3 pixels of the other's, the texts' boxes masked (fonts
// differ; LibreOffice hangs a text below its point, so its masks reach a character cell further
// down). Every CGM is whole to its END METAFILE, and LibreOffice reads it as written, texts and all.
// LibreOffice reads the seven soundings' CGMs in one run, and ezdxf draws their DXFs in one run.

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

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kCadSlideWidth = 16;  // LibreOffice's slide, on which it fits the CGM's width
constexpr int kCadSlideHeight = 9;

// A window's CGM as LibreOffice reads it: the window's picture, the texts' boxes as masks, what was
// wrong with the file's structure and LibreOffice's slide.
// A window's DXF as ezdxf draws it: its page, the window's picture, the texts' boxes as masks and
// ezdxf's picture.
struct DxfReading {
  DxfPage page;
  GreyPage shown;
  std::vector<PixelBox> masks;
  GreyPage drawn;
};

struct CgmReading {
  std::filesystem::path file;
  GreyPage shown;
  std::vector<PixelBox> masks;
  std::string structureError;
  GreyPage slide;
};

class CadExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  // Writes what redraw draws into the file with the driver on a page of pageWidth x pageHeight
  // points; the texts' boxes of the redraw are kept.
  static void write(int code, const std::filesystem::path& file, int pageWidth, int pageHeight,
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

  static void expectOverlap(const GreyPage& shown, const GreyPage& drawn, const std::vector<PixelBox>& masks) {
    ASSERT_EQ(drawn.width, shown.width);
    ASSERT_EQ(drawn.height, shown.height);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture readerInk = inkOf(drawn, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, readerInk, 3), 0.9);
    EXPECT_GT(inkNear(readerInk, screenInk, 3), 0.9);
  }

  // The window's DXF (name.dxf in the folder), not yet drawn.
  static DxfReading writeDxf(const std::filesystem::path& dxfFolder, int window, int width, int height,
                             const std::string& name, const std::function<void()>& redraw) {
    DxfReading reading;
    reading.page = {dxfFolder / (name + ".dxf"), width, height, width / 72.0, height / 72.0};
    TextBoxes boxes(graphicsDevices().screen);
    write(kDxfDevice, reading.page.file, width, height, redraw, boxes);
    reading.shown = windowGrey(window, width, height);
    reading.masks = boxes.masks(height);
    return reading;
  }

  // ezdxf's picture of the DXF overlaps the window's picture.
  static void expectDxfRead(const DxfReading& reading) {
    SCOPED_TRACE(reading.page.file.filename().string());
    expectOverlap(reading.shown, reading.drawn, reading.masks);
  }

  // The window's CGM (name.cgm in the folder) on a page of LibreOffice's slide's shape, not yet read.
  static CgmReading writeCgm(const std::filesystem::path& cgmFolder, int window, int width, int height,
                             const std::string& name, const std::function<void()>& redraw) {
    CgmReading reading;
    reading.file = cgmFolder / (name + ".cgm");
    TextBoxes boxes(graphicsDevices().screen);
    write(kCgmDevice, reading.file, width, width * kCadSlideHeight / kCadSlideWidth, redraw, boxes);
    reading.shown = windowGrey(window, width, height);
    reading.masks = boxes.masks(height, kLibreOfficeTextHang);
    reading.structureError = walkCgm(fileContent(reading.file)).error;
    return reading;
  }

  // The CGM is whole to its END METAFILE and LibreOffice's slide, stretched back onto the window,
  // overlaps the window's picture.
  static void expectCgmRead(const CgmReading& reading) {
    SCOPED_TRACE(reading.file.filename().string());
    ASSERT_EQ(reading.structureError, "");
    ASSERT_GT(reading.slide.width, 0) << "LibreOffice did not read " << reading.file;
    expectOverlap(reading.shown, resampled(reading.slide, reading.shown.width, reading.shown.height), reading.masks);
  }

  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw) {
    DxfReading dxf = writeDxf(folder.path(), window, width, height, name, redraw);
    dxf.drawn = ezdxfPicture(dxf.page.file, width, height, dxf.page.pageWidth, dxf.page.pageHeight);
    expectDxfRead(dxf);
    CgmReading reading = writeCgm(folder.path(), window, width, height, name, redraw);
    reading.slide = libreOfficeCgmPicture(reading.file);
    expectCgmRead(reading);
  }

  TemporaryFolder folder;
};

// One sounding of the example database's seven, by its number.
class CadExportOfSounding : public CadExport, public ::testing::WithParamInterface<int> {
 protected:
  // A sounding window's DXF and CGM.
  struct SoundingReadings {
    DxfReading dxf;
    CgmReading cgm;
  };

  // The DXFs and CGMs of every sounding's window, by the sounding's number, written and then drawn
  // by ezdxf and LibreOffice, each in one run, when a case first asks: their starts cost more than
  // drawing all seven.
  static const std::map<int, SoundingReadings>& soundingReadings() {
    static const TemporaryFolder exportFolder;
    static const std::map<int, SoundingReadings> readings = [] {
      std::map<int, SoundingReadings> written;
      int sounding = 0;
      compareExampleSoundings(
          [&sounding](int k, const std::string&) {
            sounding = k;
            return true;
          },
          [&](int window, const std::string&, const std::function<void()>& redraw) {
            const std::string name = "sounding" + std::to_string(sounding);
            written[sounding] = {
                writeDxf(exportFolder.path(), window, kExportSoundingWidth, kExportSoundingHeight, name, redraw),
                writeCgm(exportFolder.path(), window, kExportSoundingWidth, kExportSoundingHeight, name, redraw)};
          });
      std::vector<DxfPage> pages;
      std::vector<std::filesystem::path> files;
      for (const auto& [k, reading] : written) {
        pages.push_back(reading.dxf.page);
        files.push_back(reading.cgm.file);
      }
      std::vector<GreyPage> drawings = ezdxfPictures(pages);
      std::vector<GreyPage> slides = libreOfficeCgmPictures(files);
      std::size_t i = 0;
      for (auto& [k, reading] : written) {
        reading.dxf.drawn = std::move(drawings[i]);
        reading.cgm.slide = std::move(slides[i]);
        ++i;
      }
      return written;
    }();
    return readings;
  }
};

TEST_P(CadExportOfSounding, TheSoundingPlotIsDrawnByTheReadersAsOnTheScreen) {
  const auto reading = soundingReadings().find(GetParam());
  ASSERT_NE(reading, soundingReadings().end()) << "no window showed sounding " << GetParam();
  expectDxfRead(reading->second.dxf);
  expectCgmRead(reading->second.cgm);
}

INSTANTIATE_TEST_SUITE_P(EveryExample, CadExportOfSounding, ::testing::Range(1, 8));

TEST_F(CadExport, TheStationMapOfTheExampleDatabaseIsDrawnByTheReadersAsOnTheScreen) {
  compareExampleStationMap([this](int window, const std::string& name, const std::function<void()>& redraw) {
    exportAndCompare(window, kExportMapWidth, kExportMapHeight, name, redraw);
  });
}

}  // namespace
}  // namespace orva
