// The editor's printing: the rendering rectangle's twips from the page set-up, page values in
// points, units changed by the set-up dialog (2.54065), and the Print commands and the program's
// print routine writing PDF files whose text (pdftotext) and word places are the editor's.

#include "tests/toolkit/editor/editor_fixture.h"
#include "tests/toolkit/editor/printed_words.h"
#include "toolkit/dialog/dialog_script.h"
#include "toolkit/dialog/dialogs.h"
#include "toolkit/editor/editor_interface.h"
#include "toolkit/editor/editor_printing.h"
#include "toolkit/hardcopy/page_setup.h"

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::EditorTest;
using testing_support::quoted;
using testing_support::runTool;
using testing_support::wordsOf;

// The words pdftotext finds on the pages, and the left and top of the first, in points.
struct PrintedWords {
  std::string text;
  // Counted by printedWords from form feeds, so a PDF without any text that pdftotext can read
  // still counts its pages.
  int pages = 0;
  // Negative means no word found yet. The pattern in printedWords accepts no minus sign, so a
  // place read from the PDF can never look like this mark.
  double firstLeft = -1;
  double firstTop = -1;
  // The largest right edge among the words of all pages, not just the first; it stays 0 when no
  // word is found.
  double rightmost = 0;
};

// Runs pdftotext twice on the same file: the plain run gives the text and the page count, the
// -bbox run the box of each word, in points from the page's top left corner.
PrintedWords printedWords(const std::filesystem::path& pdf) {
  PrintedWords words;
  words.text = testing_support::pdfText(pdf);
  // pdftotext ends each page with a form feed, so their number is the number of pages.
  words.pages = static_cast<int>(std::count(words.text.begin(), words.text.end(), '\f'));
  const testing_support::ToolRun boxes = runTool("pdftotext -bbox " + quoted(pdf) + " -", pdf.parent_path());
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)")re");
  for (auto it = std::sregex_iterator(boxes.out.begin(), boxes.out.end(), word); it != std::sregex_iterator(); ++it) {
    // Only the first match sets these two; later words can only move the right edge.
    if (words.firstLeft < 0) {
      words.firstLeft = std::stod((*it)[1]);
      words.firstTop = std::stod((*it)[2]);
    }
    words.rightmost = std::max(words.rightmost, std::stod((*it)[3]));
  }
  return words;
}

// The page slots are shared state that outlives a test, so both are given the same Letter page
// (8.5 by 11 inches, margins of one inch) before each test and are put back after it.
class EditorPrinting : public EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // The menu's Print commands print from slot 1 and YYEditPrintRange from slot 0. A file name
    // for each slot lets a test see which one was used.
    for (const int slot : {0, 1}) {
      EditorPageSlot& kept = editorPageSlot(slot);
      saved_[slot] = kept;
      kept.page.unitsPerInch = kThousandthsOfInch;
      kept.page.paperWidth = 8500;
      kept.page.paperHeight = 11000;
      kept.page.marginLeft = kept.page.marginTop = kept.page.marginRight = kept.page.marginBottom = 1000;
      kept.page.landscape = false;
      kept.page.pdfFile = pathOf("slot" + std::to_string(slot) + ".pdf");
    }
  }
  void TearDown() override {
    editorPageSlot(0) = saved_[0];
    editorPageSlot(1) = saved_[1];
    EditorTest::TearDown();
  }

 private:
  EditorPageSlot saved_[2];
};

// Each edge is margin plus unprintable edge taken into account, then turned into twips, 1440 to
// the inch. Left: (1000 - 250) * 1440 / 1000 = 1080. Right: (8500 - 1250 - 150) * 1440 / 1000 =
// 10224. The page size ignores both margins and minimum.
TEST_F(EditorPrinting, TheRenderingRectangleIsTheMarginsLessTheUnprintableEdgesInTwips) {
  EditorPageSlot slot;
  slot.page.unitsPerInch = kThousandthsOfInch;
  slot.page.paperWidth = 8500;
  slot.page.paperHeight = 11000;
  slot.page.marginLeft = 1000;
  slot.page.marginTop = 750;
  slot.page.marginRight = 1250;
  slot.page.marginBottom = 500;
  slot.minimum = {250, 200, 150, 100};
  EditorRenderRect rect = editorRenderRect(slot);
  EXPECT_EQ(rect.left, 1080);
  EXPECT_EQ(rect.top, 792);
  EXPECT_EQ(rect.right, 10224);
  EXPECT_EQ(rect.bottom, 14976);
  EXPECT_EQ(rect.pageWidth, 12240);
  EXPECT_EQ(rect.pageHeight, 15840);

  // A4 in hundredths of a millimetre, integer division throughout.
  slot.page.unitsPerInch = kHundredthsOfMillimetre;
  slot.page.paperWidth = 21000;
  slot.page.paperHeight = 29700;
  slot.page.marginLeft = slot.page.marginTop = slot.page.marginRight = slot.page.marginBottom = 2000;
  slot.minimum = {0, 0, 0, 0};
  rect = editorRenderRect(slot);
  // The multiplication has to come first, as 1440 / 2540 alone is 0 in integers. Here 2880000 /
  // 2540 is cut to 1133, and the right edge comes to 10771.
  EXPECT_EQ(rect.left, 2000 * 1440 / 2540);
  EXPECT_EQ(rect.right, 19000 * 1440 / 2540);
  EXPECT_EQ(rect.pageHeight, 29700 * 1440 / 2540);
}

