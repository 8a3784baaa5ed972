/*
 * Folds runs of bytes into four 64-bit lanes, which value() condenses without changing them, so
 * more runs may follow. The order of the runs counts, and words are read in the machine's byte
 * order.
 */
#include "util/byte_digest.h"

#include <bit>
#include <cstring>

namespace orva {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87u;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Fu;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9u;

std::uint64_t mixed(std::uint64_t lane, std::uint64_t word) {
  return std::rotl(lane + word * kPrime2, 31) * kPrime1;
}

std::uint64_t wordAt(const std::byte* at) {
  std::uint64_t word = 0;
  std::memcpy(&word, at, sizeof word);
  return word;
}

}  // namespace

void ByteDigest::add(std::span<const std::byte> bytes) {
  const std::byte* at = bytes.data();
  std::size_t left = bytes.size();
  length_ += left;
  lanes_[0] = mixed(lanes_[0], left);
  for (; left >= 32; at += 32, left -= 32) {
    for (std::size_t k = 0; k < 4; ++k) lanes_[k] = mixed(lanes_[k], wordAt(at + 8 * k));
  }
  // Fewer than 32 bytes are left, so at most three words, and k stays within lanes 0 to 2.
  for (std::size_t k = 0; left >= 8; at += 8, left -= 8, ++k) lanes_[k] = mixed(lanes_[k], wordAt(at));
  if (left > 0) {
    std::uint64_t tail = 0;
    std::memcpy(&tail, at, left);
    // The tail has 1 to 7 bytes; on a little-endian machine its count fills the free top byte.
    lanes_[3] = mixed(lanes_[3], tail ^ (std::uint64_t{left} << 56));
  }
}

std::uint64_t ByteDigest::value() const {
  std::uint64_t h = length_ * kPrime3;
  for (const std::uint64_t lane : lanes_) h = mixed(h, lane) ^ (h >> 29);
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  return h ^ (h >> 32);
}

}  // namespace orva
