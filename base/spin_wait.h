#pragma once
// Watching for a change another thread makes, on a core that would otherwise sit idle, for a short
// while: a thread put to sleep and woken again loses the time of a wake-up (tens to hundreds of
// microseconds on a virtual machine), which a thread that is about to be needed again need not.
// Spin only where a core is free: a spinning thread takes its core from the one it waits for
// when both share it, and yields it back only between its watches.

#include <chrono>
#include <thread>

namespace orva {

// Lets the core's other hardware thread run while this one spins.
inline void relaxWhileSpinning() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield");
#endif
}

// Spins until seen() or for `limit` at most; whether seen() held. Every microsecond or so it lets
// the core go to any thread waiting for it: the thread whose change is awaited may be one of them.
template <typename Seen>
bool spinUntil(Seen seen, std::chrono::microseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    for (int turn = 0; turn < 64; ++turn) {
      if (seen()) return true;
      relaxWhileSpinning();
    }
    if (std::chrono::steady_clock::now() >= end) return seen();
    std::this_thread::yield();
  }
}

}  // namespace orva
