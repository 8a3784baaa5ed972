#pragma once
// Independent pieces of one calculation on all cores of the caller's oneTBB arena (all the cores
// granted to the process, base/granted_cores.h, unless the caller limits it). The pieces must touch nothing in common but what they
// only read; a caller that sums their results does so afterwards, in index order, so that the
// result is the same bit for bit on any number of threads.
//
// The ThreadSanitizer build (ORVA_TSAN) runs the pieces in turn: its checker cannot follow
// oneTBB's scheduler, which is not built for it, and reports the scheduler's own hand-overs.

#include <cstddef>

#include "base/function_ref.h"

namespace orva {

// piece(0) .. piece(count - 1), in any order and on any threads.
void forEachOnAllCores(std::size_t count, FunctionRef<void(std::size_t)> piece);

// Runs work with at most `threads` cores for its pieces (an arena of its own; 1: in turn).
void withCores(int threads, FunctionRef<void()> work);

// How many pieces run at once at most: the caller's arena's threads, at most the cores granted (1 in
// the ThreadSanitizer build).
int coresAtHand();

}  // namespace orva
