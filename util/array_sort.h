#pragma once
// Small ascending sorts in place: a bubble sort with a shrinking limit that stops after a pass
// without exchange. Equal keys are never exchanged, so their order (and that of the entries
// carried with them) stays as it was. The count n is cut to the key array and to every array
// carried with it, so no array is read or written past its end. A NaN key is exchanged with
// each neighbour it meets, since no comparison with it holds.

#include "util/array_copy.h"

#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>
#include <type_traits>

namespace orva {

// A writable contiguous array of 4-byte elements.
template <class Range>
concept WordArray = std::ranges::contiguous_range<Range> && std::ranges::sized_range<Range> &&
                    FourByteValue<std::ranges::range_value_t<Range>> &&
                    !std::is_const_v<std::remove_reference_t<std::ranges::range_reference_t<Range>>>;

// An array that a sort carries along with its key: any array of 4-byte elements (integers,
// reals, logicals), whose elements are moved as words. The default is an empty array.
class CarriedWords {
 public:
  static constexpr std::size_t kWordBytes = 4;

  CarriedWords() = default;
  template <WordArray Range>
  CarriedWords(Range&& words) : bytes_(std::as_writable_bytes(std::span(words))) {}  // NOLINT: implicit by design

  std::size_t size() const { return bytes_.size() / kWordBytes; }
  // Exchanges the elements at 0-based positions i and i+1.
  void exchangeWithNext(std::size_t i) const;

 private:
  std::span<std::byte> bytes_;
};

// Sorts the key r(1..n) and permutes the first m-1 of c1..c4 with it: m = 1 sorts r alone,
// m >= 5 carries all four; nothing happens when m <= 0. Arrays not carried may be empty.
void SortCarrying(std::span<float> r, CarriedWords c1, CarriedWords c2, CarriedWords c3, CarriedWords c4, int n,
                  int m);

// Sorts r(1..n) and permutes idx(1..n) with it; nothing when n < 2.
void SortWithIndex(std::span<float> r, std::span<std::int32_t> idx, int n);

// Sorts r(1..n); nothing when n < 2.
void SortReals(std::span<float> r, int n);

}  // namespace orva
