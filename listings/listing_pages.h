#pragma once
// The pages of the page listing: each page is a hardcopy of its own on the selected device, 7.5
// inches across and 12 upwards in user units, its lines drawn at the baseline y of the page state
// (12 at the top) in the [Font] font of the settings. The step to the next line ends a full page
// with its footer ("Prepared for " and the report title), starts the next one and draws its head
// (the sounding's name and "Page nn"), unless LNoPages keeps the listing on one page.
//
// The page listing draws the very texts of the text listing (listing_text.h): a section is
// composed into a listing text that keeps its placements, and its lines are drawn from them at the
// same positions, so the two renderings differ only vertically.

#include <string_view>
#include <vector>

#include "base/function_ref.h"
#include "listings/listing_text.h"

namespace orva {

inline constexpr float kListingPageWidth = 7.5f;
inline constexpr float kListingPageHeight = 12.0f;
// The font size of the listing body, and of heading line 2, against the [Font] size.
inline constexpr float kListingBodySize = 0.55f;
inline constexpr float kListingSubtitleSize = 0.8f;
// The footer's baseline, in line heights above the bottom.
inline constexpr float kListingFooterLine = 0.55f;

// The page state, one for the process: the baseline of the line being drawn, the page number (1 on
// a sounding's first page), the footer's baseline (0.55 h) and the length of the title it prints.
struct ListingPageState {
  float y = 0.0f;
  int page = 1;
  float footerY = 0.0f;
  int titleLength = 0;
};
ListingPageState& listingPageState();

// The line height: the current character height in user units (IGrRealQuery 4), read afresh.
float listingLineHeight();

// The [Font] font at the fraction of its width and height (the listings' mode 2).
void setListingFontSize(float fraction);

// Starts a page: a new hardcopy through the pen plotter on the selected device, the page's units,
// pen 0 and the font, full size on a sounding's first page, the body size on a continuation page.
// False when no hardcopy opened (the driver has reported why).
bool startListingPage(bool firstPage);

// The step to the next line: y - h while that is at least 1.5 h (or LNoPages is set); otherwise
// the footer at 0.55 h, the page ended and printed, a continuation page started, the page number
// up by one, the name and "Page " I2 at 12 - h, and y 1.5 h below them, newPageStarted then true.
void ListingNextLine(std::string_view name, float& y, float h, int& page, bool& newPageStarted);

// The same on the page state with the current line height times factor; whether a new page began.
bool nextListingLine(std::string_view name, float factor = 1.0f);

// "Prepared for " and the title (cut before a "[" after its first character) at x 0, 0.55 h;
// nothing when the title is blank.
void DrawListingFooter();

// The texts of one listing line at the page state's y, each at its position as it was placed.
void drawListingLine(const ListingLine& line);

// The lines a text-listing routine composes, with their placements.
std::vector<ListingLine> composedListingLines(FunctionRef<void(ListingText&)> compose);

}  // namespace orva
