// The sounding window of Mawlamyine 1 (examples/EXAMPLES.OVP) printed as a picture by the screen
// driver's opcode 20: without a print server the page goes to a PDF, which pdfinfo reads as one
// page and pdftoppm draws as the window's picture stretched over the page inside its margins.

#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/grey_image.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "tests/support/window_image.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/window_printing.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kPrintWindowWidth = 800;
constexpr int kPrintWindowHeight = 640;
constexpr int kDotsPerInch = 150;

int greyOf(int rgb) { return ((rgb & 0xFF) * 299 + ((rgb >> 8) & 0xFF) * 587 + ((rgb >> 16) & 0xFF) * 114) / 1000; }

TEST(WindowPrint, TheSoundingWindowOfMawlamyine1IsOnePageOfThePdfShowingTheWindow) {
  TemporaryFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  stateCommon() = StateCommon{};
  {
    const SoundingWindow window(kPrintWindowWidth, kPrintWindowHeight);
    const int soundingWindow = window.number();
    MapDocument examples;
    std::filesystem::current_path(previous);
    ASSERT_TRUE(examples.loadExamples());
    stateCommon().SoundingWindow = soundingWindow;
    showLayeredViews();
    int found = 0;
    for (int k = 1; k <= examples.database.NumSoundings; ++k) {
      if (examples.database.Soundings(k).SoundingName.trimmed() == "Mawlamyine 1") found = k;
    }
    ASSERT_NE(found, 0);
    ShownPair pair(examples.database.Soundings(found));
    ASSERT_EQ(pair.redraw(), 0);
    // The start-up found the PDF printer.
    ASSERT_EQ(printImagePage().printerAvailable, 1);

    std::filesystem::current_path(folder.path());
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    deviceParams().text = "Mawlamyine 1";
    YYDeviceDispatch(kOpPrintImage);
    std::filesystem::current_path(previous);
    EXPECT_EQ(toolkitErrors().lastErrorCode, 0);
    const std::vector<int> shown = windowImage(soundingWindow);
    const std::filesystem::path pdf = folder.path() / "Mawlamyine 1.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf));

    const ToolRun info = runTool("pdfinfo " + quoted(pdf), folder.path());
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_THAT(info.out, testing::ContainsRegex("Pages: +1\n"));

    const ToolRun drawn = runTool("pdftoppm -r " + std::to_string(kDotsPerInch) + " -gray " + quoted(pdf) + " " + quoted(folder.path() / "page"), folder.path());
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const GreyPage page = readPgm(folder.path() / "page-1.pgm");
    ASSERT_GT(page.width, page.height);
    // The printed box: one inch in, the page words' size.
    const PrintImagePage& words = printImagePage();
    const int left = kDotsPerInch;
    const int top = kDotsPerInch;
    const int width = words.pageWidth * kDotsPerInch / 72;
    const int height = words.pageHeight * kDotsPerInch / 72;
    // A printed pixel matches when a window pixel at or next to its place has its grey within 40.
    int matching = 0;
    int windowInk = 0;  // places where the window is dark, and of them the printed dark ones
    int printedInk = 0;
    for (int r = 0; r < height; ++r) {
      for (int x = 0; x < width; ++x) {
        const int printed = page.grey(left + x, top + r);
        const int wx = x * kPrintWindowWidth / width;
        const int wr = r * kPrintWindowHeight / height;
        bool near = false;
        for (int dr = -1; dr <= 1 && !near; ++dr) {
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            const int sx = std::clamp(wx + dx, 0, kPrintWindowWidth - 1);
            const int sr = std::clamp(wr + dr, 0, kPrintWindowHeight - 1);
            near = std::abs(greyOf(shown[static_cast<std::size_t>(sr * kPrintWindowWidth + sx)]) - printed) <= 40;
          }
        }
        if (near) ++matching;
        if (greyOf(shown[static_cast<std::size_t>(wr * kPrintWindowWidth + wx)]) < 100) {
          ++windowInk;
          if (printed < 160) ++printedInk;
        }
      }
    }
    EXPECT_GT(matching, width * height * 98 / 100);
    // The window's ink (curves, axes, text) is printed as ink, not lost in a blank page (the
    // reader's scaling blends the edges of one-pixel lines).
    EXPECT_GT(windowInk, width * height / 100);
    EXPECT_GT(printedInk, windowInk * 8 / 10);
    // Outside the box the page is white.
    EXPECT_EQ(page.grey(left / 2, top / 2), 255);
    EXPECT_EQ(page.grey(left + width + left / 2, top + height + top / 2), 255);
  }
  stateCommon() = StateCommon{};
}

}  // namespace
}  // namespace orva
