// Real plots written as image files through the bit-image driver the way the other exports do it
// (select the driver, open the hardcopy, redraw the window, close it): the sounding window of each
// of the seven soundings of the example database (examples/EXAMPLES.OVP: Schlumberger, Wenner and
// coincident-loop TEM) and its station map, on a raster of the window's size. ImageMagick reads each
// file, and its picture overlaps the screen's: at least 95 % of each one's ink lies within 2 pixels
// of the other's, the texts' boxes masked (the screen draws font text, the raster stroked text).
// The pictures are kept in the folder ORVA_X11_KEEP names, if any, to look at.

#include "plots/map/station_map_window.h"
#include "tests/plots/export_comparison.h"
#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

struct ImageFormat {
  int option;  // option 26
  int bits;    // option 23
  const char* extension;
};

class ImageExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  void exportAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw,
                        const ImageFormat& format) {
    SCOPED_TRACE(name + "." + format.extension);
    IGrDriverSelect(kOpStart, kBitImageDevice);
    for (const auto& [option, value] : {std::pair{1, width}, {2, height}, {23, format.bits}, {26, format.option}}) {
      IGrHardCopyOption(option, value);
    }
    const std::filesystem::path file = folder.path() / (name + "." + format.extension);
    const TextBoxes boxes = writtenHardcopy(file.string(), redraw);
    ASSERT_TRUE(std::filesystem::exists(file));
    if (const char* keep = std::getenv("ORVA_X11_KEEP")) {
      std::filesystem::copy_file(file, std::filesystem::path(keep) / file.filename(), std::filesystem::copy_options::overwrite_existing);
    }

    const GreyPage shown = windowGrey(window, width, height);
    ASSERT_EQ(shown.width, width);
    const GreyPage drawn = greyPicture(file);
    ASSERT_EQ(drawn.width, width);
    ASSERT_EQ(drawn.height, height);
    const std::vector<PixelBox> masks = boxes.masks(height);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture imageInk = inkOf(drawn, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, imageInk, 2), 0.95);
    EXPECT_GT(inkNear(imageInk, screenInk, 2), 0.95);
    // The colours too: the screen's inked pixels have their colour in the file within a pixel.
    const std::vector<int> shownColours = windowImage(window);
    const std::string pixels = runTool("convert " + quoted(file) + " -depth 8 rgb:-", folder.path()).out;
    ASSERT_EQ(pixels.size(), 3 * shownColours.size());
    auto fileColour = [&](int x, int y) {
      const std::size_t k = 3 * static_cast<std::size_t>(y * width + x);
      return static_cast<unsigned char>(pixels[k]) | (static_cast<unsigned char>(pixels[k + 1]) << 8) |
             (static_cast<unsigned char>(pixels[k + 2]) << 16);
    };
    int inked = 0, matched = 0;
    for (int y = 1; y + 1 < height; ++y) {
      for (int x = 1; x + 1 < width; ++x) {
        if (!screenInk.at(x, y)) continue;
        ++inked;
        const int colour = shownColours[static_cast<std::size_t>(y * width + x)] & 0xFFFFFF;
        bool found = false;
        for (int dy = -1; dy <= 1 && !found; ++dy) {
          for (int dx = -1; dx <= 1 && !found; ++dx) found = fileColour(x + dx, y + dy) == colour;
        }
        if (found) ++matched;
      }
    }
    EXPECT_GT(matched, 0.9 * inked);
  }

  TemporaryFolder folder;
};

class ImageExportOfSounding : public ImageExport, public ::testing::WithParamInterface<int> {};

TEST_P(ImageExportOfSounding, TheSoundingPlotAsTrueColourAndPalettePngIsDrawnAsOnTheScreen) {
  // The plots make palette entry 0 black (in the first window shown): the 8-bit file keeps its paper
  // white all the same.
  const ImageFormat formats[] = {{3, 8, "png"}, {3, 24, "png"}};
  for (const ImageFormat& format : formats) {
    compareExampleSoundings([&](int k, const std::string&) { return k == GetParam(); },
                            [&](int window, const std::string&, const std::function<void()>& redraw) {
                              exportAndCompare(window, kExportSoundingWidth, kExportSoundingHeight,
                                               "sounding" + std::to_string(GetParam()) + "-" +
                                                   std::to_string(format.bits),
                                               redraw, format);
                            });
  }
}

INSTANTIATE_TEST_SUITE_P(EveryExample, ImageExportOfSounding, ::testing::Range(1, 8));

TEST_F(ImageExport, TheStationMapAsPngBmpAndPcxIsDrawnAsOnTheScreen) {
  const ImageFormat formats[] = {{3, 24, "png"}, {2, 8, "bmp"}, {4, 8, "pcx"}};
  for (const ImageFormat& format : formats) {
    compareExampleStationMap([&](int window, const std::string& name, const std::function<void()>& redraw) {
      exportAndCompare(window, kExportMapWidth, kExportMapHeight, name, redraw, format);
    });
  }
}

}  // namespace
}  // namespace orva
