#pragma once
// The text listing's lines: one 120-character line buffer in which texts are placed at page
// positions, and the records written so far. A page position is held in whole hundredths of an
// inch from the left edge of the 7.5-inch listing page, so that the text column is exact integer
// arithmetic: column = (1250 p + 5000) div 10000, that is NINT(12.5 x) with halves away from zero
// (0.3 -> 4, 3.5 -> 44, 4.05 -> 51, 4.2 -> 53, 4.6 -> 58, 6.6 -> 83). The page side of the listing
// draws the same texts at the same positions.
//
// Lines never run past column 120: what a placement would put beyond it is left out. Records end
// with CR LF; the bytes are the program's own (Windows-1252).

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// A page position in hundredths of an inch.
using ListingPosition = int;

inline constexpr int kListingLineWidth = 120;
inline constexpr std::string_view kListingLineEnd = "\r\n";
inline constexpr ListingPosition kListingCentre = 350;  // the page centre, column 44

// The text column of a position (positions below 0 give columns below 1).
constexpr int listingColumn(ListingPosition position) { return (1250 * position + 5000) / 10000; }

// How a text stands at its position.
enum class ListingJustification { Left, Centre, Right };

// One text placed in a line, as the page listing draws it.
struct ListingPlacement {
  ListingPosition x;
  ListingJustification justification;
  std::string text;
};
using ListingLine = std::vector<ListingPlacement>;

struct ListingText {
  std::array<char, kListingLineWidth> line;  // the line being composed, blank when written
  std::string records;                       // the lines written, each ended by CR LF
  // With keepPlacements the texts of each line are kept too, in the order they were placed (an
  // empty record is an empty line): the page listing draws the same lines from them.
  bool keepPlacements = false;
  ListingLine placed;              // the texts of the line being composed
  std::vector<ListingLine> lines;  // the texts of each line written
  ListingText() { line.fill(' '); }
};

// The first character of the text goes to the position's column, or to column 1 when that is 1 or less.
void PlaceTextLeft(ListingText& listing, ListingPosition x, std::string_view text);
// The text starts at column c - n div 2 (c the position's column, n the text's length), or at 1.
void PlaceTextCentred(ListingText& listing, ListingPosition x, std::string_view text);
// The last character goes to the position's column c; when c <= n + 1, to column n + 2, so that the
// text never starts before column 3.
void PlaceTextRight(ListingText& listing, ListingPosition x, std::string_view text);
// One of the three by its justification.
void PlaceText(ListingText& listing, ListingPosition x, ListingJustification justification, std::string_view text);
// Writes the buffer up to its last non-blank as one record and blanks it.
void WriteListingLine(ListingText& listing);
// Places the text centred on the page centre and writes the line.
void writeCentredLine(ListingText& listing, std::string_view text);

// The value texts of the listing. A NaN or an infinity (a percentage of a zero datum, a ratio of a
// zero current) is written as asterisks filling the field, as any value that does not fit it.
// The number text (RealToText in 15 characters) with the length it is placed with: fixed point
// with five decimals, or 1PE12.3 with its leading blanks; a non-finite value gives 12 asterisks.
// Each value takes its own form: a column may hold both.
std::string listingNumber(float value);
// Places the value's number text left-justified at the position.
void placeNumberText(ListingText& listing, ListingPosition x, float value);
// Fw.d.
std::string listingFixed(double value, int width, int decimals);

}  // namespace orva
