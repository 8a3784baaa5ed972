// The printer's page set-up, answered by script: margins in millimetres and inches and back, the
// margins turning with the page and back, the sorted paper list without blank names and the
// empty source list, the preview drawn in the 51st bitmap (the page's shape, the limit back at 50)
// while an open hardcopy receives nothing, the printer's dialog, and WHardcopyOptions on the
// printer driver keeping paper, margins and orientation for the next job.

#include "platform/qt/dialog_simulation.h"
#include "platform/qt/gui_application.h"
#include "tests/dialogs/hardcopy_dialog_fixture.h"
#include "tests/support/page_setup_answer.h"
#include "toolkit/dialog/dialog_manager.h"
#include "toolkit/dialog/dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace orva {
namespace {

using testing_support::HardcopyDialogTest;

constexpr int kA4 = 9;  // the system's paper number of A4
constexpr int kA4Width = 21000;   // hundredths of a millimetre
constexpr int kA4Height = 29700;

// A page of A4 with margins left, right, top, bottom in hundredths of a millimetre.
PageGeometry a4Page(int left, int right, int top, int bottom, int landscape = 0) {
  // The margins fix the printable size by subtraction: a4Page(2540, 2000, 1000, 3000) gives a page
  // 16460 wide and 25700 high. Nothing is clamped, so margins wider than the paper give a negative
  // size, which the outline test relies on.
  PageGeometry page;
  page.paperWidth = landscape != 0 ? kA4Height : kA4Width;
  page.paperHeight = landscape != 0 ? kA4Width : kA4Height;
  page.left = left;
  page.top = top;
  page.pageWidth = page.paperWidth - left - right;
  page.pageHeight = page.paperHeight - top - bottom;
  page.landscape = landscape;
  page.copies = 1;
  return page;
}
// Inverse of a4Page, in the same order of left, right, top, bottom. Right and bottom are not
// stored but are what paper, near margin and page leave over: 21000 - 2540 - 16460 = 2000.
std::array<int, 4> marginsOf(const PageGeometry& page) {
  return {page.left, page.paperWidth - page.left - page.pageWidth, page.top, page.paperHeight - page.top - page.pageHeight};
}

// Runs look on the shown page set-up from inside its wait (at the first pass of the event loop
// that finds it shown), then closes it with Escape.
void whileThePageSetupWaits(std::function<void(platform::NativeDialog&)> look) {
  // Must be called before the set-up is opened, because the hook returns only once the dialog is
  // closed. What look captures by reference has to live until then; the callers use locals
  // declared before the hook call.
  platform::runInEventLoop([look = std::move(look)]() mutable {
    platform::NativeDialog* dialog = nativeDialog(kPageSetupDialog);
    // Not open yet: look moves on to a new pass of the loop, and this pass must end here because
    // its own copy is now empty.
    if (dialog == nullptr || !dialog->isShown()) {
      whileThePageSetupWaits(std::move(look));
      return;
    }
    look(*dialog);
    platform::simulateDialogKey(*dialog, platform::DialogKey::Escape);
  });
}

class PageSetup : public HardcopyDialogTest {
 protected:
  void SetUp() override {
    HardcopyDialogTest::SetUp();
    // Each test starts from A4 with no paper source chosen, after the base fixture is ready. The
    // later reads through YYPaperGet and the saved paper size compare against this.
    YYPaperSet(kA4, -1);
  }
};

TEST_F(PageSetup, MarginsShowInTheirUnitsAndComeBackWhole) {
  struct Row {
    int units;
    PageGeometry page;
    std::array<std::string, 4> shown;
    std::string group;
  };
  // A4 in thousandths of an inch: 210 mm / 25.4 is 8.268 and 297 mm / 25.4 is 11.693. The right
  // margin is 750 and the bottom one 200.
  PageGeometry inches;
  inches.paperWidth = 8268;
  inches.paperHeight = 11693;
  inches.left = 1000;
  inches.top = 500;
  inches.pageWidth = 8268 - 1000 - 750;
  inches.pageHeight = 11693 - 500 - 200;
  // Fields show one decimal. The millimetre margins are multiples of 0.1 mm and so print exactly,
  // while 750 thousandths prints as 0.8.
  const Row rows[] = {
      {2, a4Page(2540, 2000, 1000, 3000), {"25.4", "20.0", "10.0", "30.0"}, "Margins (millimetres)"},
      {0, inches, {"1.0", "0.8", "0.5", "0.2"}, "Margins (inches)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.group);
    PageGeometry page = row.page;
    int result = -2;
    DialogScript script;
    // The answers must be in place before the hook is called, since the hook waits in the dialog
    // until OK is pressed.
    script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
    YYPageSetupHook(page, row.units, result);
    ASSERT_EQ(result, 1);
    ASSERT_EQ(script.shown().size(), 1u);
    const DialogScript::Shown& shown = script.shown()[0];
    EXPECT_EQ(shown.caption, "Page Setup");
    EXPECT_EQ(shownText(shown, kMarginsGroup), row.group);
    const std::array<int, 4> fields{kLeftMarginField, kRightMarginField, kTopMarginField, kBottomMarginField};
    for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(shownText(shown, fields[k]), row.shown[k]);
    // In millimetres the shown text holds the whole margin, so the four must return unchanged. In
    // inches 0.8 no longer tells 750 from 800, so just the left and top margins, exact at one
    // decimal, are compared.
    if (row.units == 2) {
      EXPECT_EQ(marginsOf(page), marginsOf(row.page)) << "25.4 mm is 2540 again";
      EXPECT_EQ(page.paperWidth, kA4Width);
      EXPECT_EQ(page.paperHeight, kA4Height);
    } else {
      EXPECT_EQ(page.left, 1000);
      EXPECT_EQ(page.top, 500);
      EXPECT_EQ(page.paperWidth, 8268) << "A4 in thousandths of an inch";
    }
  }
}

TEST_F(PageSetup, MarginsTurnWithThePageAndTurnBack) {
  // Four different margins, so that a swap of the wrong pair shows up in the result.
  PageGeometry page = a4Page(1000, 2000, 3000, 4000);
  int result = 0;
  {
    // The block ends this script before the next one is made, so the two set-ups do not share
    // answers.
    DialogScript script;
    script.whileShown(kPageSetupDialog).press(kLandscapeButton).press(kDialogButtonOk);
    YYPageSetupHook(page, 2, result);
  }
  ASSERT_EQ(result, 1);
  EXPECT_EQ(page.landscape, 1);
  EXPECT_EQ(page.paperWidth, kA4Height);
  // A quarter turn: the old bottom becomes left, the old top right, the old left top and the old
  // right bottom.
  EXPECT_EQ(marginsOf(page), (std::array<int, 4>{4000, 3000, 1000, 2000}));
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kPortraitButton).press(kDialogButtonOk);
  YYPageSetupHook(page, 2, result);
  EXPECT_EQ(page.landscape, 0);
  // Going back needs the opposite turn. Applying the first one again would give 2000, 1000, 4000,
  // 3000.
  EXPECT_EQ(marginsOf(page), (std::array<int, 4>{1000, 2000, 3000, 4000}));
}

TEST_F(PageSetup, ThePaperListIsSortedWithoutBlankNamesAndNoSourcesGiveMinusOne) {
  std::vector<std::string> listed;
  int sources = -1;
  std::string chosen;
  // Runs during the first hook call below, so the three locals are filled only after that call
  // returns.
  whileThePageSetupWaits([&](platform::NativeDialog& dialog) {
    const int papers = dialog.fieldIndex(kPaperField);
    for (int k = 0; k < dialog.itemCount(papers); ++k) listed.push_back(dialog.itemText(papers, k));
    sources = dialog.itemCount(dialog.fieldIndex(kSourceField));
    chosen = dialog.fieldText(papers);
  });
  PageGeometry page = a4Page(1000, 1000, 1000, 1000);
  int result = 0;
  YYPageSetupHook(page, 2, result);
  // An empty list would pass both the sorting check and the loop over names.
  ASSERT_FALSE(listed.empty());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  // npos means the name is empty or made of spaces alone.
  for (const std::string& name : listed) EXPECT_NE(name.find_first_not_of(' '), std::string::npos);
  EXPECT_EQ(static_cast<int>(listed.size()), YYPaperCount(1));
  EXPECT_EQ(chosen.substr(0, 2), "A4") << "the current paper is chosen";
  // The count began at -1, so 0 shows that the list was really asked and held nothing.
  EXPECT_EQ(sources, 0);
  DialogScript script;
  // The first set-up was left with Escape. This one ends with OK, so the paper and source read
  // afterwards are those an accepted dialog leaves.
  script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  YYPageSetupHook(page, 2, result);
  int paper = 0;
  int source = 0;
  YYPaperGet(paper, source);
  EXPECT_EQ(paper, kA4);
  EXPECT_EQ(source, -1);
}

// The slot of the preview: the highest in use (the tests make no later bitmap).
int previewSlot() {
  // Counts down because earlier bitmaps sit in lower slots; the first image met from the top is
  // the preview. The result is a table index and goes to YYBitmapGetPixels unchanged.
  for (int slot = kPreviewBitmapLimit - 1; slot > 0; --slot) {
    if (bitmapTable()[static_cast<std::size_t>(slot)].image != nullptr) return slot;
  }
  return 0;
}

// White pixels of the preview along its middle row and middle column.
std::pair<int, int> whiteAcrossAndUp() {
  const int slot = previewSlot();
  const MemoryBitmap& preview = bitmapTable()[static_cast<std::size_t>(slot)];
  const int w = preview.width;
  const int h = preview.height;
  std::vector<std::int32_t> row(static_cast<std::size_t>(w));
  std::vector<std::int32_t> column(static_cast<std::size_t>(h));
  int result = 0;
  // Corners are inclusive: 0 to w - 1 fills the w entries of row, and 0 to h - 1 the h entries of
  // column.
  YYBitmapGetPixels(slot, 0, h / 2, w - 1, h / 2, row, result);
  YYBitmapGetPixels(slot, w / 2, 0, w / 2, h - 1, column, result);
  const auto white = [](const std::vector<std::int32_t>& pixels) {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), 0xFFFFFF));
  };
  return {white(row), white(column)};
}

