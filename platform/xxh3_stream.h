#pragma once
// XXH3 of 64 bits over a stream of bytes (content_checksum.h), from the xxHash library's own code
// (Debian's libxxhash-dev, in the form its header offers to be compiled into a program,
// XXH_INLINE_ALL), compiled twice: for the processor's 256-bit registers (AVX2) and for the
// baseline every x86-64 processor has (SSE2), the update choosing the first where the processor has
// them. The library's own choice at run time would take the 512-bit registers (AVX-512) where
// there are some: on such a Xeon the core then runs at a lower clock, and the reading or writing of
// a large database took a quarter longer than with the sum this hash replaced; the 256-bit path
// costs it nothing. All paths give the same hash.

#include <cstddef>
#include <cstdint>

namespace orva::platform::xxh3 {

// The library's streaming state (XXH3_state_t), as bytes of its size and alignment.
struct alignas(64) StreamState {
  unsigned char bytes[576];
};

void reset(StreamState& state);
void update(StreamState& state, const void* data, std::size_t size);
std::uint64_t digest(const StreamState& state);

// The update compiled for AVX2 (xxh3_stream_avx2.cpp); called only where the processor has it.
void updateWide(StreamState& state, const void* data, std::size_t size);

}  // namespace orva::platform::xxh3
