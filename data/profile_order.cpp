// Ordering a profile by distance (see profile_order.h).

#include "data/profile_order.h"

#include "base/allocation.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace orva {
namespace {

void swapPositions(ProfileRecord& profile, int i, int j) {
  std::swap(profile.Distance(i), profile.Distance(j));
  std::swap(profile.Easting(i), profile.Easting(j));
  std::swap(profile.Northing(i), profile.Northing(j));
  std::swap(profile.Elevation(i), profile.Elevation(j));
  std::swap(profile.SoundingNames(i), profile.SoundingNames(j));
  std::swap(profile.SoundingFamily(i), profile.SoundingFamily(j));
  std::swap(profile.DatabaseIndex(i), profile.DatabaseIndex(j));
}

// The old position of every new position 1..n (entry i - 1 for position i): each stretch between
// distances that are not numbers ordered stably by distance.
void orderOfPositions(const ProfileRecord& profile, std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  for (int i = 1; i <= n; ++i) order[static_cast<std::size_t>(i - 1)] = i;
  const auto closer = [&profile](int a, int b) { return profile.Distance(a) < profile.Distance(b); };
  int start = 0;
  for (int i = 0; i <= n; ++i) {
    if (i < n && !std::isnan(profile.Distance(i + 1))) continue;
    std::stable_sort(order.begin() + start, order.begin() + i, closer);
    start = i + 1;
  }
}

// Puts old position order[i - 1] at position i by following each cycle of the permutation.
void applyOrder(ProfileRecord& profile, std::vector<int>& order) {
  const int n = static_cast<int>(order.size());
  const auto at = [&order](int i) -> int& { return order[static_cast<std::size_t>(i - 1)]; };
  for (int first = 1; first <= n; ++first) {
    int i = first;
    while (at(i) != i) {
      const int from = at(i);
      at(i) = i;  // placed
      if (from == first) break;
      swapPositions(profile, i, from);
      i = from;
    }
  }
}

// Without room for the order: neighbour exchanges in place, the same order in n^2 steps.
void insertionSort(ProfileRecord& profile, int n) {
  for (int i = 2; i <= n; ++i) {
    for (int j = i; j > 1 && profile.Distance(j) < profile.Distance(j - 1); --j) swapPositions(profile, j, j - 1);
  }
}

}  // namespace

void SortProfileByDistance(ProfileRecord& profile) {
  const int n = positionCount(profile);
  std::vector<int> order;
  if (!tryResize(order, static_cast<std::size_t>(std::max(n, 0)))) {
    insertionSort(profile, n);
    return;
  }
  orderOfPositions(profile, order);
  applyOrder(profile, order);
}

}  // namespace orva
