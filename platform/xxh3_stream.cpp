// The baseline compilation of the library's XXH3 (see xxh3_stream.h), and the choice of the update.
// Compiled apart from the unity batches: the library's header is included in its inlined form here
// and, compiled for AVX2, in xxh3_stream_avx2.cpp.

#include "platform/xxh3_stream.h"

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace orva::platform::xxh3 {
namespace {

static_assert(sizeof(XXH3_state_t) == sizeof(StreamState) && alignof(XXH3_state_t) <= alignof(StreamState));

XXH3_state_t* stateOf(StreamState& state) { return reinterpret_cast<XXH3_state_t*>(state.bytes); }
const XXH3_state_t* stateOf(const StreamState& state) { return reinterpret_cast<const XXH3_state_t*>(state.bytes); }

// Whether the processor has the 256-bit registers (asked once).
bool hasWideRegisters() {
#if defined(__x86_64__)
  static const bool wide = __builtin_cpu_supports("avx2");
  return wide;
#else
  return false;
#endif
}

}  // namespace

void reset(StreamState& state) { XXH3_64bits_reset(stateOf(state)); }

void update(StreamState& state, const void* data, std::size_t size) {
  if (hasWideRegisters()) {
    updateWide(state, data, size);
    return;
  }
  XXH3_64bits_update(stateOf(state), data, size);
}

std::uint64_t digest(const StreamState& state) { return XXH3_64bits_digest(stateOf(state)); }

}  // namespace orva::platform::xxh3
