// Ordering a profile by distance gives exactly the order of the neighbour-exchange passes it
// replaced, on random profiles with ties, signed zeros, infinities and distances that are not
// numbers, and moves all seven per-position arrays together.

#include "data/profile_order.h"
#include "data/profiles.h"
#include "tests/data/profile_exchange_sort.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace orva {
namespace {

// n distances from a small set, so ties are frequent; with odd values also NaNs, signed zeros and
// infinities.
std::vector<float> randomDistances(std::mt19937& random, int n, bool withOddValues) {
  const std::vector<float> odd = {std::numeric_limits<float>::quiet_NaN(), -0.0f, 0.0f,
                                  std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};
  std::vector<float> distances;
  for (int i = 1; i <= n; ++i) {
    const bool pickOdd = withOddValues && random() % 6 == 0;
    distances.push_back(pickOdd ? odd[random() % odd.size()] : 10.0f * static_cast<float>(random() % 8));
  }
  return distances;
}

// A profile with the distances; position i carries i in every other array, so every array shows
// where each position went.
void fillProfile(ProfileRecord& profile, const std::vector<float>& distances) {
  const int n = static_cast<int>(distances.size());
  profile.SoundingCount = n;
  ASSERT_EQ(AllocProfilePositions(profile), 0);
  for (int i = 1; i <= n; ++i) {
    profile.Distance(i) = distances[static_cast<std::size_t>(i - 1)];
    profile.Easting(i) = static_cast<float>(i);
    profile.Northing(i) = static_cast<float>(-i);
    profile.Elevation(i) = 0.5f * static_cast<float>(i);
    profile.SoundingNames(i) = Name24("S" + std::to_string(i));
    profile.SoundingFamily(i) = i % 5 + 1;
    profile.DatabaseIndex(i) = i;
  }
}

// Every array's values as bytes, so signed zeros and NaNs compare exactly.
std::string arraysOf(const ProfileRecord& p) {
  std::string bytes;
  const auto add = [&bytes](const auto& array) {
    const auto values = array.values();
    bytes.append(reinterpret_cast<const char*>(values.data()), values.size_bytes());
  };
  add(p.Distance);
  add(p.Easting);
  add(p.Northing);
  add(p.Elevation);
  add(p.SoundingNames);
  add(p.SoundingFamily);
  add(p.DatabaseIndex);
  return bytes;
}

struct OrderRow {
  const char* name;
  bool withOddValues;
  int largest;  // positions per profile: 0..largest
};

class ProfileOrderTest : public testing::TestWithParam<OrderRow> {};

TEST_P(ProfileOrderTest, IsExactlyTheOrderOfTheExchangePasses) {
  const OrderRow& row = GetParam();
  std::mt19937 random(17);
  for (int trial = 0; trial < 400; ++trial) {
    const int n = static_cast<int>(random() % static_cast<unsigned>(row.largest + 1));
    const std::vector<float> distances = randomDistances(random, n, row.withOddValues);
    ProfileRecord expected;
    ProfileRecord actual;
    fillProfile(expected, distances);
    fillProfile(actual, distances);
    testing_support::exchangeSortByDistance(expected);
    SortProfileByDistance(actual);
    ASSERT_EQ(arraysOf(actual), arraysOf(expected)) << "trial " << trial << ", " << n << " positions";
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, ProfileOrderTest,
                         testing::Values(OrderRow{"TiesOnly", false, 60}, OrderRow{"TiesAndOddValues", true, 60},
                                         OrderRow{"LongProfiles", true, 700}),
                         testing_support::rowName<OrderRow>);

TEST(ProfileOrder, AReversedProfileComesOutAscendingWithTheWorkingCopiesUntouched) {
  ProfileRecord profile;
  profile.SoundingCount = 5;
  ASSERT_EQ(AllocProfilePositions(profile), 0);
  ASSERT_TRUE(profile.SoundingCopies.allocate(5));
  for (int i = 1; i <= 5; ++i) {
    profile.Distance(i) = static_cast<float>(50 - 10 * i);
    profile.DatabaseIndex(i) = i;
    profile.SoundingCopies.edit(i).SoundingName = Name24("C" + std::to_string(i));
  }
  SortProfileByDistance(profile);
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(profile.DatabaseIndex(i), 6 - i);
    EXPECT_EQ(profile.Distance(i), static_cast<float>(10 * (i - 1)));
    EXPECT_EQ(profile.SoundingCopies(i).SoundingName, Name24("C" + std::to_string(i)));
  }
}

}  // namespace
}  // namespace orva
