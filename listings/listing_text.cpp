/*
 * Composes listing lines in a fixed-width character buffer and collects the finished ones as text
 * records. The Place routines may fill a line in any order, and WriteListingLine then ends it and
 * blanks the buffer for the next. When placements are kept, each text is also stored with its
 * position, so that the same line can be drawn elsewhere.
 */
#include "listings/listing_text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <span>

#include "base/fixed_format.h"
#include "base/fixed_text.h"
#include "util/text_numbers.h"

namespace orva {
namespace {

constexpr int kNumberFieldWidth = 15;
constexpr int kNumberTextWidth = 12;  // the exponent form's width

// Copies the text into the buffer from column first on, leaving out what lies outside 1..120.
void putAt(ListingText& listing, int first, std::string_view text) {
  // Blanks in the text overwrite too. Five characters from column 118 on keep their first three.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int column = first + static_cast<int>(i);
    if (column >= 1 && column <= kListingLineWidth) listing.line[static_cast<std::size_t>(column - 1)] = text[i];
  }
}

// Stores the position as asked for and the whole text, before any shift or cut made for the
// buffer.
void keepPlacement(ListingText& listing, ListingPosition x, ListingJustification justification,
                   std::string_view text) {
  if (listing.keepPlacements) listing.placed.push_back({x, justification, std::string(text)});
}

}  // namespace

void PlaceTextLeft(ListingText& listing, ListingPosition x, std::string_view text) {
  putAt(listing, std::max(listingColumn(x), 1), text);
  keepPlacement(listing, x, ListingJustification::Left, text);
}

void PlaceTextCentred(ListingText& listing, ListingPosition x, std::string_view text) {
  // Ten characters centred on column 44 fill columns 39 to 48; eleven also start at 39 and end at
  // 49.
  putAt(listing, std::max(listingColumn(x) - static_cast<int>(text.size()) / 2, 1), text);
  keepPlacement(listing, x, ListingJustification::Centre, text);
}

void PlaceTextRight(ListingText& listing, ListingPosition x, std::string_view text) {
  const int n = static_cast<int>(text.size());
  // The text ends at the column of x but never starts before column 3: one character at column 6
  // stays there, while five at column 4 end at column 7.
  const int last = std::max(listingColumn(x), n + 2);
  putAt(listing, last - n + 1, text);
  keepPlacement(listing, x, ListingJustification::Right, text);
}

void PlaceText(ListingText& listing, ListingPosition x, ListingJustification justification, std::string_view text) {
  switch (justification) {
    case ListingJustification::Left:
      PlaceTextLeft(listing, x, text);
      return;
    case ListingJustification::Centre:
      PlaceTextCentred(listing, x, text);
      return;
    case ListingJustification::Right:
      PlaceTextRight(listing, x, text);
      return;
  }
}

void WriteListingLine(ListingText& listing) {
  const std::string_view line(listing.line.data(), listing.line.size());
  listing.records.append(trimmedText(line));
  listing.records.append(kListingLineEnd);
  listing.line.fill(kBlank);
  // A blank line adds an empty entry, so the kept lines match the records one for one.
  if (listing.keepPlacements) listing.lines.push_back(std::move(listing.placed));
  listing.placed.clear();
}

void writeCentredLine(ListingText& listing, std::string_view text) {
  PlaceTextCentred(listing, kListingCentre, text);
  WriteListingLine(listing);
}

std::string listingNumber(float value) {
  if (!std::isfinite(value)) return std::string(kNumberTextWidth, '*');
  std::array<char, kNumberFieldWidth> field;
  field.fill(kBlank);
  int count = 0;
  RealToText(field, value, count);
  return std::string(field.data(), static_cast<std::size_t>(std::clamp(count, 0, kNumberFieldWidth)));
}

void placeNumberText(ListingText& listing, ListingPosition x, float value) {
  PlaceTextLeft(listing, x, listingNumber(value));
}

std::string listingFixed(double value, int width, int decimals) {
  // As many asterisks as the field is wide keep the columns in line; a negative width counts as 0.
  if (!std::isfinite(value)) return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
  return formatFixed(value, width, decimals);
}

}  // namespace orva
