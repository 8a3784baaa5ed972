#include "util/array_search.h"

#include "base/counted_span.h"
#include "base/no_value.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace orva {

namespace {

// Distances a nearest-element search starts from: nothing farther is ever found.
constexpr float kFindNearestStart = kMissingValue;
constexpr float kNearestIndexStart = kRangeStart;

// A table counts as ascending when it has one element or its first is below its last.
bool isAscending(std::span<const float> table) { return table.size() == 1 || table.front() < table.back(); }

// 1-based position of the first element of table(from..) that meets the test; 0 when none does.
template <class Test>
int firstPositionFrom(std::span<const float> table, int from, Test test) {
  for (std::size_t i = static_cast<std::size_t>(from - 1); i < table.size(); ++i) {
    if (test(table[i])) return static_cast<int>(i) + 1;
  }
  return 0;
}

// Position of the first element of a(1..n) at the smallest distance below start from x;
// notFound when no distance is below start.
int nearestPosition(std::span<const float> a, int n, float x, float start, int notFound) {
  float best = start;
  int result = notFound;
  const std::span<const float> elements = countedElements(a, n);
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const float distance = std::fabs(x - elements[i]);
    if (distance < best) {
      best = distance;
      result = static_cast<int>(i) + 1;
    }
  }
  return result;
}

}  // namespace

int LocateIndex(std::span<const float> a, int n, float x) {
  const std::span<const float> table = countedElements(a, n);
  if (table.empty()) return 1;
  const int afterLast = static_cast<int>(table.size()) + 1;
  if (isAscending(table)) {
    if (x <= table.front()) return 1;
    if (x >= table.back()) return afterLast;
    return firstPositionFrom(table, 2, [x](float v) { return x <= v; });
  }
  if (x >= table.front()) return 1;
  if (x <= table.back()) return afterLast;
  return firstPositionFrom(table, 2, [x](float v) { return v <= x; });
}

int LocateNewIndex(std::span<const float> a, int n, float x) {
  const std::span<const float> table = countedElements(a, n);
  if (table.empty()) return 1;
  const int afterLast = static_cast<int>(table.size()) + 1;
  const bool ascending = isAscending(table);
  // Ascending tables are entered before the first element that x lies below, descending ones
  // before the first that x lies above.
  const auto liesBefore = [ascending](float value, float element) {
    return ascending ? value < element : element < value;
  };
  if (liesBefore(x, table.front())) return 1;
  if (x == table.front() || x == table.back()) return 0;
  if (liesBefore(table.back(), x)) return afterLast;
  for (std::size_t i = 1; i < table.size(); ++i) {
    if (x == table[i]) return 0;
    if (liesBefore(x, table[i])) return static_cast<int>(i) + 1;
  }
  return 0;  // the visit ran past the last element
}

int CountLeadingValid(std::span<const float> a, int n) {
  const std::span<const float> elements = countedElements(a, n);
  const auto firstInvalid = std::ranges::find_if_not(elements, [](float v) { return v < kMissingValue; });
  return static_cast<int>(firstInvalid - elements.begin());
}

int FindNearest(float x, std::span<const float> a, int n) {
  return nearestPosition(a, n, x, kFindNearestStart, -1);
}

int NearestIndex(std::span<const float> a, int n, float x) {
  return nearestPosition(a, n, x, kNearestIndexStart, 0);
}

int WrapIndex(int i, int n) {
  if (n < 1 || i <= n) return i;
  // The number of subtractions that bring i into 1..n, taken at once: i - 1 cannot overflow here.
  return i - n * ((i - 1) / n);
}

}  // namespace orva
