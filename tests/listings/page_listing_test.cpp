// The page listing on the recording driver: the heading block's sizes, the continuation pages with
// their head and 42 body lines, the footer, the page number and the line step's limit, where the
// tables begin and which headings they repeat, the one hardcopy of the plot page alone (also into a
// caller's open hardcopy), portrait listing pages with the caller's orientation kept, and LNoPages.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/logical.h"
#include "data/data_type.h"
#include "listings/page_listing.h"
#include "listings/page_tables.h"
#include "tests/listings/listing_fixtures.h"
#include "tests/listings/page_listing_fixture.h"
#include "plots/sounding_frames.h"
#include "toolkit/graphics/graphics_state.h"
#include "util/penplot/frame_transforms.h"

namespace orva {
namespace {

using namespace testing_support;

constexpr float kNear = 0.02f;

// A Schlumberger sounding of n points with a layered model of nl layers (resistivities 10, 20,
// ..., thicknesses 5), its response the data.
ListedPair schlumberger(int n, int nl) {
  ListedPair pair(kSchlumbergerArray, n, 1, 2);
  pair.sounding.SoundingName = "Mawlamyine 9";
  for (int i = 1; i <= n; ++i) {
    pair.point(i, {1.5f * static_cast<float>(i), 0.5f}, {100.0f + static_cast<float>(i)});
    pair.sounding.SVOLT(i, 1) = 101.0f + static_cast<float>(i);
  }
  std::vector<float> parameters;
  for (int a = 1; a <= nl; ++a) parameters.push_back(10.0f * static_cast<float>(a));
  for (int a = 1; a < nl; ++a) parameters.push_back(5.0f);
  giveModel(pair.sounding, nl, 1, parameters);
  pair.sounding.ResponseValid = kTrue;
  return pair;
}

// Gives the record a resolution matrix (its packed triangle 0.5 everywhere) and equivalence bounds.
void giveQuality(SoundingRecord& record) {
  const int np = record.NumParams;
  record.RESOLV.allocate(np * (np + 1) / 2);
  for (int k = 1; k <= np * (np + 1) / 2; ++k) record.RESOLV(k) = 0.5f;
  record.PARMIN.allocate(np);
  record.PARMAX.allocate(np);
  for (int k = 1; k <= np; ++k) {
    record.PARMIN(k) = record.PAR(k) * 0.5f;
    record.PARMAX(k) = record.PAR(k) * 2.0f;
  }
  record.ResolutionPresent = kTrue;
  record.EquivalencePresent = kTrue;
}

// The pair's page listing with its frames laid out as the sounding window lays them out.
void drawListing(ListedPair& pair, bool anySelected = true) {
  std::vector<PlotFrame> dataFrames(2);
  std::vector<PlotFrame> modelFrames(2);
  SetDataFrames(pair.sounding, pair.twin, dataFrames, modelFrames);
  SetModelFrames(pair.sounding, pair.twin, dataFrames, modelFrames);
  for (PlotFrame& f : dataFrames) SetPlotScales(f);
  for (PlotFrame& f : modelFrames) SetPlotScales(f);
  DrawListing(pair.sounding, pair.twin, dataFrames, modelFrames, anySelected);
}

// The distinct baselines of the page's texts, from the top down.
std::vector<float> baselines(const PrintedPage& page) {
  std::vector<float> ys;
  for (const PageText& t : page.texts) {
    if (std::none_of(ys.begin(), ys.end(), [&](float y) { return std::fabs(y - t.y) < kNear; })) ys.push_back(t.y);
  }
  std::sort(ys.rbegin(), ys.rend());
  return ys;
}

using ListingPages = PageListingTest;

TEST_F(ListingPages, TheHeadingBlockStepsByTheHeightOfEachLinesSize) {
  ListedPair pair(kDipoleDipoleArray, 0, 1, 1);
  pair.sounding.SoundingName = "DD 4";
  pair.sounding.DipoleLength = 25.0f;
  settingsCommon().LPDATA = true;
  drawListing(pair);
  const std::vector<PrintedPage> printed = pages();
  ASSERT_EQ(printed.size(), 1u);
  const PrintedPage& page = printed[0];
  // Line heights 0.48, 0.384 and 0.264 for FHeight 0.04.
  const PageText* name = page.find("DD 4");
  const PageText* type = page.find("Dipole-Dipole Array");
  const PageText* dipole = page.find("Dipole length:     25.0");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(type, nullptr);
  ASSERT_NE(dipole, nullptr);
  EXPECT_NEAR(name->y, 12.0f - 0.48f, kNear);
  EXPECT_NEAR(type->y, 12.0f - 0.96f, kNear);
  EXPECT_NEAR(dipole->y, 12.0f - 0.96f - 0.384f - 0.264f, kNear);
  EXPECT_NEAR(name->x, 3.5f, kNear);
  EXPECT_EQ(name->justification, 1);
  // The first page has no head: no page number, the name only in the heading block.
  for (const PageText& t : page.texts) EXPECT_EQ(t.text.find("Page"), std::string::npos) << t.text;
  EXPECT_EQ(std::count_if(page.texts.begin(), page.texts.end(), [](const PageText& t) { return t.text == "DD 4"; }),
            1);
}

TEST_F(ListingPages, AContinuationPageHasItsHeadAndFortyTwoBodyLinesAboveTheFooter) {
  ListedPair pair = schlumberger(3, 40);
  giveQuality(pair.sounding);
  settingsCommon().LPRESOLV = true;
  stateCommon().PreparedForTitle.assign("Client A [x]");
  drawListing(pair);
  const std::vector<PrintedPage> printed = pages();
  ASSERT_EQ(printed.size(), 3u);
  const PrintedPage& second = printed[1];
  const PageText* name = second.find("Mawlamyine 9");
  const PageText* number = second.find("Page  2");
  ASSERT_NE(name, nullptr);
  ASSERT_NE(number, nullptr);
  EXPECT_NEAR(name->y, 12.0f - kBodyHeight, kNear);
  EXPECT_NEAR(name->x, 0.0f, kNear);
  EXPECT_EQ(name->justification, 0);
  EXPECT_NEAR(number->y, name->y, kNear);
  EXPECT_NEAR(number->x, 7.2f, kNear);
  EXPECT_EQ(number->justification, 2);
  EXPECT_NE(printed[2].find("Page  3"), nullptr);
  // Under the head: the matrix rows from 12 - 2.5 h on, one line height apart, 42 of them, then
  // the footer at 0.55 h.
  const std::vector<float> ys = baselines(second);
  ASSERT_EQ(ys.size(), 1u + 42u + 1u);
  for (std::size_t k = 1; k <= 42; ++k) {
    EXPECT_NEAR(ys[k], 12.0f - (1.5f + static_cast<float>(k)) * kBodyHeight, kNear) << "body line " << k;
  }
  for (const PrintedPage& page : printed) {
    const PageText* footer = page.find("Prepared for Client A ");
    ASSERT_NE(footer, nullptr);
    EXPECT_NEAR(footer->y, 0.55f * kBodyHeight, kNear);
    EXPECT_NEAR(footer->x, 0.0f, kNear);
    EXPECT_EQ(footer->justification, 0);
  }
}

TEST_F(ListingPages, TheFooterCutsTheTitleBeforeABracketAfterItsFirstCharacter) {
  struct Case {
    const char* title;
    const char* footer;
  };
  // A blank title leaves the foot of the page empty, not "Prepared for " alone.
  for (const Case& c : {Case{"Client A [x]", "Prepared for Client A "}, Case{"[x] Client", "Prepared for [x] Client"},
                        Case{"", ""}, Case{"Survey 7", "Prepared for Survey 7"}}) {
    SCOPED_TRACE(c.title);
    devices.clear();
    stateCommon().PreparedForTitle.assign(c.title);
    startPage();
    listingPageState().footerY = 0.3f;
    DrawListingFooter();
    IGrHardCopy("S");
    const std::vector<PrintedPage> printed = pages();
    ASSERT_EQ(printed.size(), 1u);
    if (c.footer[0] == '\0') {
      EXPECT_TRUE(printed[0].texts.empty());
      continue;
    }
    ASSERT_EQ(printed[0].texts.size(), 1u);
    EXPECT_EQ(printed[0].texts[0].text, c.footer);
    EXPECT_NEAR(printed[0].texts[0].y, 0.3f, kNear);
  }
}

TEST_F(ListingPages, TheLineStepKeepsThePageDownToOneAndAHalfLineHeightsAndNumbersTheNext) {
  stateCommon().PreparedForTitle.assign("Client A");
  startPage();
  float y = 0.625f;  // y - h is 1.5 h exactly
  int page = 99;
  bool newPage = true;
  ListingNextLine("VES 1", y, 0.25f, page, newPage);
  EXPECT_FALSE(newPage);
  EXPECT_EQ(y, 0.375f);
  EXPECT_EQ(page, 99);
  ListingNextLine("VES 1", y, 0.25f, page, newPage);
  EXPECT_TRUE(newPage);
  EXPECT_EQ(page, 100);
  EXPECT_NEAR(y, 12.0f - 2.5f * 0.25f, 1e-5f);
  IGrHardCopy("S");
  const std::vector<PrintedPage> printed = pages();
  ASSERT_EQ(printed.size(), 2u);
  ASSERT_NE(printed[0].find("Prepared for Client A"), nullptr);
  EXPECT_NEAR(printed[0].find("Prepared for Client A")->y, 0.55f * 0.25f, kNear);
  EXPECT_NE(printed[1].find("Page **"), nullptr);
  EXPECT_NE(printed[1].find("VES 1"), nullptr);
  // LNoPages: no break, lines go below the page.
  stateCommon().LNoPages = true;
  y = 0.1f;
  ListingNextLine("VES 1", y, 0.25f, page, newPage);
  EXPECT_FALSE(newPage);
  EXPECT_NEAR(y, -0.15f, 1e-6f);
}

// Each table with its room: begun with a little less left it starts on a new page, with a little
// more on this one.
TEST_F(ListingPages, TablesBeginOnANewPageWhenTooLittleRoomIsLeft) {
  ListedPair pair = schlumberger(3, 3);
  ListedPair volts(kWennerArray, 3, 1, 1, true);
  giveQuality(pair.sounding);
  struct Case {
    const char* table;
    float room;
    std::function<void()> draw;
  };
  const std::vector<Case> cases = {
      {"model", 5.0f, [&] { DrawModel(pair.sounding); }},
      {"resolution", 5.0f, [&] { DrawResolution(pair.sounding); }},
      {"equivalence", 5.0f, [&] { DrawEquivalence(pair.sounding); }},
      {"data", 7.0f, [&] { DrawDataTable(pair.sounding, pair.twin); }},
      {"voltage", 7.0f, [&] { DrawVoltageTable(volts.sounding); }},
  };
  for (const Case& c : cases) {
    for (const float more : {-0.1f, 0.1f}) {
      SCOPED_TRACE(std::string(c.table) + (more < 0 ? " short" : " room"));
      devices.clear();
      devices.hardcopy.begins.clear();
      startPage();
      listingPageState().y = (c.room + more) * kBodyHeight;
      c.draw();
      IGrHardCopy("S");
      const std::vector<PrintedPage> printed = pages();
      ASSERT_GE(printed.size(), 1u);
      const bool onFirst = !printed[0].texts.empty() && printed[0].texts[0].text.rfind("Prepared for", 0) != 0;
      EXPECT_EQ(onFirst, more > 0);
    }
  }
}

TEST_F(ListingPages, TablesRunningOverAPageShowTheirHeadingsAgain) {
  ListedPair pair = schlumberger(60, 45);
  giveQuality(pair.sounding);
  SettingsCommon& settings = settingsCommon();
  settings.LPDATA = true;
  settings.LPMODEL = true;
  settings.LPBOUND = true;
  drawListing(pair);
  const std::vector<PrintedPage> printed = pages();
  ASSERT_GE(printed.size(), 4u);
  // The data table's heading block on page 1 and again on page 2 (its rows run over).
  EXPECT_NE(printed[0].find("Layered Model:"), nullptr);
  EXPECT_NE(printed[1].find("Layered Model:"), nullptr);
  EXPECT_NE(printed[1].find("Spacing"), nullptr);
  // The model table's titles and the equivalence header on every page their rows reach.
  int modelPages = 0;
  int boundsPages = 0;
  for (const PrintedPage& page : printed) {
    const bool modelRows = page.find("THICKNESS") != nullptr;
    modelPages += modelRows ? 1 : 0;
    boundsPages += std::any_of(page.texts.begin(), page.texts.end(), [](const PageText& t) {
      return t.text.find("LAYER     MINIMUM        BEST     MAXIMUM") != std::string::npos;
    });
  }
  EXPECT_GE(modelPages, 2);
  EXPECT_GE(boundsPages, 2);
}

TEST_F(ListingPages, TheMatrixStandsInThePagesColumnsAndTheBoundsUnderTheirHeader) {
  ListedPair pair = schlumberger(3, 2);  // parameters RHO 1, RHO 2, THK 1
  giveQuality(pair.sounding);
  startPage();
  const float top = listingPageState().y;
  DrawResolution(pair.sounding);
  DrawEquivalence(pair.sounding);
  IGrHardCopy("S");
  const std::vector<PrintedPage> printed = pages();
  ASSERT_EQ(printed.size(), 1u);
  const PrintedPage& page = printed[0];
  const PageText* title = page.find("PARAMETER RESOLUTION MATRIX:");
  ASSERT_NE(title, nullptr);
  EXPECT_NEAR(title->y, top - kBodyHeight, kNear);
  // Row 3 (THK 1): its label centred at 0.3, its number right-justified at 0.7, its three entries
  // right-justified 0.35 apart from 1.1 on.
  const std::vector<PageText> row = page.on(top - 5.0f * kBodyHeight);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[0].text, "THK");
  EXPECT_NEAR(row[0].x, 0.3f, kNear);
  EXPECT_EQ(row[0].justification, 1);
  EXPECT_NEAR(row[1].x, 0.7f, kNear);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(row[2 + k].text, "  0.50");
    EXPECT_NEAR(row[2 + k].x, 1.1f + 0.35f * static_cast<float>(k), kNear);
    EXPECT_EQ(row[2 + k].justification, 2);
  }
  const std::vector<PageText> labels = page.on(top - 6.0f * kBodyHeight);
  ASSERT_EQ(labels.size(), 3u);
  EXPECT_EQ(labels[2].text, "T  1");
  // The bounds: the title, 1.5 line heights down the header right-justified at 3.6, 2 line heights
  // down the first row.
  const PageText* bounds = page.find("Parameter Bounds from Equivalence Analysis");
  ASSERT_NE(bounds, nullptr);
  EXPECT_NEAR(bounds->y, top - 8.0f * kBodyHeight, kNear);
  const std::vector<PageText> header = page.on(bounds->y - 1.5f * kBodyHeight);
  ASSERT_EQ(header.size(), 1u);
  EXPECT_NEAR(header[0].x, 3.6f, kNear);
  EXPECT_EQ(header[0].justification, 2);
  const std::vector<PageText> first = page.on(bounds->y - 3.5f * kBodyHeight);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NE(first[0].text.find("RHO"), std::string::npos);
  EXPECT_NE(first[0].text.find("10.00"), std::string::npos);
}

