// The printer driver on the PDF printer (no print server in the tests): pages, paper and title in
// pdfinfo, the picture through pdftoppm against the page image, the print bracket's one PDF of
// several hardcopies named after its document, numbered files where a name's file exists, and the
// failures: an unwritable PDF and a printer that fails while printing, which leave a PDF it was to
// replace as it was.

#include "tests/support/scoped_file_size_limit.h"
#include "tests/support/vector_readers.h"
#include "tests/toolkit/hardcopy/page_rows.h"
#include "tests/toolkit/hardcopy/printer_fixture.h"
#include "toolkit/core/error_report.h"
#include "toolkit/graphics/clearing.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;
using namespace testing_support::justified_rows;
using testing::ContainsRegex;
using testing::HasSubstr;

// Prints through the driver with page images off, unless a test turns them back on, and judges the
// PDF from outside: pdfinfo for pages, title and paper size, pdftoppm for the picture. A test
// starts a hardcopy, draws, closes it with IGrHardCopy("S") and then reads the file. Hardcopies
// inside a print bracket share one PDF, read after YYPrintBracketClose. The failure tests print to
// a missing folder or under a file size limit, then check the error and what is left on disk.
class PrinterPdf : public PrinterDriverTest {
 protected:
  void SetUp() override {
    PrinterDriverTest::SetUp();
    // Has to follow the base SetUp, which turns page images on.
    platform::printOnPageImagesForTests(false);
  }

  std::string pdfinfo(const std::string& file) {
    const ToolRun run = runTool("pdfinfo " + quoted(folder.path() / file), folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    return run.out;
  }

  // pdftoppm's grey picture of one page at 300 dpi.
  GreyPage picture(const std::string& file, int page) {
    const std::string first = std::to_string(page);
    // With -singlefile the output name carries no page number, so it is page.pgm for any page and
    // each call overwrites the picture before.
    const ToolRun run = runTool("pdftoppm -gray -r 300 -f " + first + " -l " + first + " -singlefile " +
                                    quoted(folder.path() / file) + " " + quoted(folder.path() / "page"),
                                folder.path());
    EXPECT_EQ(run.status, 0) << run.err;
    return readPgm(folder.path() / "page.pgm");
  }

  // Whether the picture has ink near device point (x, y) of the 96 x 72 point drawing.
  static bool inkAt(const GreyPage& page, int x, int y) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        // Searches the 3 x 3 pixels around the point, so a line rendered one pixel aside still
        // counts. Rows run downwards in the picture: device y 0 lies in row 300 + 300 - 1 = 599.
        if (page.grey(kMargin + x + dx, kMargin + kHeight - 1 - y + dy) < 128) return true;
      }
    }
    return false;
  }

  // A vertical line from y 100 to 200; the tests look for it at its middle, y 150.
  static void drawMark(float x) { send(kOpLine, {x, x}, {100.0f, 200.0f}); }

  // The names of the folder's entries, sorted.
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(PrinterPdf, TwoPageEndsGiveThreeLandscapeA4PagesTitledByDefault) {
  // Goes without startPrinter, whose options would set the 96 x 72 point drawing, so the paper,
  // title and file name are the defaults. Two page ends and the closing call make three pages.
  IGrDriverSelect(kOpStart, kPrinterDevice);
  IGrArea(0.0f, 0.0f, 1.0f, 1.0f);
  IGrHardCopy();
  drawMark(10.0f);
  IGrEndPage("P");
  drawMark(20.0f);
  IGrEndPage("P");
  drawMark(30.0f);
  IGrHardCopy("S");
  EXPECT_EQ(printedPdfFile(), "Strandoveil graphic.pdf");
  const std::string info = pdfinfo("Strandoveil graphic.pdf");
  EXPECT_THAT(info, ContainsRegex("Pages: +3\n"));
  EXPECT_THAT(info, ContainsRegex("Title: +Strandoveil graphic\n"));
  EXPECT_THAT(info, ContainsRegex("Page size: +842 x 595 pts \\(A4\\)"));
}

TEST_F(PrinterPdf, ProportionalWordsArePrintedWholeAtTheirAnchor) {
  startPrinter({}, "words.pdf");
  drawRows();
  IGrHardCopy("S");
  ASSERT_EQ(printedPdfFile(), "words.pdf");
  expectRowsAtTheirAnchor(folder.path() / "words.pdf");
}

