// Grid printing: row slices and column pages as the page, scale and options lay them out,
// headings and labels where the options put them, check boxes as glyphs, the page values, and a
// real print to PDF whose pages are turned into images and probed.

#include "tests/support/grey_image.h"
#include "tests/support/temporary_folder.h"
#include "tests/toolkit/grid/grid_fixture.h"
#include "toolkit/grid/grid_print.h"
#include "toolkit/grid/grid_print_settings.h"
#include "toolkit/grid/grids.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace orva {
namespace {

using namespace testing_support;


// A job on paper of 300 pixels an inch whose font is as high as asked and every character of
// it half as wide; it records what lands on which page.
class RecordingJob final : public platform::PrintJob {
 public:
  struct Text {
    int page;
    std::string text;
    int x;
    int y;
    platform::PixelRect clip;
    bool symbol;
  };
  int screenFontPixels() const override { return 12; }
  int dpiX() const override { return 300; }
  int dpiY() const override { return 300; }
  int paperWidth() const override { return 2550; }
  int paperHeight() const override { return 3300; }
  void setTextHeight(int pixels) override { height = pixels; }
  int lineHeight() const override { return height; }
  int averageCharacterWidth() const override { return height / 2; }
  int textWidth(std::string_view text, bool /*symbol*/) const override {
    return static_cast<int>(text.size()) * height / 2;
  }
  void text(std::string_view text, int x, int y, platform::PrintAlign /*align*/, const platform::PixelRect& clip,
            int /*rgb*/, int /*background*/, bool symbol) override {
    texts.push_back({page, std::string(text), x, y, clip, symbol});
  }
  void line(int /*x1*/, int /*y1*/, int /*x2*/, int /*y2*/) override {}
  void newPage() override { ++page; }
  bool finish() override { return true; }

  // The pages a text is printed on.
  std::vector<int> pagesOf(std::string_view text) const {
    std::vector<int> pages;
    for (const Text& t : texts) {
      if (t.text == text) pages.push_back(t.page);
    }
    return pages;
  }

  int height = 0;
  int page = 1;
  std::vector<Text> texts;
};

class GridPrint : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    WDialogLoad(kTenRowDialog);
    settings() = GridPrintSettings{};
    settings().prepared = true;
    std::vector<std::string> texts;
    for (int r = 1; r <= 10; ++r) texts.push_back("row" + std::to_string(r));
    WGridPutString(kGridField, kTextColumn, texts, 10);
  }
  static GridPrintSettings& settings() { return gridPrintSettings(1); }
  static RecordingJob print(int lastColumn = 4) {
    RecordingJob job;
    gridPrintOnto(gridWindow(kTenRowDialog), job, 0, 9, 0, lastColumn, 1);
    return job;
  }
  // A page that holds the heading and exactly rows data rows: the font is 12 x 300 / 96 = 37
  // pixels high, ruled rows 55 apart.
  static void pageForRows(int rows) {
    settings().marginTop = 1000;
    settings().marginBottom = 1000;
    settings().paperHeight = 2000 + ((rows + 1) * 55 + 20) * 1000 / 300;
  }
};

