// The library's XXH3 update compiled for the processor's 256-bit registers (see xxh3_stream.h):
// this file alone is compiled with -mavx2 (CMakeLists.txt), apart from the unity batches, and
// includes nothing but the library's header, whose functions it inlines and keeps to itself, so
// that no code compiled for AVX2 is shared with the rest of the program.

#include "platform/xxh3_stream.h"

#if defined(__x86_64__)
#define XXH_INLINE_ALL
#define XXH_VECTOR XXH_AVX2
#include <xxhash.h>

namespace orva::platform::xxh3 {

void updateWide(StreamState& state, const void* data, std::size_t size) {
  XXH3_64bits_update(reinterpret_cast<XXH3_state_t*>(state.bytes), data, size);
}

}  // namespace orva::platform::xxh3
#endif