TEST_F(ListingPages, ThePlotPageAloneIsOneHardcopyOrDrawnIntoTheCallersOpenOne) {
  ListedPair pair = schlumberger(5, 2);
  settingsCommon().LPGRAPH = true;
  drawListing(pair, false);
  EXPECT_EQ(pages().size(), 1u);
  EXPECT_EQ(graphicsState().hardcopyOpen, 0);
  // A caller's open hardcopy (a graphics export naming the sounding's file) takes the plot.
  devices.clear();
  devices.openHardcopy();
  const std::size_t before = devices.hardcopy.commands.size();
  drawListing(pair, false);
  EXPECT_GT(graphicsState().hardcopyOpen, 0);
  EXPECT_EQ(pages().size(), 1u);
  const std::vector<int> opcodes = devices.hardcopy.opcodes();
  EXPECT_EQ(std::count(opcodes.begin(), opcodes.end(), kOpEndHardcopy), 0);
  EXPECT_GT(devices.hardcopy.commands.size(), before + 10);
}

TEST_F(ListingPages, ListingPagesArePortraitAndTheCallersOrientationIsKept) {
  IGrHardCopyOption(1, 792);
  IGrHardCopyOption(2, 612);
  IGrHardCopyOption(5, 1);
  ListedPair pair = schlumberger(60, 3);
  settingsCommon().LPGRAPH = true;
  settingsCommon().LPDATA = true;
  drawListing(pair);
  const std::vector<PrintedPage> printed = pages();
  ASSERT_GE(printed.size(), 3u);
  EXPECT_EQ(printed[0].width, 792);  // the plot page as the caller chose
  EXPECT_EQ(printed[0].height, 612);
  for (std::size_t k = 1; k < printed.size(); ++k) {
    EXPECT_EQ(printed[k].width, 612) << "page " << k;
    EXPECT_EQ(printed[k].height, 792) << "page " << k;
  }
  EXPECT_EQ(IGrHardCopyInfo(101), 792);
  EXPECT_EQ(IGrHardCopyInfo(102), 612);
  EXPECT_EQ(IGrHardCopyInfo(105), 1);
}

TEST_F(ListingPages, WithoutPagesTheListingIsOneHardcopyRunningBelowTheBottom) {
  ListedPair pair = schlumberger(60, 3);
  settingsCommon().LPDATA = true;
  stateCommon().LNoPages = true;
  stateCommon().PreparedForTitle.assign("Client A");
  drawListing(pair);
  const std::vector<PrintedPage> printed = pages();
  ASSERT_EQ(printed.size(), 1u);
  // The rows go on down to the bottom edge; those below it fall outside the page (the last row's
  // number is not drawn), and the footer stands at 0.55 h.
  const std::vector<float> ys = baselines(printed[0]);
  ASSERT_GE(ys.size(), 3u);
  EXPECT_LT(ys[ys.size() - 2], 2.0f * kBodyHeight);
  EXPECT_NE(printed[0].find(" 30"), nullptr);
  EXPECT_EQ(printed[0].find(" 60"), nullptr);
  const PageText* footer = printed[0].find("Prepared for Client A");
  ASSERT_NE(footer, nullptr);
  EXPECT_NEAR(footer->y, 0.55f * kBodyHeight, kNear);
}

}  // namespace
}  // namespace orva
