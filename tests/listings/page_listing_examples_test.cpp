// The page listing of real soundings, a copy of the example database's Mawlamyine 1 (Schlumberger)
// and MET5 (coincident-loop TEM): on the recording driver every text of the text listing's heading,
// data and model tables stands on the pages in the same order at its column's place (the twin
// property); through the printer
// driver both soundings' pages go into one PDF, read back with pdfinfo, pdftotext and pdftoppm
// (the pictures kept in ORVA_X11_KEEP when it names a folder); without a printer the first page
// fails with error 1 and nothing is drawn.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/sounding_database.h"
#include "listings/listing_driver.h"
#include "listings/page_listing.h"
#include "platform/qt/printer_device.h"
#include "plots/sounding_frames.h"
#include "tests/listings/listing_fixtures.h"
#include "tests/listings/page_listing_fixture.h"
#include "tests/support/example_database.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/vector_readers.h"
#include "toolkit/core/error_state.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/hardcopy_option_words.h"
#include "toolkit/hardcopy/hardcopy_state.h"
#include "toolkit/hardcopy/printer_driver.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

using namespace testing_support;

// The example database's soundings, loaded once per test.
class ExampleSoundings {
 public:
  ExampleSoundings() {
    EXPECT_EQ(allocateProfileStorage(database), 0);
    PlotFrame mapFrame;
    bool cancel = true;
    loadExampleDatabase(database, mapFrame, cancel);
    EXPECT_FALSE(cancel);
  }
  // The sounding's number, 0 (a failure) when it is not there.
  int find(std::string_view name) const {
    for (int k = 1; k <= database.NumSoundings; ++k) {
      if (database.Soundings(k).SoundingName.trimmed() == name) return k;
    }
    ADD_FAILURE() << name << " is not in the example database";
    return 0;
  }
  // The sounding's page listing with its frames laid out as the sounding window lays them out.
  void drawListing(int k) {
    if (k < 1) return;
    SoundingRecord& sounding = database.Soundings(k);
    SmoothTwin& twin = database.Twins(k);
    std::vector<PlotFrame> dataFrames(2);
    std::vector<PlotFrame> modelFrames(2);
    SetDataFrames(sounding, twin, dataFrames, modelFrames);
    SetModelFrames(sounding, twin, dataFrames, modelFrames);
    for (PlotFrame& f : dataFrames) SetPlotScales(f);
    for (PlotFrame& f : modelFrames) SetPlotScales(f);
    DrawListing(sounding, twin, dataFrames, modelFrames, true);
  }
  std::vector<std::string> textListing(int k) const {
    if (k < 1) return {};
    return printedLines([&](ListingText& listing) {
      PrintListing(listing, database.Soundings(k), database.Twins(k), true);
    });
  }

  SoundingDatabase database;
};

// Whether the line holds the text starting within one column of `from` (1-based).
bool holdsNear(const std::string& line, const std::string& text, double from) {
  const std::string padded = line + std::string(kListingLineWidth + text.size(), ' ');
  for (int start = static_cast<int>(std::floor(from)) - 1; start <= static_cast<int>(std::ceil(from)) + 1; ++start) {
    if (start >= 1 && padded.compare(static_cast<std::size_t>(start - 1), text.size(), text) == 0) return true;
  }
  return false;
}

// Where a drawn text starts in the text listing: its position's column NINT(12.5 x), less half its
// length when centred, less its length but one when right-justified (never before column 3).
double expectedStart(const PageText& t) {
  const double column = 12.5 * static_cast<double>(t.x);
  const auto n = static_cast<double>(t.text.size());
  if (t.justification == 1) return column - std::floor(n / 2.0);
  if (t.justification == 2) return std::max(column, n + 2.0) - n + 1.0;
  return std::max(column, 1.0);
}

using ExampleListingPages = PageListingTest;

TEST_F(ExampleListingPages, EveryTextOfTheTextListingStandsOnThePagesInOrderAtItsColumn) {
  ExampleSoundings examples;
  // The equivalence bounds and the resolution matrix are left out: the page sets them at places of
  // their own (the bounds' rows end at column 54 of the text but at 3.6 inches on the page, the
  // matrix columns stand 0.35 inches apart on the page, 6 columns in the text).
  SettingsCommon& settings = settingsCommon();
  settings.LPDATA = settings.LPMODEL = settings.LPMODELS = true;
  for (const char* name : {"Mawlamyine 1", "MET5"}) {
    SCOPED_TRACE(name);
    devices.clear();
    devices.hardcopy.begins.clear();
    const int k = examples.find(name);
    const std::vector<std::string> lines = examples.textListing(k);
    examples.drawListing(k);
    const std::vector<PrintedPage> printed = pages();
    ASSERT_GE(printed.size(), 2u);
    // The page texts, heads and footers left out, in drawing order; each must stand in a text line
    // at or after the line of the text before it.
    std::size_t at = 0;
    std::size_t texts = 0;
    for (std::size_t p = 0; p < printed.size(); ++p) {
      for (const PageText& t : printed[p].texts) {
        const bool head = p > 0 && t.y > 12.0f - 0.3f;
        if (head || t.text.rfind("Prepared for ", 0) == 0) continue;
        std::size_t found = at;
        while (found < lines.size() && !holdsNear(lines[found], t.text, expectedStart(t))) ++found;
        ASSERT_LT(found, lines.size()) << "page " << p + 1 << ": \"" << t.text << "\" at " << t.x
                                       << " is not in the text listing after line " << at + 1;
        at = found;
        ++texts;
      }
    }
    // Down to the end: the last text was found on the listing's last line that is not empty.
    std::size_t last = lines.size() - 1;
    while (last > 0 && lines[last].empty()) --last;
    EXPECT_EQ(at, last);
    EXPECT_GT(texts, lines.size());
  }
}

