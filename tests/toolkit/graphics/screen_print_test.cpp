// Opcode 20: the screen driver prints the clip rectangle of the surface on one page of the default
// printer. Without a print server that is the PDF printer: pdfinfo counts the pages and pdftoppm's
// picture of the page shows the surface stretched over the page inside its one-inch margins.

#include "platform/qt/printer_device.h"
#include "tests/support/grey_image.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/graphics/screen_fixture.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/units.h"
#include "toolkit/graphics/window_printing.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace orva {
namespace {

using namespace testing_support;
using testing::ElementsAre;
using testing::ContainsRegex;

// Runs the test's body in a folder of its own (the PDF goes to the current folder).
class ScreenPrint : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    printerIdentity() = PrinterIdentity{};
    YYPrintImageDefaults(0, 0);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    platform::setNoPrinterForTests(false);
    printImagePage() = PrintImagePage{};
    printerIdentity() = PrinterIdentity{};
    ScreenTest::TearDown();
  }

  static void printSurface(const char* document) {
    IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
    params().text = document;
    IGrPrintImage(kOpPrintImage);
  }

  TemporaryFolder folder;

 private:
  std::filesystem::path previous_;
};

TEST_F(ScreenPrint, TheSurfaceIsOnePageOfThePdfStretchedInsideTheMargins) {
  // Left half red, a black bar along the top, the rest white.
  image().fillRect(0, 0, kWidth / 2 - 1, kHeight - 1, kRed);
  image().fillRect(0, 0, kWidth - 1, 7, kBlack);
  const std::vector<std::string> reports = reportsOf([] { printSurface("Surface print"); });
  EXPECT_THAT(reports, testing::IsEmpty());
  const std::filesystem::path pdf = folder.path() / "Surface print.pdf";
  ASSERT_EQ(std::filesystem::path(lastPrintedPdf()).filename(), pdf.filename());
  ASSERT_TRUE(std::filesystem::exists(pdf));

  const ToolRun info = runTool("pdfinfo " + quoted(pdf), folder.path());
  ASSERT_EQ(info.status, 0) << info.err;
  EXPECT_THAT(info.out, ContainsRegex("Pages: +1\n"));
  EXPECT_THAT(info.out, ContainsRegex("Title: +Surface print\n"));

  // At 72 dots an inch a pixel of the page is a point.
  ASSERT_EQ(runTool("pdftoppm -r 72 -gray " + quoted(pdf) + " " + quoted(folder.path() / "page"), folder.path()).status, 0);
  const GreyPage page = readPgm(folder.path() / "page-1.pgm");
  const PrintImagePage& words = printImagePage();
  // The page in whole points (the reader rounds the paper's fraction of a point up).
  ASSERT_NEAR(page.width, words.longSide, 1);
  ASSERT_NEAR(page.height, words.shortSide, 1);
  int matching = 0;
  int compared = 0;
  for (int r = 0; r < words.pageHeight; ++r) {
    for (int x = 0; x < words.pageWidth; ++x) {
      const int source = pixel(x * kWidth / words.pageWidth, r * kHeight / words.pageHeight);
      const int expected = ((source & 0xFF) * 299 + ((source >> 8) & 0xFF) * 587 + ((source >> 16) & 0xFF) * 114) / 1000;
      const int printed = static_cast<unsigned char>(page.pixels[static_cast<std::size_t>((r + 72) * page.width + x + 72)]);
      ++compared;
      if (std::abs(printed - expected) <= 24) ++matching;
    }
  }
  EXPECT_GT(matching, compared * 98 / 100);
  // The margins stay white.
  EXPECT_EQ(static_cast<unsigned char>(page.pixels[static_cast<std::size_t>(10 * page.width + 10)]), 255);

  // A second print of the same name writes a file of its own.
  printSurface("Surface print");
  EXPECT_EQ(std::string(lastPrintedPdf()), "Surface print-2.pdf");
  EXPECT_TRUE(std::filesystem::exists(pdf));
}

TEST_F(ScreenPrint, FailuresAreReportedUnderTheOpcodesRoutineWithoutASystemReason) {
  // A system reason left over from before is not appended.
  toolkitErrors().errorSource = kErrorSourceSystem;
  toolkitErrors().fileErrorValue = 2;
  printImagePage().printerAvailable = 0;
  EXPECT_THAT(reportsOf([] { printSurface("none"); }),
              ElementsAre("Routine:IGrPrintImage Error=   1:Error opening file or device"));

  // The printer vanished after start-up: the job cannot start.
  printImagePage().printerAvailable = 1;
  platform::setNoPrinterForTests(true);
  EXPECT_THAT(reportsOf([] { printSurface("gone"); }),
              ElementsAre("Routine:IGrPrintImage Error=   1:Error opening file or device"));
  platform::setNoPrinterForTests(false);

  // A clip rectangle outside the surface cannot be copied: error 64, and the job is ended.
  graphicsState().clipIX0 = kWidth + 10;
  graphicsState().clipIX1 = kWidth + 20;
  params().text = "outside";
  EXPECT_THAT(reportsOf([] { IGrPrintImage(kOpPrintImage); }),
              ElementsAre("Routine:IGrPrintImage Error=  64:Bit image transfer failed in IGrPrintImage"));
  EXPECT_TRUE(lastPrintedPdf().empty() || std::filesystem::exists(std::string(lastPrintedPdf())));

  // A folder that is gone: the PDF cannot be written, which is never taken for printed.
  const std::filesystem::path gone = folder.path() / "gone";
  std::filesystem::create_directory(gone);
  std::filesystem::current_path(gone);
  std::filesystem::remove(gone);
  const std::vector<std::string> reports = reportsOf([] { printSurface("lost"); });
  std::filesystem::current_path(folder.path());
  EXPECT_THAT(reports, ElementsAre("Routine:IGrPrintImage Error=   1:Error opening file or device"));
}

TEST_F(ScreenPrint, PdfNamesKeepToTheFolderAndNeverOverwrite) {
  EXPECT_EQ(platform::pdfFileFor("a/b\tc"), "a_b_c.pdf");
  EXPECT_EQ(platform::pdfFileFor(""), "print.pdf");
  writeWholeFile(folder.path() / "plot.pdf", "x");
  writeWholeFile(folder.path() / "plot-2.pdf", "x");
  EXPECT_EQ(platform::pdfFileFor("plot"), "plot-3.pdf");
}

}  // namespace
}  // namespace orva