TEST_F(PageSetup, ThePreviewTakesThe51stBitmapAndShowsThePagesShape) {
  // Fills the slots the normal limit allows, handles 1 to kBitmapLimit, so the preview finds room
  // only if the limit is raised.
  for (int k = 0; k < kBitmapLimit; ++k) {
    int handle = 0;
    WBitmapCreate(handle, 4, 4);
    ASSERT_EQ(handle, k + 1);
  }
  for (const int landscape : {0, 1}) {
    SCOPED_TRACE(landscape);
    int limit = 0;
    bool drawn = false;
    std::pair<int, int> white;
    // Limit and bitmap are read while the dialog is open, because both are back to normal once the
    // hook returns.
    whileThePageSetupWaits([&](platform::NativeDialog&) {
      limit = toolkitState().bitmapLimit;
      drawn = bitmapTable()[kPreviewBitmapLimit - 1].image != nullptr;
      // Without a preview, previewSlot would fall back to one of the 4 by 4 bitmaps made above and
      // count its pixels.
      if (drawn) white = whiteAcrossAndUp();
    });
    PageGeometry page = a4Page(1000, 1000, 1000, 1000, landscape);
    int result = 0;
    YYPageSetupHook(page, 2, result);
    EXPECT_EQ(limit, kPreviewBitmapLimit);
    ASSERT_TRUE(drawn);
    // The landscape sheet, 29700 by 21000, must show more white across than up; the portrait one
    // must not.
    EXPECT_EQ(white.first > white.second, landscape == 1) << white.first << " across, " << white.second << " up";
    EXPECT_GT(white.first, 0);
    EXPECT_EQ(toolkitState().bitmapLimit, kBitmapLimit);
    EXPECT_EQ(bitmapTable()[kPreviewBitmapLimit - 1].image, nullptr);
    EXPECT_EQ(lastError(), 0);
  }
  // The bitmaps made beforehand must survive both rounds of borrowing the extra slot.
  for (int k = 0; k < kBitmapLimit; ++k) EXPECT_NE(bitmapTable()[static_cast<std::size_t>(k)].image, nullptr);
}

