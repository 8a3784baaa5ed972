/*
 * Sorts a float key in place and repeats each of its exchanges on the arrays carried with it. The
 * public functions cut the count to the shortest array involved, then share one bubble sort that
 * reports each exchange to a callback; SortReals passes one that does nothing.
 */
#include "util/array_sort.h"

#include "base/counted_span.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orva {

namespace {

constexpr int kMaxCarried = 4;  // companions SortCarrying can carry

// The bubble sort of the header over r(1..count); exchangeCarried(j) exchanges the 0-based
// positions j and j+1 of every array carried with r.
template <class ExchangeCarried>
void bubbleSort(std::span<float> r, int count, ExchangeCarried exchangeCarried) {
  // Without NaN keys, a pass leaves its largest key at position limit, so the next stops one
  // earlier; a count below 2 runs no pass.
  for (int limit = count - 1; limit >= 1; --limit) {
    bool exchanged = false;
    for (std::size_t j = 0; j < static_cast<std::size_t>(limit); ++j) {
      if (r[j + 1] >= r[j]) continue;
      std::swap(r[j], r[j + 1]);
      exchangeCarried(j);
      exchanged = true;
    }
    if (!exchanged) return;
  }
}

}  // namespace

// Does not check i: the caller keeps i + 1 below size(), as SortCarrying does by cutting its
// count.
void CarriedWords::exchangeWithNext(std::size_t i) const {
  const auto first = bytes_.begin() + static_cast<std::ptrdiff_t>(i * kWordBytes);
  const auto second = first + static_cast<std::ptrdiff_t>(kWordBytes);
  std::swap_ranges(first, second, second);
}

void SortCarrying(std::span<float> r, CarriedWords c1, CarriedWords c2, CarriedWords c3, CarriedWords c4, int n,
                  int m) {
  // With m = 0 the carried count would be -1, a huge value once cast to size_t.
  if (m <= 0) return;
  const std::array<CarriedWords, kMaxCarried> companions{c1, c2, c3, c4};
  const auto carriedCount = static_cast<std::size_t>(std::min(m - 1, kMaxCarried));
  const std::span<const CarriedWords> carried = std::span(companions).first(carriedCount);
  int count = usableCount(n, r.size());
  for (const CarriedWords& c : carried) count = usableCount(count, c.size());
  bubbleSort(r, count, [carried](std::size_t j) {
    for (const CarriedWords& c : carried) c.exchangeWithNext(j);
  });
}

void SortWithIndex(std::span<float> r, std::span<std::int32_t> idx, int n) {
  bubbleSort(r, commonCount(n, r, idx), [idx](std::size_t j) { std::swap(idx[j], idx[j + 1]); });
}

void SortReals(std::span<float> r, int n) {
  bubbleSort(r, usableCount(n, r.size()), [](std::size_t) {});
}

}  // namespace orva
