// Real plots printed to PDF the way a command does it (select the printer, open the hardcopy,
// redraw the window, close it): the sounding windows of Mawlamyine 1 and MET5 and the station map
// of the example database (examples/EXAMPLES.OVP). The hardcopy names a PDF, which the printer
// driver writes; pdftoppm draws its page at 300 dpi, which, brought to the window's pixels, lies
// where the screen driver draws the window: at least 95 % of each picture's ink within 2 pixels
// of the other's, the texts' boxes masked; pdftotext finds the texts.

#include "tests/plots/export_comparison.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing::HasSubstr;
using namespace testing_support;

constexpr int kPdfDpi = 300;
constexpr int kPointsPerInch = 72;

// The picture brought to width x height: each pixel the darkest of the block it stands for (thin
// printer lines stay).
GreyPage darkestResampled(const GreyPage& page, int width, int height) {
  GreyPage out{width, height, std::string(static_cast<std::size_t>(width * height), '\xFF')};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int darkest = 255;
      for (int sy = y * page.height / height; sy < std::min(page.height, (y + 1) * page.height / height); ++sy) {
        for (int sx = x * page.width / width; sx < std::min(page.width, (x + 1) * page.width / width); ++sx) {
          darkest = std::min(darkest, static_cast<int>(page.grey(sx, sy)));
        }
      }
      out.pixels[static_cast<std::size_t>(y * width + x)] = static_cast<char>(darkest);
    }
  }
  return out;
}

class PrinterExport : public ::testing::Test {
 protected:
  void TearDown() override {
    IGrHardCopy("S");
    hardcopyState() = HardcopyState{};
    hardcopyOptions() = HardcopyOptions{};
  }

  // Prints what redraw draws in the window of width x height pixels, half a point a pixel, to a
  // PDF and compares pdftoppm's picture and pdftotext's texts with the screen's.
  void printAndCompare(int window, int width, int height, const std::string& name, const std::function<void()>& redraw) {
    SCOPED_TRACE(name);
    IGrDriverSelect(kOpStart, kPrinterDevice);
    for (const auto& [option, value] : {std::pair{1, width / 2}, {2, height / 2}, {3, 0}, {4, 0}}) {
      IGrHardCopyOption(option, value);
    }
    GraphicsDevices& devices = graphicsDevices();
    TextBoxes boxes(devices.screen);
    GraphicsDevice* const screen = std::exchange(devices.screen, &boxes);
    const std::string pdf = name + ".pdf";
    IGrHardCopy((folder.path() / pdf).string(), name);
    redraw();
    IGrHardCopy("S");
    devices.screen = screen;
    ASSERT_EQ(printedPdfFile(), (folder.path() / pdf).string());

    const int pageWidth = width / 2 * kPdfDpi / kPointsPerInch;
    const int pageHeight = height / 2 * kPdfDpi / kPointsPerInch;
    const ToolRun run = runTool("pdftoppm -gray -r 300 -x 0 -y 0 -W " + std::to_string(pageWidth) + " -H " +
                                    std::to_string(pageHeight) + " -singlefile " + quoted(folder.path() / pdf) + " " +
                                    quoted(folder.path() / "page"),
                                folder.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const GreyPage printed = darkestResampled(readPgm(folder.path() / "page.pgm"), width, height);
    const GreyPage shown = windowGrey(window, width, height);
    ASSERT_EQ(shown.width, width);
    const std::vector<PixelBox> masks = boxes.masks(height);
    const InkPicture screenInk = inkOf(shown, 250, masks);
    const InkPicture printedInk = inkOf(printed, 250, masks);
    EXPECT_GT(screenInk.count(), 2000);
    EXPECT_GT(inkNear(screenInk, printedInk, 2), 0.95);
    EXPECT_GT(inkNear(printedInk, screenInk, 2), 0.95);

    const ToolRun text = runTool("pdftotext " + quoted(folder.path() / pdf) + " -", folder.path());
    EXPECT_EQ(text.status, 0) << text.err;
    std::string words = text.out;
    std::replace(words.begin(), words.end(), '\n', ' ');
    for (const std::string& t : boxes.texts) {
      std::string trimmed = t;
      trimmed.erase(trimmed.find_last_not_of(' ') + 1);
      trimmed.erase(0, trimmed.find_first_not_of(' '));
      if (trimmed.empty()) continue;
      EXPECT_THAT(words, HasSubstr(trimmed));
    }
  }

  TemporaryFolder folder;
};

TEST_F(PrinterExport, TheSoundingPlotsOfMawlamyine1AndMet5AndTheStationMapArePrintedAsOnTheScreen) {
  exportExampleWindows({"Mawlamyine 1", "MET5"}, [this](int window, int width, int height, const std::string& name,
                                                  const std::function<void()>& redraw) {
    printAndCompare(window, width, height, name, redraw);
  });
}

}  // namespace
}  // namespace orva