// Black pixels of the preview: the paper's outline, and the printable area's dashed one.
int blackPixels() {
  const int slot = previewSlot();
  const MemoryBitmap& preview = bitmapTable()[static_cast<std::size_t>(slot)];
  std::vector<std::int32_t> pixels(static_cast<std::size_t>(preview.width) * static_cast<std::size_t>(preview.height));
  int result = 0;
  YYBitmapGetPixels(slot, 0, 0, preview.width - 1, preview.height - 1, pixels, result);
  return static_cast<int>(std::count(pixels.begin(), pixels.end(), 0));
}

TEST_F(PageSetup, MarginsLeavingNoPageDrawNoPrintableOutline) {
  // The page is taken by value, so changes made by the hook stay out of the next measurement.
  const auto blackOf = [](PageGeometry page) {
    int black = 0;
    whileThePageSetupWaits([&](platform::NativeDialog&) { black = blackPixels(); });
    int result = 0;
    YYPageSetupHook(page, 2, result);
    return black;
  };
  // 12000 + 12000 exceeds the width of 21000, so the page is -3000 wide.
  const int paperOnly = blackOf(a4Page(12000, 12000, 1000, 1000));
  const int withPage = blackOf(a4Page(5000, 5000, 5000, 5000));
  // The same on the other axis: 15000 + 15000 against 29700 leaves a height of -300.
  const int noRoomUp = blackOf(a4Page(1000, 1000, 15000, 15000));
  EXPECT_GT(paperOnly, 0);
  EXPECT_GT(withPage, paperOnly + 20) << "the dashed outline of the printable area";
  EXPECT_EQ(noRoomUp, paperOnly);
}

