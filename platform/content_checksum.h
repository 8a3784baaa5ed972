#pragma once
// A checksum of a file's bytes from its start, in their order: it tells whether a file still holds
// the bytes a program last read from it or wrote to it without keeping them. Taken as the bytes pass
// between the program and the system (a buffered file's blocks, buffered_file.h), so that knowing it
// costs no second read; read again from the file only where it is asked for (fileChecksum).
//
// Each 8-byte word goes into one of four lanes by its place (a word's own change, or two words
// swapped, changes the sum), each lane stirred by an add, a rotation and a multiplication by an odd
// constant, which the other lanes need not wait for; the lanes and the byte count are mixed at the
// end. 64 bits: no defence against a forgery made on purpose, but a change another program makes
// leaves the sum as it was about once in 2^64.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace orva::platform {

struct ContentChecksum {
  std::int64_t bytes = 0;   // how many bytes from the file's start it covers
  std::uint64_t value = 0;  // their sum
  bool operator==(const ContentChecksum&) const = default;
};

// The checksum of the bytes handed to it, in their order, however they are split up.
class RunningChecksum {
 public:
  void add(std::span<const std::byte> bytes);
  ContentChecksum sum() const;
  std::int64_t bytes() const { return bytes_; }

 private:
  static constexpr std::size_t kStripeBytes = 32;  // one word for each of the four lanes

  void addStripes(const std::byte* data, std::size_t stripes);

  std::array<std::uint64_t, 4> lanes_{0x243f6a8885a308d3u, 0x13198a2e03707344u, 0xa4093822299f31d0u,
                                      0x082efa98ec4e6c89u};
  std::array<std::byte, kStripeBytes> pending_{};  // the start of a stripe not yet whole
  std::size_t pendingBytes_ = 0;
  std::int64_t bytes_ = 0;
};

// The checksum of the whole file the name leads to (links followed), as it is now: 0, or the
// system's error number of the open or of a read that failed.
int fileChecksum(const std::string& name, ContentChecksum& sum);

}  // namespace orva::platform
