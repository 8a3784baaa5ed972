#pragma once
// A checksum of a file's bytes from its start, in their order: it tells whether a file still holds
// the bytes a program last read from it or wrote to it without keeping them. Taken as the bytes pass
// between the program and the system (a buffered file's blocks, buffered_file.h), so that knowing it
// costs no second read; read again from the file only where it is asked for (fileChecksum).
//
// The checksum is XXH3 of 64 bits, of the xxHash library (Debian's libxxhash-dev), fed block by
// block through its streaming interface (xxh3_stream.h): a hash made for telling contents apart,
// which passes the SMHasher tests (every bit of the input moves about half the bits of the result,
// so no small edit, a byte raised here and another lowered 128 bytes on, leaves it as it was but by
// a chance of one in 2^64), and which runs in the processor's 256-bit vector registers at the
// speed the memory delivers the bytes: the reading or writing of a large file costs about what the
// sum it replaced cost. No defence against a forgery made on purpose.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace orva::platform {

namespace xxh3 {
struct StreamState;  // the library's, kept out of the callers' sight
}

struct ContentChecksum {
  std::int64_t bytes = 0;   // how many bytes from the file's start it covers
  std::uint64_t value = 0;  // their hash
  bool operator==(const ContentChecksum&) const = default;
};

// The checksum of the bytes handed to it, in their order, however they are split up.
class RunningChecksum {
 public:
  RunningChecksum();
  ~RunningChecksum();
  RunningChecksum(const RunningChecksum&) = delete;
  RunningChecksum& operator=(const RunningChecksum&) = delete;

  void add(std::span<const std::byte> bytes);
  ContentChecksum sum() const;
  std::int64_t bytes() const { return bytes_; }

 private:
  std::unique_ptr<xxh3::StreamState> state_;
  std::int64_t bytes_ = 0;
};

// The checksum of the whole file the name leads to (links followed), as it is now: 0, or the
// system's error number of the open or of a read that failed.
int fileChecksum(const std::string& name, ContentChecksum& sum);

}  // namespace orva::platform
