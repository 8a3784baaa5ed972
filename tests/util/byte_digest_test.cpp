// The byte digest that cache keys are made of: equal bytes give equal digests; a change of any one
// bit anywhere in a run (the four lanes, the words after them, the last bytes), of a run's length
// or of where runs are split gives another.

#include "util/byte_digest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <vector>

namespace orva {
namespace {

std::uint64_t digestOf(const std::vector<std::byte>& bytes) {
  ByteDigest digest;
  digest.add(bytes);
  return digest.value();
}

std::vector<std::byte> counting(std::size_t n) {
  std::vector<std::byte> bytes(n);
  for (std::size_t k = 0; k < n; ++k) bytes[k] = static_cast<std::byte>(k * 37 + 11);
  return bytes;
}

TEST(ByteDigest, EqualRunsDigestEquallyAndEveryFlippedBitChangesTheDigest) {
  for (const std::size_t n : {std::size_t{1}, std::size_t{7}, std::size_t{8}, std::size_t{31}, std::size_t{32},
                              std::size_t{45}, std::size_t{100}}) {
    const std::vector<std::byte> run = counting(n);
    const std::uint64_t whole = digestOf(run);
    EXPECT_EQ(digestOf(counting(n)), whole) << n;
    std::set<std::uint64_t> seen{whole};
    for (std::size_t at = 0; at < n; ++at) {
      for (int bit = 0; bit < 8; ++bit) {
        std::vector<std::byte> changed = run;
        changed[at] ^= static_cast<std::byte>(1 << bit);
        EXPECT_TRUE(seen.insert(digestOf(changed)).second) << n << " bytes, byte " << at << " bit " << bit;
      }
    }
  }
}

TEST(ByteDigest, LengthsAndSplitsOfTheRunsCount) {
  const std::vector<std::byte> zeros(16, std::byte{0});
  std::set<std::uint64_t> seen;
  for (std::size_t n = 0; n <= zeros.size(); ++n) {
    EXPECT_TRUE(seen.insert(digestOf(std::vector<std::byte>(n, std::byte{0}))).second) << n << " zero bytes";
  }
  const std::vector<std::byte> run = counting(40);
  const std::span<const std::byte> all(run);
  ByteDigest whole;
  whole.add(all);
  ByteDigest split;
  split.add(all.first(8));
  split.add(all.subspan(8));
  ByteDigest splitElsewhere;
  splitElsewhere.add(all.first(9));
  splitElsewhere.add(all.subspan(9));
  EXPECT_NE(whole.value(), split.value());
  EXPECT_NE(split.value(), splitElsewhere.value());

  ByteDigest values;
  const std::vector<float> floats{1.0f, 2.0f};
  values.addValues(std::span<const float>(floats));
  ByteDigest objects;
  objects.addObject(floats[0]);
  objects.addObject(floats[1]);
  EXPECT_NE(values.value(), objects.value()) << "two runs of one value each are not one run of two";
  ByteDigest again;
  again.addValues(std::span<const float>(floats));
  EXPECT_EQ(values.value(), again.value());
}

}  // namespace
}  // namespace orva
