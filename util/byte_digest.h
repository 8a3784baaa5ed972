#pragma once
// A 64-bit digest of runs of bytes, to tell cheaply whether what a cached result was computed from
// has changed since: equal runs give equal digests, and different runs differ but by a chance of
// about 2^-64. A cache key, not a guard against deliberate collisions.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

namespace orva {

class ByteDigest {
 public:
  // Takes in a run of bytes and its length (so that runs split differently digest differently).
  void add(std::span<const std::byte> bytes);
  template <class T>
  void addValues(std::span<const T> values) {
    static_assert(std::is_trivially_copyable_v<T>);
    add(std::as_bytes(values));
  }
  template <class T>
  void addObject(const T& value) {
    addValues(std::span<const T>(&value, 1));
  }
  std::uint64_t value() const;

 private:
  // Four independent lanes, so that a long run is taken in at the speed of memory.
  std::array<std::uint64_t, 4> lanes_{0x243F6A8885A308D3u, 0x13198A2E03707344u, 0xA4093822299F31D0u,
                                      0x082EFA98EC4E6C89u};
  std::uint64_t length_ = 0;
};

}  // namespace orva
