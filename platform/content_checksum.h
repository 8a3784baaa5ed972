#pragma once
// A checksum of a file's bytes from its start, in their order: it tells whether a file still holds
// the bytes a program last read from it or wrote to it without keeping them. Taken as the bytes pass
// between the program and the system (a buffered file's blocks, buffered_file.h), so that knowing it
// costs no second read; read again from the file only where it is asked for (fileChecksum).
//
// Each 8-byte word goes into one of sixteen lanes by its place (a word's own change, or two words
// swapped, changes the sum); a lane adds its word and is stirred by an exclusive or with itself
// shifted, four lanes side by side in each of four vector registers that the processor stirs at
// once, so that the sum costs the reading or writing of a large file a few hundredths of its
// instructions and of its time. The lanes and the byte count are
// mixed at the end into 64 bits. No defence against a forgery made on purpose, but another
// program's change of a file leaves the sum as it was only by a rare chance.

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
  static constexpr std::size_t kStripeBytes = 128;  // one 8-byte word for each of the sixteen lanes

  void add(std::span<const std::byte> bytes);
  ContentChecksum sum() const;
  std::int64_t bytes() const { return bytes_; }

 private:

  std::array<std::uint64_t, kStripeBytes / 8> lanes_{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  std::array<std::byte, kStripeBytes> pending_{};  // the start of a stripe not yet whole
  std::size_t pendingBytes_ = 0;
  std::int64_t bytes_ = 0;
};

// The checksum of the whole file the name leads to (links followed), as it is now: 0, or the
// system's error number of the open or of a read that failed.
int fileChecksum(const std::string& name, ContentChecksum& sum);

}  // namespace orva::platform
