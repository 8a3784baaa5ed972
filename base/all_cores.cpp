#include "base/all_cores.h"

#include "base/granted_cores.h"

#include <algorithm>

#include <oneapi/tbb/global_control.h>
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
namespace {

// oneTBB sizes its threads from the affinity mask alone: held to the cores granted (a cgroup's
// quota, ORVA_THREADS) from the first parallel work on. Never released: the process's pools keep
// one size, and oneTBB may still run when static objects are destroyed.
void holdOneTbbToGrantedCores() {
  static const tbb::global_control* const limit =
      new tbb::global_control(tbb::global_control::max_allowed_parallelism, static_cast<std::size_t>(grantedCores()));
  static_cast<void>(limit);
}

}  // namespace

void forEachOnAllCores(std::size_t count, FunctionRef<void(std::size_t)> piece) {
  holdOneTbbToGrantedCores();
  // Each piece isolated: while it waits for parallel work of its own, its thread takes no other
  // piece of this loop, which would find the thread's per-thread state (a record copy, a kernel's
  // scratch) in the middle of a use.
  tbb::parallel_for(std::size_t{0}, count, [piece](std::size_t i) { tbb::this_task_arena::isolate([&] { piece(i); }); });
}

void withCores(int threads, FunctionRef<void()> work) {
  holdOneTbbToGrantedCores();
  tbb::task_arena arena(threads);
  arena.execute([work] { work(); });
}

int coresAtHand() {
  holdOneTbbToGrantedCores();
  return std::min(tbb::this_task_arena::max_concurrency(), grantedCores());
}
#endif

}  // namespace orva
