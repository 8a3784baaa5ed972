// The page set-up holding for the next printer job, on real data: on the example database
// (examples/EXAMPLES.OVP) the page set-up of the printer driver is answered A4 landscape with
// margins of 20 mm, then the sounding window of Mawlamyine 1 is drawn through the printer driver
// (device 10). Without a print server the job goes to a PDF: pdfinfo reads one A4 landscape page,
// and pdftoppm draws the plot on it inside the margins.

#include "tests/plots/map_fixture.h"
#include "tests/plots/sounding_window_fixture.h"
#include "tests/support/grey_image.h"
#include "tests/support/page_setup_answer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "toolkit/core/error_state.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/graphics/destination.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_dialogs.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/page_setup.h"
#include "util/penplot/pen_plotter.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 640;
constexpr int kA4 = 9;
constexpr int kMarginPixels = 56;   // 20 mm at 72 dots per inch is 56.7

TEST(PageSetupPrint, Mawlamyine1PrintsOnA4LandscapeInsideMarginsOf20Millimetres) {
  TemporaryFolder folder;
  const std::filesystem::path previous = std::filesystem::current_path();
  stateCommon() = StateCommon{};
  {
    // The window first: the printer driver's selection asks Qt's printer, which needs the application.
    const SoundingWindow window(kWindowWidth, kWindowHeight);
    // The new root window starts from the default palette: the plotter defines its pens again.
    penPlotter() = PenPlotterState{};
    IGrDriverSelect(kOpStart, kPrinterDevice);
    if (hardcopyState().DriverCode != kPrinterDevice) {
      hardcopyState() = HardcopyState{};
      GTEST_SKIP() << "the printer driver (device 10) is not in the driver table of this build";
    }
    MapDocument examples;
    ASSERT_TRUE(examples.loadExamples());
    stateCommon().SoundingWindow = window.number();  // the example document starts from a fresh state
    showLayeredViews();
    int found = 0;
    for (int k = 1; k <= examples.database.NumSoundings; ++k) {
      if (examples.database.Soundings(k).SoundingName.trimmed() == "Mawlamyine 1") found = k;
    }
    ASSERT_NE(found, 0);
    ShownPair pair(examples.database.Soundings(found));
    ASSERT_EQ(pair.redraw(), 0);

    IGrDriverSelect(kOpStart, kPrinterDevice);
    YYPaperSet(kA4, -1);
    {
      DialogScript script;
      testing_support::answerLandscapeWithMargins(script, "20");
      WHardcopyOptions(3);
    }
    ASSERT_EQ(WDialogInfo(4), 1);
    EXPECT_EQ(hardcopyOption(5), 1);

    std::filesystem::current_path(folder.path());
    WindowChoose(window.number());
    IGrHardCopy(std::nullopt, "Mawlamyine 1");
    ASSERT_EQ(pair.redraw(), 0);
    IGrHardCopy("S");
    std::filesystem::current_path(previous);
    EXPECT_EQ(toolkitErrors().lastErrorCode, 0);

    std::filesystem::path pdf;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      if (entry.path().extension() == ".pdf") pdf = entry.path();
    }
    ASSERT_FALSE(pdf.empty()) << "the PDF printer wrote no file";
    const ToolRun info = runTool("pdfinfo " + quoted(pdf), folder.path());
    ASSERT_EQ(info.status, 0) << info.err;
    EXPECT_THAT(info.out, testing::ContainsRegex("Pages: +1\n"));
    EXPECT_THAT(info.out, testing::ContainsRegex("Page size: +84[12](\\.[0-9]+)? x 595(\\.[0-9]+)? pts \\(A4\\)"));

    const ToolRun drawn = runTool("pdftoppm -r 72 -gray " + quoted(pdf) + " " + quoted(folder.path() / "page"), folder.path());
    ASSERT_EQ(drawn.status, 0) << drawn.err;
    const GreyPage page = readPgm(folder.path() / "page-1.pgm");
    ASSERT_GT(page.width, page.height);
    int left = page.width;
    int right = -1;
    int top = page.height;
    int bottom = -1;
    int ink = 0;
    for (int y = 0; y < page.height; ++y) {
      for (int x = 0; x < page.width; ++x) {
        if (!page.dark(x, y)) continue;
        ++ink;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    EXPECT_GT(ink, page.width * page.height / 200) << "the plot is on the page";
    const int margin = kMarginPixels;  // pdftoppm at 72 dots per inch
    EXPECT_GE(left, margin);
    EXPECT_GE(top, margin);
    EXPECT_LE(right, page.width - 1 - margin);
    EXPECT_LE(bottom, page.height - 1 - margin);
    EXPECT_GT(right - left, page.width / 2) << "the plot fills the page inside the margins";
  }
  hardcopyState() = HardcopyState{};
  hardcopyOptions() = HardcopyOptions{};
  savedPrinterSettings() = SavedPrinterSettings{};
  pageSetupRecord() = PageSetupRecord{};
  stateCommon() = StateCommon{};
}

}  // namespace
}  // namespace orva