TEST_F(PrinterPdf, ThePdfPictureIsThePageImage) {
  const auto draw = [] {
    drawMark(10.0f);
    send(kOpLine, {20.0f, 380.0f}, {20.0f, 280.0f});
    graphicsState().hatchStyle = 4;
    send(kOpRectangleTwoColour, {200.0f, 260.0f}, {50.0f, 90.0f});
    // The graphics state is shared, so the hatch would otherwise carry over to the ellipse.
    graphicsState().hatchStyle = 0;
    send(kOpEllipseTwoColour, {300.0f, 40.0f}, {150.0f, 30.0f});
  };
  startPrinter({}, "lines.pdf");
  draw();
  IGrHardCopy("S");
  platform::printOnPageImagesForTests(true);
  startPrinter();
  draw();
  IGrHardCopy("S");
  const GreyPage pdf = picture("lines.pdf", 1);
  ASSERT_GT(pdf.width, 0);
  ASSERT_EQ(platform::pageImageCount(), 1);
  // The comparison runs one way: each inked pixel of the page image needs ink within one pixel in
  // the PDF, while extra ink in the PDF goes unnoticed. The minimum of 1000 inked pixels keeps an
  // empty page image from passing as 0 of 0. With 5000 inked pixels, 4950 must match.
  int inked = 0, same = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (pixelAt(x, y) == 0xFFFFFF) continue;
      ++inked;
      same += inkAt(pdf, x, y) ? 1 : 0;
    }
  }
  ASSERT_GT(inked, 1000);
  EXPECT_GE(same, inked * 99 / 100);
}

TEST_F(PrinterPdf, HardcopiesInsideTheBracketArePagesOfOnePdfInOrder) {
  YYPrintBracketOpen();
  for (int k = 0; k < 3; ++k) {
    startPrinter({}, std::nullopt, "listing");
    drawMark(10.0f + 50.0f * static_cast<float>(k));
    IGrHardCopy("S");
  }
  EXPECT_TRUE(YYPrintBracketClose());
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "listing-2.pdf"));
  EXPECT_THAT(pdfinfo("listing.pdf"), ContainsRegex("Pages: +3\n"));
  for (int k = 0; k < 3; ++k) {
    const GreyPage page = picture("listing.pdf", k + 1);
    for (int mark = 0; mark < 3; ++mark) {
      // The marks stand at x 10, 60 and 110, one to a page. The second page must show ink at 60
      // and none at the other two, which proves the order as well as the count.
      EXPECT_EQ(inkAt(page, 10 + 50 * mark, 150), mark == k) << "page " << k + 1 << " mark " << mark;
    }
  }
}

TEST_F(PrinterPdf, TheBracketsDocumentTitlesItsUntitledJobsAndNamesItsPdfNeverReplacingOne) {
  struct Print {
    std::string document;  // Windows-1252
    std::string file;      // as printedPdfFile names it (Windows-1252)
    std::string onDisk;    // UTF-8
    std::string title;     // as pdfinfo prints it (UTF-8)
  };
  // The rows share one folder, so their order matters: the second repeats the first's document
  // while that PDF exists and gets -2 in its file name but not in its title. In the third, the
  // single byte FC of the driver's name becomes C3 BC on disk and in the title.
  const Print prints[] = {
      {"Mawlamyine 1", "Mawlamyine 1.pdf", "Mawlamyine 1.pdf", "Mawlamyine 1"},
      {"Mawlamyine 1", "Mawlamyine 1-2.pdf", "Mawlamyine 1-2.pdf", "Mawlamyine 1"},
      {"M\xFChle", "M\xFChle.pdf", "M\xC3\xBChle.pdf", "M\xC3\xBChle"},
      {"", "Strandoveil graphic.pdf", "Strandoveil graphic.pdf", "Strandoveil graphic"},
  };
  for (const Print& print : prints) {
    SCOPED_TRACE(print.file);
    YYPrintBracketOpen(print.document);
    for (int k = 0; k < 2; ++k) {  // a plot page and a listing page, each its own hardcopy
      startPrinter();
      drawMark(10.0f + 50.0f * static_cast<float>(k));
      IGrHardCopy("S");
    }
    ASSERT_TRUE(YYPrintBracketClose());
    EXPECT_EQ(printedPdfFile(), print.file);
    const std::string info = pdfinfo(print.onDisk);
    EXPECT_THAT(info, ContainsRegex("Pages: +2\n"));
    EXPECT_THAT(info, ContainsRegex("Title: +" + print.title + "\n"));
  }
  EXPECT_TRUE(inkAt(picture("Mawlamyine 1.pdf", 2), 60, 150)) << "the first print is as it was";
  startPrinter();
  drawMark(10.0f);
  IGrHardCopy("S");
  EXPECT_EQ(printedPdfFile(), "Strandoveil graphic-2.pdf") << "a closed bracket names nothing more";
}

TEST_F(PrinterPdf, OutsideTheBracketTwoJobsOfOneNameGiveTwoFiles) {
  for (int k = 0; k < 2; ++k) {
    startPrinter({}, std::nullopt, "plot");
    drawMark(10.0f + 50.0f * static_cast<float>(k));
    IGrHardCopy("S");
  }
  // The first file must survive the second job: the marks at 10 and 60 tell the two apart.
  EXPECT_EQ(printedPdfFile(), "plot-2.pdf");
  EXPECT_THAT(pdfinfo("plot.pdf"), ContainsRegex("Pages: +1\n"));
  EXPECT_THAT(pdfinfo("plot-2.pdf"), ContainsRegex("Pages: +1\n"));
  EXPECT_TRUE(inkAt(picture("plot.pdf", 1), 10, 150));
  EXPECT_TRUE(inkAt(picture("plot-2.pdf", 1), 60, 150));
}

