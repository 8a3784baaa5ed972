#include "listings/page_tables.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <vector>

#include "listings/data_header.h"
#include "listings/data_table.h"
#include "listings/listing_pages.h"
#include "listings/model_table.h"
#include "listings/quality_tables.h"
#include "listings/voltage_table.h"

namespace orva {
namespace {

constexpr float kTableRoom = 7.0f;    // line heights a data or voltage table needs to begin on a page
constexpr float kSectionRoom = 5.0f;  // the same for a model, resolution or equivalence section
constexpr float kGapAfterTable = 1.5f;
constexpr float kBoundsTitleStep = 1.5f;
constexpr float kBoundsHeaderDrop = 2.0f;

// The first lines of the text twins that are no page lines: the empty records before a heading.
constexpr std::size_t kDataTableFirstHeading = 2;  // two empty records, then lines A..D
constexpr std::size_t kDataHeadingLines = 4;
constexpr std::size_t kVoltageTableFirstHeading = 2;
constexpr std::size_t kVoltageHeadingLines = 3;
constexpr std::size_t kModelSurfaceLine = 3;  // an empty record, titles, units, the surface line

std::string_view nameOf(const SoundingRecord& record) { return record.SoundingName.view(); }

// Sets y to 0 when fewer than `room` line heights are left, so that the next step begins a page.
void needRoom(float room) {
  ListingPageState& page = listingPageState();
  if (room * listingLineHeight() > page.y) page.y = 0.0f;
}

// Each of the lines after a line step, then one step more.
void drawStepped(const SoundingRecord& record, const std::vector<ListingLine>& lines, std::size_t first,
                 std::size_t count) {
  for (std::size_t k = first; k < first + count && k < lines.size(); ++k) {
    nextListingLine(nameOf(record));
    drawListingLine(lines[k]);
  }
  nextListingLine(nameOf(record));
}

// The rows of a table, with a step between two rows; a page begun by that step gets the heading.
template <class Heading>
void drawRows(const SoundingRecord& record, const std::vector<ListingLine>& lines, std::size_t first, int n,
              Heading heading) {
  for (int i = 1; i <= n; ++i) {
    const std::size_t at = first + static_cast<std::size_t>(i - 1);
    if (at < lines.size()) drawListingLine(lines[at]);
    if (i < n && nextListingLine(nameOf(record))) heading();
  }
}

void drawBoundsHeader(const ListingLine& header) {
  drawListingLine(header);
  listingPageState().y -= kBoundsHeaderDrop * listingLineHeight();
}

}  // namespace

void DrawDataHeader(const SoundingRecord& sounding) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintDataHeader(sounding, listing); });
  drawStepped(sounding, lines, 1, kDataHeadingLines);
}

void DrawDataTable(const SoundingRecord& sounding, const SmoothTwin& twin) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintDataTable(sounding, twin, listing); });
  needRoom(kTableRoom);
  nextListingLine(nameOf(sounding));
  DrawDataHeader(sounding);
  drawRows(sounding, lines, kDataTableFirstHeading + kDataHeadingLines, sounding.NumPoints,
           [&] { DrawDataHeader(sounding); });
  nextListingLine(nameOf(sounding), kGapAfterTable);
  drawListingLine(lines.back());
  nextListingLine(nameOf(sounding));
}

void DrawVoltageHeader(const SoundingRecord& sounding) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintVoltageHeader(sounding, listing); });
  drawStepped(sounding, lines, 1, kVoltageHeadingLines);
}

void DrawVoltageTable(const SoundingRecord& sounding) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintVoltageTable(sounding, listing); });
  needRoom(kTableRoom);
  nextListingLine(nameOf(sounding));
  DrawVoltageHeader(sounding);
  drawRows(sounding, lines, kVoltageTableFirstHeading + kVoltageHeadingLines, sounding.NumPoints,
           [&] { DrawVoltageHeader(sounding); });
  nextListingLine(nameOf(sounding), kGapAfterTable);
}

void DrawModelHeader(const SoundingRecord& record) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintModelHeader(record, listing); });
  drawStepped(record, lines, 1, 2);
}

void DrawModel(const SoundingRecord& record) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintModel(record, listing); });
  needRoom(kSectionRoom);
  DrawModelHeader(record);
  drawListingLine(lines[kModelSurfaceLine]);
  const int layers = std::max(record.NumLayers, 0);
  for (int a = 1; a <= layers; ++a) {
    if (nextListingLine(nameOf(record))) DrawModelHeader(record);
    drawListingLine(lines[kModelSurfaceLine + static_cast<std::size_t>(a)]);
  }
  nextListingLine(nameOf(record));
  // The grounding impedance's line stands between the last layer and the note.
  const std::size_t afterLayers = kModelSurfaceLine + static_cast<std::size_t>(layers) + 1;
  if (lines.size() > afterLayers + 1) {
    drawListingLine(lines[afterLayers]);
    nextListingLine(nameOf(record));
  }
  drawListingLine(lines.back());
  nextListingLine(nameOf(record));
}

void DrawResolution(const SoundingRecord& record) {
  const std::vector<ListingLine> lines = composedListingLines(
      [&](ListingText& listing) { composeResolution(record, listing, kPageMatrixLayout); });
  needRoom(kSectionRoom);
  // An empty record, then the title (or the note that there is none) and the lines below it.
  for (std::size_t k = 1; k < lines.size(); ++k) {
    nextListingLine(nameOf(record));
    drawListingLine(lines[k]);
  }
  nextListingLine(nameOf(record));
}

void DrawEquivalence(const SoundingRecord& record) {
  const std::vector<ListingLine> lines =
      composedListingLines([&](ListingText& listing) { PrintEquivalence(record, listing); });
  needRoom(kSectionRoom);
  nextListingLine(nameOf(record));
  drawListingLine(lines[1]);
  nextListingLine(nameOf(record), kBoundsTitleStep);
  const ListingLine& header = lines[2];
  drawBoundsHeader(header);
  for (std::size_t k = 3; k < lines.size(); ++k) {
    if (lines[k].empty()) {
      nextListingLine(nameOf(record));
      continue;
    }
    drawListingLine(lines[k]);
    if (nextListingLine(nameOf(record))) drawBoundsHeader(header);
  }
}

}  // namespace orva
