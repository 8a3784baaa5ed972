#include "base/all_cores.h"

#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace orva {

#ifdef ORVA_TSAN
void forEachOnAllCores(std::size_t count, FunctionRef<void(std::size_t)> piece) {
  for (std::size_t i = 0; i < count; ++i) piece(i);
}

void withCores(int /*threads*/, FunctionRef<void()> work) { work(); }

int coresAtHand() { return 1; }
#else
void forEachOnAllCores(std::size_t count, FunctionRef<void(std::size_t)> piece) {
  // Each piece isolated: while it waits for parallel work of its own, its thread takes no other
  // piece of this loop, which would find the thread's per-thread state (a record copy, a kernel's
  // scratch) in the middle of a use.
  tbb::parallel_for(std::size_t{0}, count, [piece](std::size_t i) { tbb::this_task_arena::isolate([&] { piece(i); }); });
}

void withCores(int threads, FunctionRef<void()> work) {
  tbb::task_arena arena(threads);
  arena.execute([work] { work(); });
}

int coresAtHand() { return tbb::this_task_arena::max_concurrency(); }
#endif

}  // namespace orva
