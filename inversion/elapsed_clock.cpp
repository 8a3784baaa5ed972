/*
 * Subtracts a start time, set once, from a steady clock, so results never decrease.
 */
#include "inversion/elapsed_clock.h"

#include <chrono>

namespace orva {

double elapsedSeconds() {
  using Clock = std::chrono::steady_clock;
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace orva