// Values go in and out in points but are kept in the slot's own units: 36 points are half an inch,
// so 500 thousandths. The last argument is the slot.
TEST_F(EditorPrinting, PageValuesInPointsFollowTheGridsRules) {
  YYEditPageSetInfo(3, 36, 0);
  YYEditPageSetInfo(4, 144, 0);
  int value = 0;
  YYEditPageInfo(3, value, 0);
  EXPECT_EQ(value, 36);
  EXPECT_EQ(editorPageSlot(0).page.marginLeft, 500);
  YYEditPageInfo(4, value, 0);
  EXPECT_EQ(value, 144);
  YYEditPageSetInfo(5, 1, 0);
  YYEditPageInfo(5, value, 0);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(editorPageSlot(0).page.paperWidth, 11000) << "landscape: the paper turned";
  YYEditPageInfo(5, value, 1);
  EXPECT_EQ(value, 0) << "the other slot keeps its own";
  YYEditPageSetInfo(5, 7, 0);
  YYEditPageInfo(5, value, 0);
  EXPECT_EQ(value, 1) << "an undefined orientation changes nothing";
}

// The paper and margins are converted even though the dialog is cancelled, and each result is cut
// to a whole number. A trip to millimetres and back therefore loses a unit: 1000 becomes 2540,
// then 999.
TEST_F(EditorPrinting, TheSetUpDialogConvertsUnitsByItsOwnFactorAndCancelKeepsThem) {
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  int result = -1;
  YYEditPageSetupDialog(2, 1, result);
  EXPECT_EQ(result, 0);
  const GridPrintSettings& page = editorPageSlot(1).page;
  EXPECT_EQ(page.unitsPerInch, kHundredthsOfMillimetre);
  EXPECT_EQ(page.paperWidth, 21595) << "8500 x 2.54065, cut";
  EXPECT_EQ(page.marginLeft, 2540);
  script.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  YYEditPageSetupDialog(0, 1, result);
  EXPECT_EQ(page.unitsPerInch, kThousandthsOfInch);
  EXPECT_EQ(page.marginLeft, 999) << "2540 / 2.54065, cut";
}

TEST_F(EditorPrinting, PrintFromTheMenuWritesTheTextInsideTheMarginsOnPages) {
  const int window = openEditor(0);
  std::string typed;
  // Every line has a different number, so a line lost or printed twice at a page break shows up
  // when the words are compared.
  for (int line = 1; line <= 80; ++line) typed += "Station S-" + std::to_string(line) + " resistivity " + std::to_string(10 * line) + "\n";
  typeText(window, typed);
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kEditPrint));
  EXPECT_EQ(menuEvents(), std::vector<int>{kEditPrint});
  const PrintedWords printed = printedWords(pathOf("slot1.pdf"));
  EXPECT_EQ(wordsOf(printed.text), wordsOf(typed)) << printed.text;
  EXPECT_GE(printed.pages, 2) << "80 lines take more than a page";
  // Margins of an inch: the first word starts 72 points in from the paper's corner.
  EXPECT_NEAR(printed.firstLeft, 72.0, 2.0);
  EXPECT_GE(printed.firstTop, 72.0 - 0.5);
  EXPECT_LT(printed.firstTop, 80.0);
  // 612 points are the 8.5 inches of paper; less the right margin of 72, no word may reach beyond
  // 540.
  EXPECT_LE(printed.rightmost, 612.0 - 72.0);
}

TEST_F(EditorPrinting, PrintSelectionAndTheProgramsRangePrintOnlyTheirText) {
  const int window = openEditor(0);
  typeText(window, "alpha beta\ngamma delta");
  // Counted in the control, where a line end is one character: 6 to 16 is "beta", the line end and
  // "gamma".
  control(window).select(6, 16);
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  ASSERT_TRUE(choose(window, kEditPrintSelection));
  EXPECT_EQ(wordsOf(printedWords(pathOf("slot1.pdf")).text), (std::vector<std::string>{"beta", "gamma"}));

  int result = -1;
  // Program positions count a line end as two characters, so "gamma" starts at 12 here and not at
  // 11 as in the control.
  YYEditPrintRange(result, 12, 17, "range");  // program positions: "gamma"
  EXPECT_EQ(result, 1);
  EXPECT_EQ(wordsOf(printedWords(pathOf("slot0.pdf")).text), std::vector<std::string>{"gamma"});
  // Start equal to end stands for the whole text, not for an empty range. The file of the print
  // before is written over.
  YYEditPrintRange(result, 5, 5, "whole");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(wordsOf(printedWords(pathOf("slot0.pdf")).text),
            (std::vector<std::string>{"alpha", "beta", "gamma", "delta"}));
}

TEST_F(EditorPrinting, ACancelledSetUpPrintsNothing) {
  const int window = openEditor(0);
  typeText(window, "text");
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kDialogButtonCancel);
  ASSERT_TRUE(choose(window, kEditPrint));
  EXPECT_FALSE(std::filesystem::exists(pathOf("slot1.pdf")));
  // The event for Print is posted only when something was printed, so the program hears nothing of
  // a cancelled one.
  EXPECT_TRUE(menuEvents().empty());
}

}  // namespace
}  // namespace orva
