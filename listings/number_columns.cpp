#include "listings/number_columns.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/fixed_format.h"

namespace orva {
namespace {

constexpr int kExponentWidth = 12;  // 1PE12.3, the number text's exponent form
constexpr int kExponentDecimals = 3;

bool inExponentForm(const std::string& text) { return text.find('E') != std::string::npos; }

// The value in the exponent form without its leading blanks; asterisks for a NaN or an infinity.
std::string exponentText(float value) {
  if (!std::isfinite(value)) return listingNumber(value);
  const std::string text = formatExponent(static_cast<double>(value), kExponentWidth, kExponentDecimals);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

}  // namespace

void NumberColumns::place(ListingText& listing, ListingPosition x, float value) {
  if (surveying_) {
    const std::string text = listingNumber(value);
    if (inExponentForm(text)) exponent_.insert(x);
    PlaceTextLeft(listing, x, text);
    return;
  }
  PlaceTextLeft(listing, x, exponent_.contains(x) ? exponentText(value) : listingNumber(value));
}

void composeNumberColumns(ListingText& listing, FunctionRef<void(ListingText&, NumberColumns&)> rows) {
  NumberColumns columns;
  ListingText survey;
  rows(survey, columns);
  columns.surveying_ = false;
  rows(listing, columns);
}

}  // namespace orva