// The printer driver (device 10) on the PDF printer, in a folder of its own.
class ExampleListingPdf : public ::testing::Test {
 protected:
  void SetUp() override {
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    window = std::make_unique<SoundingWindow>(800, 640);
    examples = std::make_unique<ExampleSoundings>();  // found from the tests' folder
    previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    platform::printOnPageImagesForTests(false);
    penPlotter() = PenPlotterState{};
    listingPageState() = ListingPageState{};
    stateCommon().PreparedForTitle.assign("Ayeyarwady Water Board [draft]");
  }
  void TearDown() override {
    IGrHardCopy("S");
    YYPrintBracketClose();
    platform::setNoPrinterForTests(false);
    window.reset();
    graphicsState().hardcopyOpen = 0;
    hardcopyOptions() = HardcopyOptions{};
    hardcopyState() = HardcopyState{};
    std::filesystem::current_path(previous);
    stateCommon() = StateCommon{};
    settingsCommon() = SettingsCommon{};
    listingPageState() = ListingPageState{};
  }

  std::string tool(const std::string& command) {
    const ToolRun run = runTool(command, folder.path());
    EXPECT_EQ(run.status, 0) << command << ": " << run.err;
    return run.out;
  }

  TemporaryFolder folder;
  std::filesystem::path previous;
  std::unique_ptr<SoundingWindow> window;
  std::unique_ptr<ExampleSoundings> examples;
};

// The text without its blanks, tabs, line ends and form feeds.
std::string compact(const std::string& text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f') kept += c;
  }
  return kept;
}

TEST_F(ExampleListingPdf, BothSoundingsPrintIntoOnePdfWhosePagesHoldTheTextListing) {
  const int mawlamyine = examples->find("Mawlamyine 1");
  const int met5 = examples->find("MET5");
  SettingsCommon& settings = settingsCommon();
  settings.LPBOUND = false;
  settings.LPMODELS = false;
  YYPrintBracketOpen();
  examples->drawListing(mawlamyine);
  examples->drawListing(met5);
  ASSERT_TRUE(YYPrintBracketClose());
  const std::string pdf = printedPdfFile();
  ASSERT_FALSE(pdf.empty());
  // A plot page and two listing pages each (26 and 28 data rows, the model, the matrix).
  const std::string info = tool("pdfinfo " + quoted(folder.path() / pdf));
  EXPECT_NE(info.find("Pages:           6\n"), std::string::npos) << info;
  // Every word of both text listings is in the PDF's text, in order.
  // The pages as pictures for a person to look at: portrait listing pages with ink on them.
  tool("pdftoppm -r 60 -png " + quoted(folder.path() / pdf) + " " + quoted(folder.path() / "page"));
  const char* keep = std::getenv("ORVA_X11_KEEP");
  for (int page = 1; page <= 6; ++page) {
    const std::filesystem::path png = folder.path() / ("page-" + std::to_string(page) + ".png");
    ASSERT_TRUE(std::filesystem::exists(png)) << png;
    const GreyPage picture = greyPicture(png);
    if (page != 1 && page != 4) {
      EXPECT_LT(picture.width, picture.height) << "listing page " << page << " is portrait";
    }
    if (keep != nullptr && *keep != '\0') {
      std::filesystem::copy_file(png, std::filesystem::path(keep) / ("listing_" + png.filename().string()),
                                 std::filesystem::copy_options::overwrite_existing);
    }
  }
  // pdftotext may split a word of a proportional font ("Maw lamyine"), so the texts are compared
  // without their blanks: every line of both text listings is in the PDF's text, in order.
  const std::string pdfText = compact(tool("pdftotext -layout " + quoted(folder.path() / pdf) + " -"));
  std::size_t at = 0;
  for (const int k : {mawlamyine, met5}) {
    for (const std::string& line : examples->textListing(k)) {
      if (compact(line).empty()) continue;
      const std::size_t found = pdfText.find(compact(line), at);
      ASSERT_NE(found, std::string::npos) << "\"" << line << "\" is not in the PDF after " << pdfText.substr(at, 80);
      at = found;
    }
  }
  // The continuation page's head and every listing page's footer.
  for (const int page : {2, 3, 5, 6}) {
    const std::string text =
        compact(tool("pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " " +
                     quoted(folder.path() / pdf) + " -"));
    EXPECT_NE(text.find("PreparedforAyeyarwadyWaterBoard"), std::string::npos) << "page " << page;
    EXPECT_EQ(text.find("[draft]"), std::string::npos) << "page " << page;
  }
  const std::string third = compact(tool("pdftotext -layout -f 3 -l 3 " + quoted(folder.path() / pdf) + " -"));
  EXPECT_EQ(third.find("Mawlamyine1Page2"), 0u);
}

TEST_F(ExampleListingPdf, WithoutAPrinterTheFirstPageFailsWithError1AndNothingMoreIsDrawn) {
  platform::setNoPrinterForTests(true);
  toolkitErrors().lastErrorCode = 0;
  examples->drawListing(examples->find("Mawlamyine 1"));
  EXPECT_EQ(toolkitErrors().lastErrorCode, 1);
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  EXPECT_TRUE(printedPdfFile().empty() || !std::filesystem::exists(folder.path() / printedPdfFile()));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

}  // namespace
}  // namespace orva
