#include "listings/listing_pages.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "data/settings_common.h"
#include "data/state_common.h"
#include "toolkit/graphics/clearing.h"
#include "toolkit/graphics/graphics_state.h"
#include "toolkit/graphics/text_fonts.h"
#include "toolkit/graphics/units.h"
#include "toolkit/hardcopy/hardcopy_control.h"
#include "util/penplot/pen_plotter.h"
#include "util/penplot/plotted_text.h"

namespace orva {
namespace {

constexpr int kCharacterWidthQuery = 3;
constexpr int kCharacterHeightQuery = 4;
constexpr int kListingFontMode = 2;
constexpr float kLastLineRoom = 1.5f;    // the least room a line step leaves above the bottom
constexpr float kHeadGap = 1.5f;         // from a continuation page's head to its first line
constexpr std::string_view kPreparedFor = "Prepared for ";

float pageInches(ListingPosition x) { return static_cast<float>(x) / 100.0f; }

// The length of the title the footer prints: up to its last non-blank, or up to a "[" after its
// first character.
int footerTitleLength(const Line80& title) {
  const std::string_view text = title.view();
  const std::size_t bracket = text.find('[');
  if (bracket != std::string_view::npos && bracket > 0) return static_cast<int>(bracket);
  return title.length();
}


// The page x of each text of the line. A character on the page is as wide as the font's cell, a
// little wider than a column of the text listing (12.5 to the inch), so two centred titles that the
// text listing sets one blank apart can overlap there and run together ("LONG. COND.TRANS. RES."):
// a centred text whose cells overlap those of the text on its left moves right until they do not.
std::vector<float> spacedCentres(const ListingLine& line, float charWidth) {
  std::vector<float> xs(line.size());
  std::vector<std::size_t> order(line.size());
  for (std::size_t k = 0; k < line.size(); ++k) {
    xs[k] = pageInches(line[k].x);
    order[k] = k;
  }
  const auto width = [&](std::size_t k) { return static_cast<float>(line[k].text.size()) * charWidth; };
  const auto left = [&](std::size_t k) {
    switch (line[k].justification) {
      case ListingJustification::Centre: return xs[k] - 0.5f * width(k);
      case ListingJustification::Right: return xs[k] - width(k);
      case ListingJustification::Left: break;
    }
    return xs[k];
  };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return left(a) < left(b); });
  for (std::size_t i = 1; i < order.size(); ++i) {
    const std::size_t k = order[i];
    const float room = left(k) - (left(order[i - 1]) + width(order[i - 1]));
    if (line[k].justification == ListingJustification::Centre && room < 0.0f) xs[k] -= room;
  }
  return xs;
}

}  // namespace

ListingPageState& listingPageState() {
  static ListingPageState state;
  return state;
}

float listingLineHeight() { return IGrRealQuery(kCharacterHeightQuery); }

void setListingFontSize(float fraction) {
  const SettingsCommon& settings = settingsCommon();
  WGrTextFont(settings.IFont, settings.IStyle, fraction * settings.FWidth, fraction * settings.FHeight, std::nullopt,
              kListingFontMode);
}

bool startListingPage(bool firstPage) {
  PlotPen(0.0f, 1.0f, kPenInitialise);
  if (graphicsState().hardcopyOpen <= 0) return false;
  IGrUnits(0.0f, 0.0f, kListingPageWidth, kListingPageHeight);
  NewPen(0);
  setListingFontSize(firstPage ? 1.0f : kListingBodySize);
  return true;
}

void DrawListingFooter() {
  ListingPageState& state = listingPageState();
  const Line80& title = stateCommon().PreparedForTitle;
  state.titleLength = footerTitleLength(title);
  // Without a report title there is nobody to name: no "Prepared for" left hanging at the foot.
  if (state.titleLength == 0) return;
  const std::string footer = std::string(kPreparedFor) + std::string(title.view().substr(0, state.titleLength));
  PlotJustifiedTextLeft(state.footerY, 0.0f, footer, static_cast<int>(footer.size()));
}

void ListingNextLine(std::string_view name, float& y, float h, int& page, bool& newPageStarted) {
  newPageStarted = false;
  const float next = y - h;
  if (next >= kLastLineRoom * h || stateCommon().LNoPages) {
    y = next;
    return;
  }
  ListingPageState& state = listingPageState();
  y = kListingFooterLine * h;
  state.footerY = y;
  DrawListingFooter();
  IGrEndPage(" ");
  IGrHardCopy("S");
  startListingPage(false);
  ++page;
  y = kListingPageHeight - h;
  const std::string_view trimmed = trimmedText(name);
  PlotJustifiedTextLeft(y, 0.0f, trimmed, static_cast<int>(trimmed.size()));
  const std::string number = "Page " + formatInteger(page, 2);
  PlotJustifiedTextRight(y, 7.2f, number, static_cast<int>(number.size()));
  y -= kHeadGap * h;
  newPageStarted = true;
}

bool nextListingLine(std::string_view name, float factor) {
  ListingPageState& state = listingPageState();
  bool newPage = false;
  ListingNextLine(name, state.y, factor * listingLineHeight(), state.page, newPage);
  return newPage;
}

void drawListingLine(const ListingLine& line) {
  const float y = listingPageState().y;
  const std::vector<float> xs = spacedCentres(line, IGrRealQuery(kCharacterWidthQuery));
  for (std::size_t k = 0; k < line.size(); ++k) {
    const ListingPlacement& text = line[k];
    const int n = static_cast<int>(text.text.size());
    switch (text.justification) {
      case ListingJustification::Left:
        PlotJustifiedTextLeft(y, xs[k], text.text, n);
        break;
      case ListingJustification::Centre:
        PlotJustifiedText(y, xs[k], text.text, n);
        break;
      case ListingJustification::Right:
        PlotJustifiedTextRight(y, xs[k], text.text, n);
        break;
    }
  }
}

std::vector<ListingLine> composedListingLines(FunctionRef<void(ListingText&)> compose) {
  ListingText listing;
  listing.keepPlacements = true;
  compose(listing);
  return std::move(listing.lines);
}

}  // namespace orva
