// The printer's side of the toolkit: the "device,driver,port" text, the page arithmetic on a
// printer's figures, the default printer (the PDF printer on a machine without a print server, none
// at all with the test switch), the page words of window-image printing and the colour table sizes.

#include "base/fixed_text.h"
#include "platform/qt/printer_device.h"
#include "tests/toolkit/window_fixture.h"
#include "toolkit/graphics/printer_context.h"
#include "toolkit/graphics/window_printing.h"

#include <gmock/gmock.h>

#include <string>

namespace orva {
namespace {

using testing_support::WindowTest;

// Checks the printer layer from text parsing and page arithmetic up to finding a default printer
// and setting up an image page. The parsing and arithmetic tests pass their figures in directly,
// while the others ask the platform and also read results back from shared objects: the printer
// identity, the saved settings and the image page. Those objects and the no-printer switch outlive
// a test, so the fixture resets them before the window layer is torn down.
class PrinterContext : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    openRoot();  // Qt's printers need the application
  }
  void TearDown() override {
    platform::setNoPrinterForTests(false);
    savedPrinterSettings() = SavedPrinterSettings{};
    printerIdentity() = PrinterIdentity{};
    printImagePage() = PrintImagePage{};
    WindowTest::TearDown();
  }
};

TEST_F(PrinterContext, TheProfileTextSplitsAtTheFirstTwoCommasWithoutLeadingBlanks) {
  struct Row {
    const char* text;
    const char* device;
    const char* driver;
    const char* port;
  };
  // Only two commas split, so a third stays in the port, and missing parts come back empty rather
  // than as an error.
  const Row rows[] = {
      {"Dev A, drv1, port1,extra", "Dev A", "drv1", "port1,extra"},
      {"Laser,  winspool,   LPT1:", "Laser", "winspool", "LPT1:"},
      {"Only", "Only", "", ""},
      {"Two,parts", "Two", "parts", ""},
      {"", "", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const PrinterProfile profile = parsePrinterProfile(row.text);
    EXPECT_EQ(profile.device, row.device);
    EXPECT_EQ(profile.driver, row.driver);
    EXPECT_EQ(profile.port, row.port);
  }
}

TEST_F(PrinterContext, ThePaperInPointsComesFromThePrinterOrTheSavedPageSetUp) {
  platform::PrinterFigures a4;
  a4.found = true;
  a4.paperWidthPixels = 4960;
  a4.paperHeightPixels = 7016;
  a4.dpiX = a4.dpiY = 600;
  SavedPrinterSettings saved;
  PaperPoints paper = paperPoints(a4, saved);
  // 7016 pixels at 600 dpi are 841.92 points and give 841, so this path drops the fraction; the
  // saved set-up below rounds 29700 (841.89 points) up to 842.
  EXPECT_EQ(paper.longSide, 841);
  EXPECT_EQ(paper.shortSide, 595);

  saved.valid = 1;
  saved.setupPaperWidth = 21000;  // hundredths of a millimetre
  saved.setupPaperHeight = 29700;
  paper = paperPoints(a4, saved);
  EXPECT_EQ(paper.shortSide, 595);
  EXPECT_EQ(paper.longSide, 842);
  // The same two fields now count thousandths of an inch: 8500 is 8.5 inches, times 72 is 612
  // points.
  saved.setupInThousandths = 1;
  saved.setupPaperWidth = 8500;
  saved.setupPaperHeight = 11000;
  paper = paperPoints(a4, saved);
  EXPECT_EQ(paper.longSide, 792);
  EXPECT_EQ(paper.shortSide, 612);
}

TEST_F(PrinterContext, ThePagePrintedInPrinterPixelsAndItsOrigin) {
  // A page of 697 x 451 points at 600 dpi: the 100 x 50 pixel rectangle stretches to 5808 x 3758.
  const PrintableArea area = printableArea(697, 451, 72, 72, 600, 600, 0, 0);
  // 697 x 600 / 72 is 5808.33, and the fraction is dropped.
  EXPECT_EQ(area.width, 5808);
  EXPECT_EQ(area.height, 3758);
  EXPECT_EQ(area.originX, 600);
  EXPECT_EQ(area.originY, 600);
  const PrintableArea offset = printableArea(697, 451, 72, 36, 300, 300, 50, 25);
  // The margin is scaled first and the last two arguments are then subtracted in printer pixels:
  // 72 x 300 / 72 - 50 = 250, and 36 x 300 / 72 - 25 = 125.
  EXPECT_EQ(offset.originX, 250);
  EXPECT_EQ(offset.originY, 125);
}

TEST_F(PrinterContext, WithoutAPrintServerThePdfPrinterIsTheDefaultPrinter) {
  const DefaultPrinterResult printer = YYDefaultPrinter(1);
  ASSERT_EQ(printer.error, 0);
  EXPECT_GT(printer.longSide, printer.shortSide);
  // The page loses a 72-point margin on both sides, and its width comes from the long side because
  // the default is landscape.
  EXPECT_EQ(printer.pageWidth, printer.longSide - 144);
  EXPECT_EQ(printer.pageHeight, printer.shortSide - 144);
  EXPECT_EQ(printer.leftMargin, 72);
  EXPECT_EQ(printer.topMargin, 72);
  EXPECT_EQ(printer.landscape, 1);
  EXPECT_EQ(printer.copies, 1);
  EXPECT_GT(printer.colours, 2);
  EXPECT_TRUE(printerIdentity().known);

  // The device name (4) and the port (5); other codes leave the text alone.
  std::string text(12, 'x');
  YYPrinterDeviceString(3, text);
  EXPECT_EQ(text, std::string(12, 'x'));
  const platform::PrinterFigures figures = platform::defaultPrinterFigures();
  YYPrinterDeviceString(4, text);
  // The result must fit the caller's 12 characters, so the expected name is cut to that length
  // too.
  EXPECT_EQ(trimmedText(text), figures.device.substr(0, 12));
  YYPrinterDeviceString(5, text);
  EXPECT_EQ(trimmedText(text), figures.port.substr(0, 12));

  // A re-read declares the saved settings invalid.
  savedPrinterSettings().valid = 1;
  YYDefaultPrinter(1);
  EXPECT_EQ(savedPrinterSettings().valid, 0);
}

TEST_F(PrinterContext, WithNoPrinterAtAllEveryOutputIsZeroAndTheErrorIsNot) {
  // The switch has to be set before the call, since the call is what looks for a printer.
  platform::setNoPrinterForTests(true);
  const DefaultPrinterResult printer = YYDefaultPrinter(1);
  EXPECT_NE(printer.error, 0);
  EXPECT_EQ(printer.longSide, 0);
  EXPECT_EQ(printer.pageWidth, 0);
  EXPECT_EQ(printer.copies, 0);
  EXPECT_EQ(YYPrinterDC(1, 1), nullptr);
}

TEST_F(PrinterContext, ThePageWordsOfWindowImagePrinting) {
  YYPrintImageDefaults(0, 1);
  // A reference to the shared page, so the later calls show through it without fetching it again.
  const PrintImagePage& page = printImagePage();
  EXPECT_EQ(page.printerAvailable, 1);
  EXPECT_EQ(page.pageWidth, page.longSide - 144);
  EXPECT_EQ(page.leftMargin, 72);
  EXPECT_THAT(page.imageSettings, testing::ElementsAre(1, 3, 0, 0, 0, 1));

  // A first argument of 2 takes fixed page figures and names a dump file, instead of deriving the
  // page from the paper size.
  YYPrintImageDefaults(2, 5);
  EXPECT_EQ(page.pageWidth, 756);
  EXPECT_EQ(page.pageHeight, 540);
  EXPECT_EQ(page.leftMargin, 42);
  EXPECT_EQ(page.topMargin, -20);
  EXPECT_EQ(page.dumpFile, "qelvdump.ps");
  EXPECT_EQ(page.imageSettings.back(), 2);  // the type's digit, at most 2

  platform::setNoPrinterForTests(true);
  // Any identity remembered from the printer found above is cleared as well, so it cannot stand in
  // for a fresh answer.
  printerIdentity() = PrinterIdentity{};
  YYPrintImageDefaults(0, 0);
  EXPECT_EQ(page.printerAvailable, 0);
}

TEST_F(PrinterContext, ColourTableSizesOfBitmapHeaders) {
  struct Row {
    int header, bits, used, bytes;
  };
  // A 40-byte header has 4-byte entries and a 12-byte one 3-byte entries: 8 bits give 256 x 4 =
  // 1024 or 256 x 3 = 768. A non-zero used count replaces the full table, as in 10 x 4 = 40, and
  // at 24 bits it is the only source of entries.
  const Row rows[] = {{40, 1, 0, 8},  {40, 4, 0, 64}, {40, 8, 0, 1024}, {40, 24, 0, 0},
                      {12, 8, 0, 768}, {12, 1, 0, 6}, {40, 8, 10, 40},  {40, 24, 3, 12}};
  for (const Row& row : rows) {
    EXPECT_EQ(YYDibColourTableSize(row.header, row.bits, row.used), row.bytes) << row.header << " " << row.bits;
  }
}

}  // namespace
}  // namespace orva
