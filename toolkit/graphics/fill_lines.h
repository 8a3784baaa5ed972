#pragma once
// Evenly spaced fill lines (hatching and software fills): the positions origin + i * spacing for
// i = 0, 1, 2, ..., of which a fill draws only those in a range, the part of the shape that can be
// seen. Lines outside it would be clipped away whole, so a shape far larger than the surface costs
// no more lines than the surface holds.

#include <cstdint>

namespace orva {

// The most lines one family of a fill draws; a spacing that would give more (one of no size)
// draws none.
inline constexpr std::int64_t kMostFillLines = 100000;

class FillLines {
 public:
  // The lines from origin on that lie within low..high (high itself included when highIncluded),
  // in ascending order. None when the spacing is not positive and finite, when the range is not
  // a finite one, or when there would be more than kMostFillLines. An origin so far away that
  // its index count cannot be held exactly is replaced by its remainder modulo the spacing, which
  // keeps the lattice the lines lie on.
  FillLines(double origin, double spacing, double low, double high, bool highIncluded = true);

  std::int64_t count() const { return count_; }
  // The k-th wanted line (k from 0).
  double position(std::int64_t k) const { return anchor_ + (first_ + static_cast<double>(k)) * spacing_; }
  // Whether the k-th wanted line has an odd index i in the whole family.
  bool hasOddIndex(std::int64_t k) const;

 private:
  double anchor_ = 0.0;   // position of index 0
  double spacing_ = 0.0;
  double first_ = 0.0;    // index of the first wanted line
  std::int64_t count_ = 0;
};

}  // namespace orva