TEST_F(PrinterPdf, APdfInAMissingFolderIsErrorOneWithTheSystemsReason) {
  WErrorMode(0);
  const std::string file = (folder.path() / "missing" / "plot.pdf").string();
  startPrinter({}, file);
  // The failure shows at the start of the hardcopy, so none is open and no closing call follows.
  EXPECT_EQ(lastError(), 1);
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_THAT(errorReportLine(1, "IGrHardCopy"), HasSubstr("No such file or directory"));
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(PrinterPdf, APrinterThatFailsIsErrorTwoOnceAndNothingCountsAsPrinted) {
  WErrorMode(0);
  const testing_support::ScopedFileSizeLimit fullDisk(0);  // the printer's own writes fail too
  startPrinter({}, "full.pdf");
  // The start still succeeds under the limit; the error is looked for only after the closing call,
  // and printedPdfFile must then name nothing.
  ASSERT_EQ(graphicsState().hardcopyOpen, 1);
  drawMark(10.0f);
  IGrHardCopy("S");
  EXPECT_EQ(lastError(), 2);
  EXPECT_EQ(printedPdfFile(), "");
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
}

TEST_F(PrinterPdf, APrintIntoAnExistingPdfReplacesItWhenCompleteAndKeepsItsPermissions) {
  const std::filesystem::path out = folder.path() / "OUT.pdf";
  writeWholeFile(out, "%PDF-1.4 the print before");
  ::chmod(out.c_str(), 0640);
  // A file name given to the start replaces an existing file, whereas a name taken from a title is
  // numbered, as in plot-2.pdf.
  startPrinter({}, "OUT.pdf");
  drawMark(10.0f);
  IGrHardCopy("S");
  EXPECT_EQ(printedPdfFile(), "OUT.pdf");
  EXPECT_THAT(entries(), testing::ElementsAre("OUT.pdf")) << "no work file left";
  struct stat facts {};
  ASSERT_EQ(::stat(out.c_str(), &facts), 0);
  // The mask drops the file type bits. A new file would commonly get 0644, so 0640 shows that the
  // old file's permissions were carried over.
  EXPECT_EQ(facts.st_mode & 0777, 0640u);
  EXPECT_THAT(pdfinfo("OUT.pdf"), ContainsRegex("Pages: +1\n"));
  EXPECT_TRUE(inkAt(picture("OUT.pdf", 1), 10, 150));
}

TEST_F(PrinterPdf, APrintThatFailsLeavesThePdfItWasToReplaceAsItWas) {
  WErrorMode(0);
  const std::string before = "%PDF-1.4 the print before, which must stay";
  writeWholeFile(folder.path() / "OUT.pdf", before);
  {
    // The limit ends with this block, after the closing call, so it covers the whole print but not
    // the checks below.
    const ScopedFileSizeLimit full(1000);  // bytes: less than a page of PDF
    startPrinter({}, "OUT.pdf");
    ASSERT_EQ(graphicsState().hardcopyOpen, 1);
    for (int k = 0; k < 20; ++k) drawMark(10.0f + 4.0f * static_cast<float>(k));
    IGrHardCopy("S");
  }
  EXPECT_EQ(lastError(), 2);
  EXPECT_EQ(printedPdfFile(), "");
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_EQ(fileContent(folder.path() / "OUT.pdf"), before);
  EXPECT_THAT(entries(), testing::ElementsAre("OUT.pdf")) << "the failed work file is gone";
}

TEST_F(PrinterPdf, ABracketThatFailsLeavesThePdfItWasToReplaceAsItWas) {
  WErrorMode(0);
  const std::string before = "%PDF-1.4 the listing before";
  writeWholeFile(folder.path() / "listing.pdf", before);
  {
    const ScopedFileSizeLimit full(1000);
    YYPrintBracketOpen("listing");
    for (int k = 0; k < 3; ++k) {
      startPrinter({}, "listing.pdf");
      for (int line = 0; line < 20; ++line) drawMark(10.0f + 4.0f * static_cast<float>(line));
      IGrHardCopy("S");
    }
    // The close must stay inside the limit's block: the three hardcopies form one PDF, and its
    // failure is answered here by false.
    EXPECT_FALSE(YYPrintBracketClose());
  }
  EXPECT_EQ(lastError(), 2);
  EXPECT_EQ(fileContent(folder.path() / "listing.pdf"), before);
  EXPECT_THAT(entries(), testing::ElementsAre("listing.pdf"));
}

}  // namespace
}  // namespace orva
