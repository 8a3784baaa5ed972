#include "listings/page_listing.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "data/settings_common.h"
#include "listings/listing_driver.h"
#include "listings/listing_pages.h"
#include "listings/page_tables.h"
#include "plots/sounding_window.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "toolkit/hardcopy/hardcopy_options.h"
#include "util/penplot/pen_plotter.h"

namespace orva {
namespace {

constexpr int kOrientationOption = 5;
constexpr int kPortrait = 2;
constexpr int kOptionInfo = 100;  // IGrHardCopyInfo of option k is 100 + k
constexpr float kModelTitleRoom = 5.0f;
// The heading block's sizes against the [Font] size: name, data type, location, geometry.
constexpr std::array<float, 4> kHeadingSizes = {1.0f, kListingSubtitleSize, kListingBodySize, kListingBodySize};
constexpr float kRelativeBodyWidth = 0.7f;  // the relative size set before the body size
constexpr float kRelativeBodyHeight = 0.55f;

bool hardcopyIsOpen() { return graphicsState().hardcopyOpen > 0; }

// The orientation and page size the caller chose, put back after the listing pages.
class KeptOrientation {
 public:
  KeptOrientation()
      : orientation_(IGrHardCopyInfo(kOptionInfo + kOrientationOption)), width_(IGrHardCopyInfo(kOptionInfo + 1)),
        height_(IGrHardCopyInfo(kOptionInfo + 2)) {}
  ~KeptOrientation() {
    IGrHardCopyOption(kOrientationOption, orientation_);
    IGrHardCopyOption(1, width_);
    IGrHardCopyOption(2, height_);
  }
  KeptOrientation(const KeptOrientation&) = delete;
  KeptOrientation& operator=(const KeptOrientation&) = delete;

 private:
  int orientation_, width_, height_;
};

// The sounding plot on a page of its own, or into the caller's open hardcopy. False when no page
// could be opened.
bool drawPlotPage(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                  std::span<PlotFrame> modelFrames) {
  const bool callersHardcopy = hardcopyIsOpen();
  if (!callersHardcopy) {
    PlotPen(0.0f, 1.0f, kPenInitialise);
    if (!hardcopyIsOpen()) return false;
  }
  int status = 0;
  RedrawSounding(sounding, twin, dataFrames, modelFrames, status, [](const SoundingRecord&, const SmoothTwin&) {});
  if (!callersHardcopy) IGrHardCopy("S");
  return true;
}

// The sounding's name, data type, location and geometry, each line in its size.
void drawHeadingBlock(const SoundingRecord& sounding) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { printListingHeading(sounding, listing); });
  ListingPageState& page = listingPageState();
  for (std::size_t k = 0; k < lines.size() && k < kHeadingSizes.size(); ++k) {
    if (k > 0 && kHeadingSizes[k] != kHeadingSizes[k - 1]) {
      if (kHeadingSizes[k] == kListingBodySize) IGrTextSizeRel(kRelativeBodyWidth, kRelativeBodyHeight);
      setListingFontSize(kHeadingSizes[k]);
    }
    drawListingLine(lines[k]);
    page.y -= listingLineHeight();
  }
}

// "Layered Model:" or the smooth model's title over its table, a new page when fewer than five
// line heights are left.
void drawModelTitle(const SoundingRecord& record, std::string_view title) {
  ListingPageState& page = listingPageState();
  if (page.y < kModelTitleRoom * listingLineHeight()) page.y = 0.0f;
  nextListingLine(record.SoundingName.view());
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { writeCentredLine(listing, title); });
  drawListingLine(lines.front());
  nextListingLine(record.SoundingName.view());
}

void drawSection(ListingSection section, const SoundingRecord& sounding, const SmoothTwin& twin) {
  switch (section) {
    case ListingSection::VoltageTable:
      DrawVoltageTable(sounding);
      return;
    case ListingSection::DataTable:
      DrawDataTable(sounding, twin);
      return;
    case ListingSection::LayeredModel:
      drawModelTitle(sounding, kLayeredModelTitle);
      DrawModel(sounding);
      return;
    case ListingSection::LayeredBounds:
      DrawEquivalence(sounding);
      return;
    case ListingSection::LayeredResolution:
      DrawResolution(sounding);
      return;
    case ListingSection::SmoothModel:
      drawModelTitle(twin, smoothModelTitle(twin));
      DrawModel(twin);
      return;
    case ListingSection::SmoothBounds:
      DrawEquivalence(twin);
      return;
    case ListingSection::SmoothResolution:
      DrawResolution(twin);
      return;
  }
}

}  // namespace

void DrawListing(SoundingRecord& sounding, SmoothTwin& twin, std::span<PlotFrame> dataFrames,
                 std::span<PlotFrame> modelFrames, bool anySelected) {
  if (settingsCommon().LPGRAPH && !drawPlotPage(sounding, twin, dataFrames, modelFrames)) return;
  DrawListingPages(sounding, twin, anySelected);
}

void DrawListingPages(const SoundingRecord& sounding, const SmoothTwin& twin, bool anySelected) {
  if (!anySelected) return;
  const KeptOrientation kept;
  IGrHardCopyOption(kOrientationOption, kPortrait);
  if (!startListingPage(true)) return;
  ListingPageState& page = listingPageState();
  page.page = 1;
  page.y = kListingPageHeight - listingLineHeight();
  drawHeadingBlock(sounding);
  forEachListingSection(sounding, twin, [&](ListingSection section) { drawSection(section, sounding, twin); });
  page.footerY = kListingFooterLine * listingLineHeight();
  DrawListingFooter();
  IGrHardCopy("S");
}

}  // namespace orva
