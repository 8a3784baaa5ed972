// The sounding window of Mawlamyine 1 on an X server, photographed, and the page the screen
// driver's opcode 20 printed of it (into a PDF: no print server), drawn by pdftoppm beside it, for
// a person to compare (ORVA_X11_KEEP keeps both). Skipped where Xvfb is not installed.

#include "tests/plots/shown_example_sounding.h"
#include "tests/support/vector_readers.h"
#include "tests/support/x_server.h"
#include "toolkit/graphics/device.h"
#include "toolkit/graphics/device_params.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/window_printing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;

constexpr const char* kPrintScreenshotVariable = "ORVA_X11_PRINT_SCREENSHOTS";
constexpr const char* kWindowPrintScreenshot = "window_print_window.png";
constexpr const char* kWindowPrintPage = "window_print_page";

TEST(WindowPrintOnX11, TheSoundingWindowAndItsPrintedPageArePhotographed) {
  expectScreenshotsFromXServer("WindowPrintOnX11.TheSoundingWindowAndItsPrintedPageArePhotographed",
                               kPrintScreenshotVariable, {kWindowPrintScreenshot, "window_print_page.png"});
}

// The child half: ends the process with 0 when all went as expected, else the step that failed.
int photographWindowAndPage(const std::filesystem::path& folder) {
  ShownExampleSounding shown(800, 640, "Mawlamyine 1");
  if (shown.status() != 0) return shown.status();
  letTheServerPaint();
  if (!photograph(folder / kWindowPrintScreenshot)) return 5;

  const std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(folder);
  IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
  deviceParams().text = "Mawlamyine 1";
  YYDeviceDispatch(kOpPrintImage);
  const std::string pdf = std::string(lastPrintedPdf());
  std::filesystem::current_path(previous);
  if (pdf.empty()) return 6;
  const ToolRun page = runTool("pdftoppm -r 100 -png -singlefile " + quoted(folder / pdf) + " " +
                                   quoted(folder / kWindowPrintPage), folder);
  return page.status == 0 ? 0 : 7;
}

[[maybe_unused]] ::testing::Environment* const kPrintChildHalf =
    ::testing::AddGlobalTestEnvironment(new ChildHalfOnXServer(kPrintScreenshotVariable, photographWindowAndPage));

}  // namespace
}  // namespace orva