TEST_F(PageSetup, AnOpenHardcopyReceivesNothingFromThePreview) {
  selectRecordingDriver(kPrinterDevice);
  IGrHardCopy("F");
  ASSERT_GT(graphicsState().hardcopyOpen, 0);
  // Opening the hardcopy may have recorded commands of its own; they are dropped so that what the
  // driver holds later comes from the set-up.
  driver.clear();
  int black = 0;
  whileThePageSetupWaits([&](platform::NativeDialog&) { black = blackPixels(); });
  PageGeometry page = a4Page(1000, 1000, 1000, 1000);
  int colours = 0;
  int result = 0;
  YYHardcopyPageSetup(page, 2, colours, result);
  // Guards the next check, which would also pass if no preview had been drawn.
  EXPECT_GT(black, 0) << "the preview was drawn";
  EXPECT_TRUE(driver.commands.empty());
  EXPECT_GT(graphicsState().hardcopyOpen, 0);
}

TEST_F(PageSetup, ThePrintersDialogTurnsThePageAndSetsTheCopies) {
  PageGeometry page = a4Page(1000, 2000, 3000, 4000);
  PrintDialogScript printer;
  // The printer's answer is 1 for landscape and 3 copies. It must be ready before the script
  // presses the printer button, which opens that dialog inside the set-up.
  printer.answer(std::pair{1, 3});
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kPrinterButton).press(kDialogButtonOk);
  int result = 0;
  YYPageSetupHook(page, 2, result);
  EXPECT_EQ(printer.shown(), 1);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(page.landscape, 1);
  EXPECT_EQ(page.copies, 3);
  EXPECT_EQ(marginsOf(page), (std::array<int, 4>{4000, 3000, 1000, 2000}));
}

