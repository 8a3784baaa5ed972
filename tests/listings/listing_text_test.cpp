// The text listing's line buffer: the column rule in whole hundredths of an inch, the three
// placements, the 120-column limit and the value texts of values that do not fit.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "listings/listing_text.h"
#include "tests/listings/listing_fixtures.h"

namespace orva {
namespace {

// Checks how the listing turns positions and values into text. A position in hundredths of an inch
// becomes a column at 12.5 columns to the inch, a placement writes text into the line buffer from
// that column, and WriteListingLine moves the buffer into the records. Numbers are formatted
// separately, before they are placed.
TEST(ListingText, PositionsBecomeColumnsHalvesAwayFromZero) {
  struct Row {
    ListingPosition x;
    int column;
  };
  // 12.5 x: 3.75, 50.625, 52.5, 57.5, 77.5, 82.5, 45, 51.5, 43.75, 1.25
  const Row rows[] = {{30, 4}, {405, 51}, {420, 53}, {460, 58}, {620, 78},
                      {660, 83}, {360, 45}, {412, 52}, {350, 44}, {10, 1}};
  // The rows at 420 and 660 settle the rounding: 52.5 and 82.5 must give 53 and 83, where rounding
  // halves to even would give 52 and 82.
  for (const Row& row : rows) EXPECT_EQ(listingColumn(row.x), row.column) << row.x;
}

TEST(ListingText, PlacementsKeepToTheLineAndOverwriteWhereTheyMeet) {
  struct Row {
    const char* name;
    void (*place)(ListingText&, ListingPosition, std::string_view);
    ListingPosition x;
    std::string_view text;
    std::string line;
  };
  const Row rows[] = {
      {"left at its column", PlaceTextLeft, 125, "ab", testing_support::lineAt({{16, "ab"}})},
      {"left before column 1", PlaceTextLeft, -50, "ab", "ab"},
      {"centred: column 44 - 14 div 2", PlaceTextCentred, 405, "Layered Model:",
       testing_support::lineAt({{44, "Layered Model:"}})},
      {"centred near the edge starts at 1", PlaceTextCentred, 10, "ABCDE", "ABCDE"},
      {"right: ends at its column", PlaceTextRight, 50, "*", testing_support::lineAt({{6, "*"}})},
      {"right never starts before column 3", PlaceTextRight, 30, "ABCD", "  ABCD"},
      {"cut at column 120", PlaceTextLeft, 950, "0123456789", testing_support::lineAt({{119, "01"}})},
  };
  for (const Row& row : rows) {
    ListingText listing;
    row.place(listing, row.x, row.text);
    WriteListingLine(listing);
    EXPECT_EQ(listing.records, row.line + "\r\n") << row.name;
    // Writing must also blank the whole buffer, or the next line would show remains of this one.
    EXPECT_EQ(std::string(listing.line.data(), listing.line.size()), std::string(120, ' ')) << row.name;
  }
  ListingText listing;
  // Position 65 is column 8 and 95 is column 12, so only "10.0" in columns 8 to 11 survives from
  // the first text.
  PlaceTextLeft(listing, 65, "10.00000 ");
  PlaceTextLeft(listing, 95, "1.00000");  // a later text over an earlier one's tail
  WriteListingLine(listing);
  EXPECT_EQ(listing.records, "       10.01.00000\r\n");
}

TEST(ListingText, ValuesThatCannotBeWrittenFillTheirFieldWithAsterisks) {
  const float infinity = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(listingNumber(nan), std::string(12, '*'));
  EXPECT_EQ(listingNumber(-infinity), std::string(12, '*'));
  EXPECT_EQ(listingFixed(infinity, 6, 1), "******");
  // With one decimal 12345.0 needs seven characters, one more than the field has, so no digits are
  // cut off silently.
  EXPECT_EQ(listingFixed(12345.0, 6, 1), "******");
  EXPECT_EQ(listingNumber(0.5f), "0.50000   ");
  EXPECT_EQ(listingNumber(123.456f), "123.4560");
  EXPECT_EQ(listingNumber(1e20f), "   1.000E+20");  // the no-value marker in the exponent form
}

}  // namespace
}  // namespace orva
