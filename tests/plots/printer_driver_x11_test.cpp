// The sounding window of MET5 on an X server, photographed, and the page the printer driver
// printed of it (into a PDF named by the hardcopy), drawn by pdftoppm beside it, for a person to
// compare (ORVA_X11_KEEP keeps both). Skipped where Xvfb is not installed.

#include "tests/plots/shown_example_sounding.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/hardcopy/driver_table.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_state.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

constexpr const char* kPrinterScreenshotVariable = "ORVA_X11_PRINTER_SCREENSHOTS";
constexpr const char* kWindowScreenshot = "printer_driver_window.png";
constexpr const char* kPrintedPage = "printer_driver_page";

TEST(PrinterDriverOnX11, TheSoundingWindowAndItsPrintedPageArePhotographed) {
  expectScreenshotsFromXServer("PrinterDriverOnX11.TheSoundingWindowAndItsPrintedPageArePhotographed",
                               kPrinterScreenshotVariable, {kWindowScreenshot, "printer_driver_page.png"});
}

// The child half: ends the process with 0 when all went as expected, else the step that failed.
int photographWindowAndPrintedPage(const std::filesystem::path& folder) {
  ShownExampleSounding shown(800, 640, "MET5");
  if (shown.status() != 0) return shown.status();
  letTheServerPaint();
  if (!photograph(folder / kWindowScreenshot)) return 5;

  const std::filesystem::path pdf = folder / "MET5.pdf";
  IGrDriverSelect(kOpStart, kPrinterDevice);
  IGrHardCopy(pdf.string(), "MET5");
  if (shown.pair().redraw() != 0) return 6;
  IGrHardCopy("S");
  const ToolRun page = runTool("pdftoppm -r 100 -png -singlefile " + quoted(pdf) + " " + quoted(folder / kPrintedPage),
                               folder);
  return page.status == 0 ? 0 : 7;
}

[[maybe_unused]] ::testing::Environment* const kPrinterChildHalf = ::testing::AddGlobalTestEnvironment(
    new ChildHalfOnXServer(kPrinterScreenshotVariable, photographWindowAndPrintedPage));

}  // namespace
}  // namespace orva