TEST_F(PageSetup, ThePrinterDriversOptionsKeepTheChosenPageForTheNextJob) {
  selectRecordingDriver(kPrinterDevice);
  HardcopyState& state = hardcopyState();
  // A4 in points: 210 mm / 25.4 * 72 is 595 and 297 mm is 842.
  state.PaperShortSide = 595;
  state.PaperLongSide = 842;
  // Options 1 to 4 are page width, page height, left and top margin in points: 595 - 2 * 56 = 483
  // and 842 - 2 * 56 = 730. Options count from 1, the array from 0.
  for (int k = 1; k <= 4; ++k) hardcopyOption(k) = std::array{483, 730, 56, 56}[static_cast<std::size_t>(k - 1)];
  {
    DialogScript script;
    testing_support::answerLandscapeWithMargins(script, "20");
    WHardcopyOptions(3);
  }
  EXPECT_EQ(WDialogInfo(4), 1);
  EXPECT_EQ(hardcopyOption(5), 1);
  // 257 mm / 25.4 * 72 = 728.5, rounded to 729; 170 mm gives 481.9, so 482, and a 20 mm margin
  // 56.7, so 57.
  EXPECT_EQ(hardcopyOption(1), 729) << "297 - 40 mm in points";
  EXPECT_EQ(hardcopyOption(2), 482) << "210 - 40 mm";
  EXPECT_EQ(hardcopyOption(3), 57);
  EXPECT_EQ(hardcopyOption(4), 57);
  // Turning the page leaves the paper's long and short sides as they were; the orientation is
  // carried by option 5.
  EXPECT_EQ(state.PaperLongSide, 842);
  EXPECT_EQ(state.PaperShortSide, 595);
  const SavedPrinterSettings& saved = savedPrinterSettings();
  EXPECT_EQ(saved.valid, 1);
  EXPECT_EQ(saved.mode.paperSize, kA4);
  EXPECT_EQ(saved.setupInThousandths, 0);
  EXPECT_EQ(paperPoints(platform::PrinterFigures{}, saved).longSide, 842) << "the next job's paper";

  // A second set-up in inches starts from the same paper in its own units.
  DialogScript script;
  script.whileShown(kPageSetupDialog).press(kDialogButtonOk);
  WHardcopyOptions(1);
  ASSERT_EQ(script.shown().size(), 1u);
  EXPECT_EQ(shownText(script.shown()[0], kMarginsGroup), "Margins (inches)");
  // The 20 mm margin kept from the first set-up is 0.79 inch, shown as 0.8.
  EXPECT_EQ(shownText(script.shown()[0], kLeftMarginField), "0.8");
  EXPECT_EQ(savedPrinterSettings().setupInThousandths, 1);
  EXPECT_EQ(hardcopyState().PaperLongSide, 842);
  EXPECT_EQ(hardcopyOption(5), 1);
}

TEST_F(PageSetup, CancelKeepsTheOptionsAndThePrinterSettings) {
  selectRecordingDriver(kPrinterDevice);
  hardcopyState().PaperShortSide = 595;
  hardcopyState().PaperLongSide = 842;
  // A copy, taken before the dialog runs, since hardcopyOptions() gives the live settings.
  const HardcopyOptions before = hardcopyOptions();
  DialogScript script;
  // Orientation and margin are changed but OK is not pressed, so neither change may reach the
  // options.
  script.whileShown(kPageSetupDialog).press(kLandscapeButton).type(kLeftMarginField, "40");
  WHardcopyOptions(2);
  EXPECT_EQ(WDialogInfo(4), 0);
  EXPECT_EQ(hardcopyOptions().options, before.options);
  EXPECT_EQ(savedPrinterSettings().valid, 0);
  int paper = 0;
  int source = 0;
  YYPaperGet(paper, source);
  EXPECT_EQ(paper, kA4);
}

}  // namespace
}  // namespace orva