TEST_F(GridPrint, RowSlicesRepeatTheHeadingsOrTakeOneRowMore) {
  pageForRows(3);
  const RecordingJob repeated = print();
  EXPECT_EQ(repeated.pagesOf("Text"), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(repeated.pagesOf("row4"), (std::vector<int>{2}));
  EXPECT_EQ(repeated.pagesOf("row10"), (std::vector<int>{4}));
  settings().options[2] = 0;
  const RecordingJob once = print();
  EXPECT_EQ(once.pagesOf("Text"), (std::vector<int>{1})) << "headings only on the first slice";
  EXPECT_EQ(once.pagesOf("row7"), (std::vector<int>{2})) << "later slices hold one row more: rows 4 to 7";
  EXPECT_EQ(once.pagesOf("row8"), (std::vector<int>{3}));
  EXPECT_EQ(once.page, 3);
}

TEST_F(GridPrint, ColumnsWiderThanThePageEachTakeAPageTheFirstCutToIt) {
  settings().marginLeft = 4000;
  settings().marginRight = 4000;  // 0.5 inch: 150 pixels across
  const std::array<int, 3> templates = {1, 1, 1};
  const std::array<int, 3> widths = {90, 90, 90};
  WGridColumns(kGridField, 3, templates, widths);
  const std::array<std::string, 1> first = {"left"};
  WGridPutString(kGridField, 1, first, 1);
  const std::array<std::string, 1> third = {"right"};
  WGridPutString(kGridField, 3, third, 1);
  const RecordingJob job = print(2);
  EXPECT_EQ(job.pagesOf("left"), (std::vector<int>{1}));
  EXPECT_EQ(job.pagesOf("right"), (std::vector<int>{3}));
  EXPECT_EQ(job.page, 3);
  for (const RecordingJob::Text& t : job.texts) EXPECT_LE(t.clip.right, 1350 + 1) << t.text << " cut to the page, 1200 to 1350";
}

TEST_F(GridPrint, TheScaleSizesTheFontAndChecksPrintAsGlyphs) {
  const std::array<int, 2> checks = {1, 0};
  WGridPutCheckBox(kGridField, kCheckColumn, checks, 2);
  EXPECT_EQ(print().height, 12 * 300 / 96);
  settings().scale = 50;
  const RecordingJob half = print();
  EXPECT_EQ(half.height, 12 * 300 * 50 / 9600);
  EXPECT_EQ(half.pagesOf("\xFC").size(), 1U);
  EXPECT_EQ(half.pagesOf("\xFB").size(), 9U);
  for (const RecordingJob::Text& t : half.texts) {
    if (t.text == "\xFC") {
      EXPECT_TRUE(t.symbol) << "in the glyph font";
    }
  }
}

TEST_F(GridPrint, PageValuesInPointsAndTheTurnOfThePaper) {
  GridPrintSettings& s = settings();
  int value = 0;
  YYGridPageSetInfo(3, 36, 1);
  YYGridPageInfo(3, value, 1);
  EXPECT_EQ(value, 36);
  EXPECT_EQ(s.marginLeft, 500);
  YYGridPageSetInfo(1, 144, 1);
  EXPECT_EQ(s.marginRight, 2500);
  YYGridPageSetInfo(2, 72, 1);
  YYGridPageSetInfo(5, 1, 1);
  EXPECT_EQ(s.paperWidth, 11000) << "landscape turns the paper";
  EXPECT_EQ(s.paperHeight, 8500);
  YYGridPageSetInfo(5, 3, 1);
  EXPECT_EQ(s.paperWidth, 11000) << "still landscape: nothing turns";
  YYGridPageInfo(1, value, 1);
  EXPECT_EQ(value, 144) << "already wide";
  YYGridPageSetInfo(5, 2, 1);
  YYGridPageInfo(5, value, 1);
  EXPECT_EQ(value, 0);
  EXPECT_EQ(s.paperWidth, 8500);
  YYGridPageInfo(1, value, 1);
  EXPECT_EQ(value, 72) << "the margin pair made tall";
  YYGridPageInfo(2, value, 1);
  EXPECT_EQ(value, 144);
  YYGridPageSetInfo(5, 7, 1);
  YYGridPageInfo(2, value, 1);
  EXPECT_EQ(value, 144) << "an orientation outside 0..3 changes nothing";
}

TEST_F(GridPrint, RowLabelsPrintOnEveryColumnPageOnlyWithOption3) {
  WDialogLoad(kRowLabelDialog);
  settings().marginLeft = 3800;
  settings().marginRight = 3800;  // 0.9 inch: the labels and one column fit
  RecordingJob repeated;
  gridPrintOnto(gridWindow(kRowLabelDialog), repeated, 0, 2, 0, 1, 1);
  EXPECT_EQ(repeated.pagesOf("First"), (std::vector<int>{1, 2}));
  EXPECT_EQ(repeated.pagesOf("Integer"), (std::vector<int>{2}));
  settings().options[2] = 0;
  RecordingJob once;
  gridPrintOnto(gridWindow(kRowLabelDialog), once, 0, 2, 0, 1, 1);
  EXPECT_EQ(once.pagesOf("First"), (std::vector<int>{1})) << "labels only on the first column page";
  EXPECT_EQ(once.pagesOf("Integer"), (std::vector<int>{2})) << "headings on every page of the first slice";
}

TEST_F(GridPrint, AJobThatCannotStartPrintsNothingAndSaysSo) {
  TemporaryFolder folder;
  settings().pdfFile = (folder.path() / "missing" / "grid.pdf").string();
  EXPECT_EQ(YYGridPrint(gridWindow(kTenRowDialog), 0, 9, 0, 4, 1, "Wells"), 0);
  EXPECT_FALSE(std::filesystem::exists(settings().pdfFile));
}

// Margins leave a strip 0.1 inch wide: every column takes a page of its own, cut to the strip.
TEST_F(GridPrint, APrintWithoutPrinterIsAPdfWhosePagesShowTheTable) {
  TemporaryFolder folder;
  settings().pdfFile = (folder.path() / "grid.pdf").string();
  settings().marginLeft = 4200;
  settings().marginRight = 4200;
  EXPECT_EQ(YYGridPrint(gridWindow(kTenRowDialog), 0, 9, 0, 4, 1, "Wells"), 1);
  const std::string command =
      "pdftoppm -r 100 -gray '" + settings().pdfFile + "' '" + (folder.path() / "page").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0);
  std::vector<std::filesystem::path> pages;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
    if (entry.path().extension() == ".pgm") pages.push_back(entry.path());
  }
  EXPECT_EQ(pages.size(), 5U) << "one page a column";
  std::sort(pages.begin(), pages.end());
  const GreyPage first = readPgm(pages.front());
  ASSERT_EQ(first.width, 850);
  // 100 pixels an inch: ink only in the strip from 4.2 to 4.3 inches and below the top margin.
  int inked = 0;
  for (int y = 0; y < first.height; ++y) {
    for (int x = 0; x < first.width; ++x) {
      if (!first.dark(x, y)) continue;
      ++inked;
      EXPECT_TRUE(x >= 419 && x <= 431 && y >= 99) << x << " " << y;
    }
  }
  EXPECT_GT(inked, 100);
  EXPECT_TRUE(first.dark(420, 101) || first.dark(421, 101)) << "the table's left border";
}

}  // namespace
}  // namespace orva
