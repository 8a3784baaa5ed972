#pragma once
// Columns of number texts that keep one form from their first row to their last. A table's rows
// are composed twice: first into a scratch listing, noting for every position a number is placed
// at whether some value there comes out in the exponent form (below 0.001 in size, too wide for the
// fixed form, or a no-value marker); then into the listing, every value of such a column in the
// exponent form and every other value in the fixed form. A number stands left-justified at its
// position, the exponent form without the leading blanks of its 12-character field, so a column
// also keeps one left edge: 0.00118 and 8.347E-04 never meet in one column.

#include <set>

#include "base/function_ref.h"
#include "listings/listing_text.h"

namespace orva {

class NumberColumns {
 public:
  // Places the value's number text left-justified at the position, in its column's form (while
  // surveying, in the form the value takes alone, and the form is noted).
  void place(ListingText& listing, ListingPosition x, float value);

 private:
  friend void composeNumberColumns(ListingText& listing, FunctionRef<void(ListingText&, NumberColumns&)> rows);
  bool surveying_ = true;
  std::set<ListingPosition> exponent_;  // the positions whose column is in the exponent form
};

// Composes the rows (which place their numbers through the NumberColumns handed to them) into the
// listing with each number column in one form, as above.
void composeNumberColumns(ListingText& listing, FunctionRef<void(ListingText&, NumberColumns&)> rows);

}  // namespace orva
